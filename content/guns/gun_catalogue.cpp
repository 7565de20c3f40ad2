#include "content/guns/gun_catalogue.h"

#include <fmt/format.h>

#include <array>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "content/hud/mission_hud.h"
#include "engine/core/log.h"
#include "engine/platform/platform_files.h"

namespace content {
namespace {

using json = nlohmann::json;

constexpr std::array<std::pair<ScopeStyle, std::string_view>, 6> kScopeNames{{{ScopeStyle::Crosshair, "crosshair"},
                                                                            {ScopeStyle::Duplex, "duplex"},
                                                                            {ScopeStyle::MilDot, "mildot"},
                                                                            {ScopeStyle::German, "german"},
                                                                            {ScopeStyle::Ranging, "ranging"},
                                                                            {ScopeStyle::Circle, "circle"}}};
constexpr std::array<std::pair<StockStyle, std::string_view>, 4> kStockNames{{{StockStyle::Classic, "classic"},
                                                                            {StockStyle::Thumbhole, "thumbhole"},
                                                                            {StockStyle::Skeleton, "skeleton"},
                                                                            {StockStyle::Chassis, "chassis"}}};

// The scope view's field of view is 45 - slider value × zoomMultiplier; it must stay positive
// at the top of the HUD's zoom slider.
constexpr float kBaseScopeFOV = 45.0f;
constexpr float kMinScopeFOV = 1.0f;

struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads one gun entry, naming the file, the gun and the field in every complaint.
class GunReader {
 public:
  GunReader(std::string_view file, int number) : file_(file), gun_(fmt::format("sniper {}", number)) {}

  void NameGun(const std::string& name) { gun_ += fmt::format(" (\"{}\")", name); }

  [[noreturn]] void Fail(std::string_view field, std::string_view what) const {
    throw LoadError(fmt::format("{}: {}: {}: {}", file_, gun_, field, what));
  }

  void OnlyKnown(const json& obj, std::string_view where, std::initializer_list<std::string_view> keys) const {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      bool known = false;
      for (std::string_view k : keys) known = known || it.key() == k;
      if (!known) Fail(Join(where, it.key()), "unknown field");
    }
  }

  const json& Object(const json& parent, std::string_view where, std::string_view key) const {
    const std::string field = Join(where, key);
    if (!parent.contains(key)) Fail(field, "missing");
    const json& v = parent.at(std::string(key));
    if (!v.is_object()) Fail(field, "must be an object");
    return v;
  }

  float Number(const json& obj, std::string_view where, std::string_view key, float min, float max,
               const float* fallback = nullptr) const {
    const std::string field = Join(where, key);
    if (!obj.contains(key)) {
      if (fallback) return *fallback;
      Fail(field, "missing");
    }
    const json& v = obj.at(std::string(key));
    if (!v.is_number()) Fail(field, "must be a number");
    const float f = v.get<float>();
    if (f < min || f > max) Fail(field, fmt::format("{} is outside {} to {}", f, min, max));
    return f;
  }

  int Integer(const json& obj, std::string_view where, std::string_view key, int min, int max) const {
    const std::string field = Join(where, key);
    if (!obj.contains(key)) Fail(field, "missing");
    const json& v = obj.at(std::string(key));
    if (!v.is_number_integer()) Fail(field, "must be a whole number");
    const long long i = v.get<long long>();
    if (i < min || i > max) Fail(field, fmt::format("{} is outside {} to {}", i, min, max));
    return static_cast<int>(i);
  }

  std::string Text(const json& obj, std::string_view where, std::string_view key, const std::string* fallback = nullptr) const {
    const std::string field = Join(where, key);
    if (!obj.contains(key)) {
      if (fallback) return *fallback;
      Fail(field, "missing");
    }
    const json& v = obj.at(std::string(key));
    if (!v.is_string() || v.get<std::string>().empty()) Fail(field, "must be a non-empty text");
    return v.get<std::string>();
  }

  bool Flag(const json& obj, std::string_view where, std::string_view key) const {
    if (!obj.contains(key)) return false;
    const json& v = obj.at(std::string(key));
    if (!v.is_boolean()) Fail(Join(where, key), "must be true or false");
    return v.get<bool>();
  }

