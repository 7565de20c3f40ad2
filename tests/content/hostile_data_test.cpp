// Every content loader against hostile data: each shipped file spoilt in one place at a time.
// The loader must report the file and the field, whatever the parser or the reads meet, and never
// throw, wrap a number or overflow the stack.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/creatures/species_catalogue.h"
#include "content/guns/gun_catalogue.h"
#include "content/loading/tip_list.h"
#include "content/missions/level_loader.h"
#include "engine/platform/platform_files.h"

namespace content {
namespace {

using json = nlohmann::json;

// Where a loader's file takes each kind of value, as a JSON pointer, and how its messages name it;
// a null pointer when the file has no such field.
struct Field {
  const char* pointer;
  const char* named;
};

struct Loader {
  const char* file;  // the name the loader is given
  std::string_view contentPath;
  Field number, whole, list, text;
  Field wrongType;         // where `wrongValue` goes: a text where a number goes, or the reverse
  const char* wrongValue;
  std::function<std::string(const std::string& text, const char* file)> load;  // the error, empty when loaded
};

const Loader kLoaders[] = {
    {"levels_dino.json", "data/levels_dino.json", {"/levels/0/creatures/0/health", "creatures[0].health"},
     {"/mode", "mode"}, {"/levels/0/creatures", "creatures"}, {"/levels/0/objective", "objective"},
     {"/levels/0/creatures/0/health", "creatures[0].health"}, "\"fast\"",
     [](const std::string& text, const char* file) { return ParseLevels(text, file).error; }},
    {"guns.json", kGunCatalogueFile, {"/snipers/1/rifle/spreadAim", "rifle.spreadAim"},
     {"/snipers/1/rifle/magazine", "rifle.magazine"}, {"/snipers", "snipers"}, {"/snipers/1/name", "name"},
     {"/snipers/1/rifle/spreadAim", "rifle.spreadAim"}, "\"fast\"",
     [](const std::string& text, const char* file) {
       const GunCatalogueLoad load = ParseGunCatalogue(text, file);
       EXPECT_EQ(load.ok(), load.catalogue.sniperCount() > 0) << "a bad file gives no guns";
       return load.error;
     }},
    {"creatures.json", SpeciesCatalogue::kContentPath, {"/species/0/torso/length", "torso.length"},
     {"/species/0/neck/bones", "neck.bones"}, {"/species/0/features", "features"}, {"/species/0/label", "label"},
     {"/species/0/torso/length", "torso.length"}, "\"fast\"",
     [](const std::string& text, const char* file) {
       SpeciesCatalogue catalogue;
       std::string error;
       const bool read = SpeciesCatalogue::FromJson(text, catalogue, &error, file);
       EXPECT_EQ(read, error.empty());
       EXPECT_EQ(read, !catalogue.all().empty()) << "a bad file gives no species";
       return error;
     }},
    {"tips.json", kTipsFile, {"/tips/1", "tips[1]"}, {nullptr, nullptr}, {"/tips", "tips"}, {"/tips/1", "tips[1]"},
     {"/tips/1", "tips[1]"}, "12",
     [](const std::string& text, const char* file) {
       std::vector<std::string> tips;
       std::string error;
       const bool read = ReadTips(text, file, tips, error);
       EXPECT_EQ(read, error.empty());
       EXPECT_EQ(read, !tips.empty()) << "a bad file gives no tips";
       return error;
     }},
};

struct Hostile {
  const char* what;
  const Field Loader::*at;  // null: the whole file
  std::string raw;          // the JSON text put there
  const char* shows;        // what the message must also say
};

const Hostile kHostile[] = {
    {"1e400", &Loader::number, "1e400", "1e400"},
    {"-1e400", &Loader::number, "-1e400", "-1e400"},
    {"3e9 for an int", &Loader::whole, "3e9", "3000000000"},
    {"a value of the wrong type", &Loader::wrongType, "", ""},
    {"an object for a list", &Loader::list, "{}", ""},
    {"10000 nested lists", &Loader::list, std::string(10000, '[') + std::string(10000, ']'), "nested deeper"},
    {"invalid UTF-8", &Loader::text, "\"Hunt \xff\xfe\"", "UTF-8"},
    {"0 bytes", nullptr, "", "empty"},
};

// The shipped file with `raw` at `pointer` (JSON cannot hold 1e400, so it goes in as text).
std::string Spoilt(const std::string& shipped, const char* pointer, const std::string& raw) {
  static const std::string kMark = "\"@hostile@\"";
  json doc = json::parse(shipped);
  doc[json::json_pointer(pointer)] = "@hostile@";
  std::string text = doc.dump();
  return text.replace(text.find(kMark), kMark.size(), raw);
}

TEST(HostileData, EveryLoaderNamesTheFileAndTheFieldAndKeepsNothing) {
  for (const Loader& loader : kLoaders) {
    const sc::FileRead shipped = sc::PlatformFiles::ReadContentFile(loader.contentPath);
    ASSERT_TRUE(shipped.ok()) << shipped.error;
    ASSERT_EQ(loader.load(shipped.bytes, loader.file), "") << "the shipped file loads";
    for (const Hostile& h : kHostile) {
      SCOPED_TRACE(std::string(loader.file) + ", " + h.what);
      const Field* field = h.at ? &(loader.*h.at) : nullptr;
      if (field && !field->pointer) continue;
      const std::string raw = h.at == &Loader::wrongType ? loader.wrongValue : h.raw;
      const std::string error = loader.load(field ? Spoilt(shipped.bytes, field->pointer, raw) : raw, loader.file);
      ASSERT_FALSE(error.empty());
      EXPECT_EQ(error.rfind(std::string(loader.file) + ": ", 0), 0u) << error;
      if (field) {
        EXPECT_NE(error.find(field->named), std::string::npos) << error;
      }
      EXPECT_NE(error.find(h.shows), std::string::npos) << error;
      EXPECT_EQ(error.find('\xff'), std::string::npos) << "no raw bytes of the file";
    }
  }
}

}  // namespace
}  // namespace content