  sc::Color Colour(const json& obj, std::string_view where, std::string_view key) const {
    const std::string s = Text(obj, where, key);
    auto hex = [](char c) {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    bool valid = s.size() == 7 && s[0] == '#';
    for (size_t i = 1; valid && i < 7; ++i) valid = hex(s[i]) >= 0;
    if (!valid) Fail(Join(where, key), fmt::format("'{}' is not a #rrggbb colour", s));
    auto byte = [&](size_t at) { return static_cast<float>(hex(s[at]) * 16 + hex(s[at + 1])) / 255.0f; };
    return {byte(1), byte(3), byte(5), 1.0f};
  }

  template <class E, size_t N>
  E Choice(const json& obj, std::string_view where, std::string_view key,
           const std::array<std::pair<E, std::string_view>, N>& table) const {
    const std::string s = Text(obj, where, key);
    for (const auto& [value, name] : table)
      if (s == name) return value;
    std::string allowed;
    for (const auto& entry : table) allowed += fmt::format("{}{}", allowed.empty() ? "" : ", ", entry.second);
    Fail(Join(where, key), fmt::format("'{}' is not one of {}", s, allowed));
  }

 private:
  static std::string Join(std::string_view where, std::string_view key) {
    return where.empty() ? std::string(key) : fmt::format("{}.{}", where, key);
  }

  std::string file_;
  std::string gun_;
};

GunStats ReadStats(const GunReader& r, const json& gun) {
  const json& j = r.Object(gun, "", "stats");
  r.OnlyKnown(j, "stats", {"accuracy", "fireRate", "reloadTime", "magazine"});
  GunStats s;
  s.accuracy = r.Number(j, "stats", "accuracy", 0.0f, 100.0f);
  s.fireRate = r.Number(j, "stats", "fireRate", 0.0f, 100.0f);
  s.reloadTime = r.Number(j, "stats", "reloadTime", 0.0f, 60.0f);
  s.magazine = r.Number(j, "stats", "magazine", 0.0f, 1000.0f);
  return s;
}

RifleTuning ReadRifle(const GunReader& r, const json& gun) {
  const json& j = r.Object(gun, "", "rifle");
  r.OnlyKnown(j, "rifle",
              {"spreadAim", "spreadNormal", "delayForShoot", "magazine", "reserve", "zoomMultiplier", "aimFOV",
               "normalFOV", "weaponAimFOV", "weaponNormalFOV", "reloadSeconds", "aimSpeed", "fireAnimSpeed"});
  const RifleTuning d;
  RifleTuning t;
  t.spreadAim = r.Number(j, "rifle", "spreadAim", 0.0f, 0.5f);
  t.spreadNormal = r.Number(j, "rifle", "spreadNormal", 0.0f, 0.5f);
  t.delayForShoot = r.Number(j, "rifle", "delayForShoot", 0.05f, 10.0f);
  t.magazine = r.Integer(j, "rifle", "magazine", 1, 200);
  t.reserve = r.Integer(j, "rifle", "reserve", 0, 10000);
  const float zoomMax = (kBaseScopeFOV - kMinScopeFOV) / MissionHudLayout::kZoomMax;
  t.zoomMultiplier = r.Number(j, "rifle", "zoomMultiplier", 0.0f, zoomMax);
  t.aimFOV = r.Number(j, "rifle", "aimFOV", 1.0f, 120.0f);
  t.normalFOV = r.Number(j, "rifle", "normalFOV", 1.0f, 120.0f, &d.normalFOV);
  t.weaponAimFOV = r.Number(j, "rifle", "weaponAimFOV", 1.0f, 120.0f, &d.weaponAimFOV);
  t.weaponNormalFOV = r.Number(j, "rifle", "weaponNormalFOV", 1.0f, 120.0f, &d.weaponNormalFOV);
  t.reloadSeconds = r.Number(j, "rifle", "reloadSeconds", 0.1f, 20.0f);
  t.aimSpeed = r.Number(j, "rifle", "aimSpeed", 0.05f, 100.0f, &d.aimSpeed);
  t.fireAnimSpeed = r.Number(j, "rifle", "fireAnimSpeed", 0.05f, 20.0f, &d.fireAnimSpeed);
  return t;
}

GunLook ReadLook(const GunReader& r, const json& gun) {
  const json& j = r.Object(gun, "", "model");
  r.OnlyKnown(j, "model",
              {"stock", "barrelLength", "scopeLength", "scopeRadius", "muzzleBrake", "bipod", "body", "metal", "accent"});
  GunLook l;
  l.stock = r.Choice(j, "model", "stock", kStockNames);
  l.barrelLength = r.Number(j, "model", "barrelLength", 0.3f, 1.2f);
  l.scopeLength = r.Number(j, "model", "scopeLength", 0.15f, 0.5f);
  l.scopeRadius = r.Number(j, "model", "scopeRadius", 0.012f, 0.04f);
  l.muzzleBrake = r.Flag(j, "model", "muzzleBrake");
  l.bipod = r.Flag(j, "model", "bipod");
  l.body = r.Colour(j, "model", "body");
  l.metal = r.Colour(j, "model", "metal");
  l.accent = r.Colour(j, "model", "accent");
  return l;
}

GunSounds ReadSounds(const GunReader& r, const json& gun) {
  GunSounds s;
  if (!gun.contains("sounds")) return s;
  const json& j = r.Object(gun, "", "sounds");
  r.OnlyKnown(j, "sounds", {"fire", "ready", "empty", "magazine", "bolt", "shell"});
  s.fire = r.Text(j, "sounds", "fire", &s.fire);
  s.ready = r.Text(j, "sounds", "ready", &s.ready);
  s.empty = r.Text(j, "sounds", "empty", &s.empty);
  s.magazine = r.Text(j, "sounds", "magazine", &s.magazine);
  s.bolt = r.Text(j, "sounds", "bolt", &s.bolt);
  s.shell = r.Text(j, "sounds", "shell", &s.shell);
  return s;
}

GunSpec ReadGun(std::string_view file, int number, const json& gun) {
  GunReader r(file, number);
  if (!gun.is_object()) r.Fail("entry", "must be an object");
  GunSpec g;
  g.number = number;
  g.name = r.Text(gun, "", "name");
  r.NameGun(g.name);
  r.OnlyKnown(gun, "", {"name", "price", "stats", "rifle", "scope", "model", "sounds"});
  g.price = r.Integer(gun, "", "price", 0, 100000000);
  g.stats = ReadStats(r, gun);
  g.rifle = ReadRifle(r, gun);
  g.scope = r.Choice(gun, "", "scope", kScopeNames);
  g.look = ReadLook(r, gun);
  g.sounds = ReadSounds(r, gun);
  return g;
}

}  // namespace

const GunSpec* GunCatalogue::Sniper(int number) const {
  if (number < 1 || number > sniperCount()) return nullptr;
  return &snipers[static_cast<size_t>(number - 1)];
}

GunCatalogueLoad ParseGunCatalogue(std::string_view text, std::string_view fileName) {
  GunCatalogueLoad out;
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {
    out.error = fmt::format("{}: not valid JSON: {}", fileName, e.what());
    return out;
  }
  try {
    if (!doc.is_object() || !doc.contains("snipers") || !doc.at("snipers").is_array())
      throw LoadError(fmt::format("{}: snipers: missing or not a list", fileName));
    const json& list = doc.at("snipers");
    if (list.empty() || list.size() > static_cast<size_t>(kMaxGunsPerType))
      throw LoadError(fmt::format("{}: snipers: needs 1 to {} guns, has {}", fileName, kMaxGunsPerType, list.size()));
    for (size_t i = 0; i < list.size(); ++i)
      out.catalogue.snipers.push_back(ReadGun(fileName, static_cast<int>(i) + 1, list[i]));
  } catch (const LoadError& e) {
    out.catalogue = {};
    out.error = e.what();
  } catch (const json::exception& e) {
    out.catalogue = {};
    out.error = fmt::format("{}: {}", fileName, e.what());
  }
  return out;
}

GunCatalogueLoad LoadGunCatalogue(std::string_view contentPath) {
  sc::FileRead file = sc::PlatformFiles::ReadContentFile(contentPath);
  if (!file.ok()) {
    GunCatalogueLoad out;
    out.error = std::move(file.error);
    return out;
  }
  return ParseGunCatalogue(file.bytes, contentPath.substr(contentPath.rfind('/') + 1));
}

const GunCatalogue& DefaultGunCatalogue() {
  static const GunCatalogue catalogue = [] {
    GunCatalogueLoad load = LoadGunCatalogue();
    if (!load.ok()) sc::Log::Error("Guns: {}", load.error);
    return std::move(load.catalogue);
  }();
  return catalogue;
}

std::string_view ScopeStyleName(ScopeStyle style) {
  for (const auto& [value, name] : kScopeNames)
    if (value == style) return name;
  return {};
}

std::string_view StockStyleName(StockStyle style) {
  for (const auto& [value, name] : kStockNames)
    if (value == style) return name;
  return {};
}

}  // namespace content
