/*
 * Reads the gun data file into a GunCatalogue and looks up guns and option names in it.
 * LoadGunCatalogue fetches the bytes and ParseGunCatalogue turns them into two lists, sending each
 * entry through ReadGun to the readers for its statistics, rifle, model and sounds. A bad value
 * throws, ReadGun adds the file and the gun to the message, and ParseGunCatalogue returns it
 * beside an empty catalogue, so a caller gets all the guns or none. DefaultGunCatalogue does this
 * once for the shipped file and keeps the result.
 */
#include "content/guns/gun_catalogue.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "content/hud/mission_hud.h"
#include "engine/core/log.h"
#include "engine/platform/json_document.h"
#include "engine/platform/json_fields.h"
#include "engine/platform/platform_files.h"

namespace content {
namespace {

using json = nlohmann::json;
using namespace sc::json_fields;

// The name tables work both ways: Choice turns the data file's word into the enum value, and the
// name functions at the end of the file turn it back. An enum value left out of its table cannot
// be chosen in the data and has an empty name, and the count in the type has to grow with the
// list.
constexpr ChoiceTable<ScopeStyle, 6> kScopeNames{{{"crosshair", ScopeStyle::Crosshair},
                                                 {"duplex", ScopeStyle::Duplex},
                                                 {"mildot", ScopeStyle::MilDot},
                                                 {"german", ScopeStyle::German},
                                                 {"ranging", ScopeStyle::Ranging},
                                                 {"circle", ScopeStyle::Circle}}};
constexpr ChoiceTable<StockStyle, 4> kStockNames{{{"classic", StockStyle::Classic},
                                                 {"thumbhole", StockStyle::Thumbhole},
                                                 {"skeleton", StockStyle::Skeleton},
                                                 {"chassis", StockStyle::Chassis}}};
constexpr ChoiceTable<AssaultStock, 4> kAssaultStockNames{{{"fixed", AssaultStock::Fixed},
                                                          {"collapsible", AssaultStock::Collapsible},
                                                          {"skeleton", AssaultStock::Skeleton},
                                                          {"bullpup", AssaultStock::Bullpup}}};
constexpr ChoiceTable<AssaultSight, 4> kAssaultSightNames{{{"irons", AssaultSight::Irons},
                                                          {"reddot", AssaultSight::RedDot},
                                                          {"holographic", AssaultSight::Holographic},
                                                          {"prism", AssaultSight::Prism}}};
constexpr ChoiceTable<Handguard, 3> kHandguardNames{
    {{"slim", Handguard::Slim}, {"ribbed", Handguard::Ribbed}, {"rail", Handguard::Rail}}};

// Selects the keys, ranges and fallbacks an entry is read with. The entry itself does not state
// its kind; that follows from the list it stands in.
enum class Kind { Sniper, Assault };

// The scope view's field of view is 45 - slider value × zoomMultiplier; it must stay positive
// at the top of the HUD's zoom slider.
constexpr float kBaseScopeFOV = 45.0f;
constexpr float kMinScopeFOV = 1.0f;
// The assault zoom toggle aims at 45 - 10 × zoomMultiplier degrees.
constexpr float kAssaultZoomSteps = 10.0f;
constexpr float kMinAssaultAimFOV = 5.0f;
// The weapon camera of an assault rig sees wider than a sniper's: the rifle is held nearer the
// eye, the whole receiver and the hands in view at the hip.
constexpr float kAssaultWeaponNormalFOV = 55.0f;
constexpr float kAssaultWeaponAimFOV = 40.0f;

// Carries a message that is already complete, with the file and the list or gun in it. It derives
// from runtime_error so that the std::exception handler in ParseGunCatalogue picks it up.
struct LoadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// These values are for display and are read apart from the rifle's own, so stats.magazine and
// rifle.magazine are two separate entries in the data and are not compared here.
GunStats ReadStats(const json& gun, Kind kind) {
  const json& j = ObjectField(gun, "stats", "");
  CheckKeys(j, "stats", {"accuracy", "fireRate", "reloadTime", "magazine"});
  GunStats s;
  s.accuracy = Number(j, "accuracy", "stats", 0.0f, 100.0f);
  s.fireRate = Number(j, "fireRate", "stats", 0.0f, 100.0f);
  if (kind == Kind::Assault) {
    // Every assault rifle reloads on the same timetable; the armoury shows it as it is.
    s.reloadTime = Number(j, "reloadTime", "stats", 0.0f, 60.0f, kAssaultReloadSeconds);
    // An exact float comparison works here because 1.75 has an exact binary form, so a 1.75 in the
    // data compares equal. An entry that leaves the field out gets the constant as its fallback
    // and passes too.
    if (s.reloadTime != kAssaultReloadSeconds)
      Fail("stats.reloadTime", fmt::format("must be {} (every assault rifle's reload), not {}", kAssaultReloadSeconds, s.reloadTime));
  } else {
    s.reloadTime = Number(j, "reloadTime", "stats", 0.0f, 60.0f);
  }
  s.magazine = Number(j, "magazine", "stats", 0.0f, 1000.0f);
  return s;
}

// Sets every tuning value but damage, which is not among a sniper's keys and so keeps the default
// from RifleTuning.
RifleTuning ReadSniperRifle(const json& gun) {
  const json& j = ObjectField(gun, "rifle", "");
  CheckKeys(j, "rifle",
            {"spreadAim", "spreadNormal", "delayForShoot", "magazine", "reserve", "zoomMultiplier", "aimFOV",
             "normalFOV", "weaponAimFOV", "weaponNormalFOV", "reloadSeconds", "aimSpeed", "fireAnimSpeed"});
  // An untouched copy that supplies the fallbacks, so the defaults for optional fields are written
  // once, in the header.
  const RifleTuning d;
  RifleTuning t;
  t.spreadAim = Number(j, "spreadAim", "rifle", 0.0f, 0.5f);
  t.spreadNormal = Number(j, "spreadNormal", "rifle", 0.0f, 0.5f);
  t.delayForShoot = Number(j, "delayForShoot", "rifle", 0.05f, 10.0f);
  t.magazine = WholeNumber(j, "magazine", "rifle", 1, 200);
  t.reserve = WholeNumber(j, "reserve", "rifle", 0, 10000);
  // The largest multiplier that still leaves kMinScopeFOV with the slider at its top: 45 -
  // kZoomMax × (44 / kZoomMax) = 1 degree. A change to the HUD's slider range therefore moves this
  // limit as well.
  const float zoomMax = (kBaseScopeFOV - kMinScopeFOV) / MissionHudLayout::kZoomMax;
  t.zoomMultiplier = Number(j, "zoomMultiplier", "rifle", 0.0f, zoomMax);
  t.aimFOV = Number(j, "aimFOV", "rifle", 1.0f, 120.0f);
  t.normalFOV = Number(j, "normalFOV", "rifle", 1.0f, 120.0f, d.normalFOV);
  t.weaponAimFOV = Number(j, "weaponAimFOV", "rifle", 1.0f, 120.0f, d.weaponAimFOV);
  t.weaponNormalFOV = Number(j, "weaponNormalFOV", "rifle", 1.0f, 120.0f, d.weaponNormalFOV);
  t.reloadSeconds = Number(j, "reloadSeconds", "rifle", 0.1f, 20.0f);
  t.aimSpeed = Number(j, "aimSpeed", "rifle", 0.05f, 100.0f, d.aimSpeed);
  t.fireAnimSpeed = Number(j, "fireAnimSpeed", "rifle", 0.05f, 20.0f, d.fireAnimSpeed);
  return t;
}

// The assault rifle's values: no reload length (the timetable is fixed) but a damage; the aim
// view's field of view follows the zoom toggle unless given.
RifleTuning ReadAssaultRifle(const json& gun) {
  const json& j = ObjectField(gun, "rifle", "");
  CheckKeys(j, "rifle",
            {"spreadAim", "spreadNormal", "delayForShoot", "magazine", "reserve", "zoomMultiplier", "damage", "aimFOV",
             "normalFOV", "weaponAimFOV", "weaponNormalFOV", "aimSpeed", "fireAnimSpeed"});
  const RifleTuning d;
  RifleTuning t;
  t.spreadAim = Number(j, "spreadAim", "rifle", 0.0f, 0.5f);
  t.spreadNormal = Number(j, "spreadNormal", "rifle", 0.0f, 0.5f);
  t.delayForShoot = Number(j, "delayForShoot", "rifle", 0.1f, 5.0f);
  t.magazine = WholeNumber(j, "magazine", "rifle", 1, 200);
  t.reserve = WholeNumber(j, "reserve", "rifle", 0, 10000);
  // The limit is (45 - 5) / 10 = 4, at which the zoom toggle aims at 45 - 10 × 4 = 5 degrees. This
  // must be read before aimFOV, whose fallback is worked out from it.
  t.zoomMultiplier = Number(j, "zoomMultiplier", "rifle", 0.0f, (kBaseScopeFOV - kMinAssaultAimFOV) / kAssaultZoomSteps);
  t.damage = Number(j, "damage", "rifle", 1.0f, 1000.0f);
  // With a zoomMultiplier of 2 and no aimFOV given, the fallback is 45 - 10 × 2 = 25 degrees, the
  // same view the toggle aims at.
  t.aimFOV = Number(j, "aimFOV", "rifle", 1.0f, 120.0f, kBaseScopeFOV - kAssaultZoomSteps * t.zoomMultiplier);
  t.normalFOV = Number(j, "normalFOV", "rifle", 1.0f, 120.0f, d.normalFOV);
  t.weaponAimFOV = Number(j, "weaponAimFOV", "rifle", 1.0f, 120.0f, kAssaultWeaponAimFOV);
  t.weaponNormalFOV = Number(j, "weaponNormalFOV", "rifle", 1.0f, 120.0f, kAssaultWeaponNormalFOV);
  // Set from the constant and not from the data: reloadSeconds is absent from the key list above,
  // since the assault reload runs on fixed times.
  t.reloadSeconds = kAssaultReloadSeconds;
  t.aimSpeed = Number(j, "aimSpeed", "rifle", 0.05f, 100.0f, d.aimSpeed);
  t.fireAnimSpeed = Number(j, "fireAnimSpeed", "rifle", 0.05f, 20.0f, d.fireAnimSpeed);
  return t;
}

// The ranges are in metres and bound the shapes the model is built from. No fallbacks are passed,
// unlike the optional rifle fields.
GunLook ReadLook(const json& gun) {
  const json& j = ObjectField(gun, "model", "");
  CheckKeys(j, "model",
            {"stock", "barrelLength", "scopeLength", "scopeRadius", "muzzleBrake", "bipod", "body", "metal", "accent"});
  GunLook l;
  l.stock = Choice(j, "stock", "model", kStockNames);
  l.barrelLength = Number(j, "barrelLength", "model", 0.3f, 1.2f);
  l.scopeLength = Number(j, "scopeLength", "model", 0.15f, 0.5f);
  l.scopeRadius = Number(j, "scopeRadius", "model", 0.012f, 0.04f);
  l.muzzleBrake = Flag(j, "muzzleBrake", "model");
  l.bipod = Flag(j, "bipod", "model");
  l.body = Colour(j, "body", "model");
  l.metal = Colour(j, "metal", "model");
  l.accent = Colour(j, "accent", "model");
  return l;
}

// The assault counterpart of ReadLook, with its own stock table and key list. Lengths are in
// metres, while magazineCurve is a plain factor from 0 to 1. A new field needs its name in the key
// list as well as a read below.
AssaultLook ReadAssaultLook(const json& gun) {
  const json& j = ObjectField(gun, "model", "");
  CheckKeys(j, "model",
            {"stock", "sight", "handguard", "receiverLength", "barrelLength", "handguardLength", "magazineLength",
             "magazineCurve", "flashHider", "foregrip", "body", "metal", "accent"});
  AssaultLook l;
  l.stock = Choice(j, "stock", "model", kAssaultStockNames);
  l.sight = Choice(j, "sight", "model", kAssaultSightNames);
  l.handguard = Choice(j, "handguard", "model", kHandguardNames);
  l.receiverLength = Number(j, "receiverLength", "model", 0.16f, 0.36f);
  l.barrelLength = Number(j, "barrelLength", "model", 0.05f, 0.5f);
  l.handguardLength = Number(j, "handguardLength", "model", 0.1f, 0.4f);
  l.magazineLength = Number(j, "magazineLength", "model", 0.08f, 0.32f);
  l.magazineCurve = Number(j, "magazineCurve", "model", 0.0f, 1.0f);
  l.flashHider = Flag(j, "flashHider", "model");
  l.foregrip = Flag(j, "foregrip", "model");
  l.body = Colour(j, "body", "model");
  l.metal = Colour(j, "metal", "model");
  l.accent = Colour(j, "accent", "model");
  return l;
}

// The sounds a gun of the kind plays unless its entry names others.
GunSounds DefaultSounds(Kind kind) {
  GunSounds s;
  if (kind == Kind::Assault) {
    // Only the sounds that differ from the sniper's are replaced; empty, magazineIn and shell keep
    // the names given in GunSounds.
    s.fire = "assault_shot";
    s.ready = "charge_click";
    s.magazine = "mag_out";
    s.bolt = "charge_click";
  }
  return s;
}

GunSounds ReadSounds(const json& gun, Kind kind) {
  GunSounds s = DefaultSounds(kind);
  // The whole block is optional, and a gun without it plays the defaults of its kind.
  if (!Find(gun, "sounds")) return s;
  const json& j = ObjectField(gun, "sounds", "");
  CheckKeys(j, "sounds", {"fire", "ready", "empty", "magazine", "magazineIn", "bolt", "shell"});
  // Each field falls back to the value already in s, so an entry may name a single sound and keep
  // the others.
  s.fire = Text(j, "fire", "sounds", s.fire);
  s.ready = Text(j, "ready", "sounds", s.ready);
  s.empty = Text(j, "empty", "sounds", s.empty);
  s.magazine = Text(j, "magazine", "sounds", s.magazine);
  s.magazineIn = Text(j, "magazineIn", "sounds", s.magazineIn);
  s.bolt = Text(j, "bolt", "sounds", s.bolt);
  s.shell = Text(j, "shell", "sounds", s.shell);
  return s;
}

// One gun entry; every complaint names the file, the gun and the field.
GunSpec ReadGun(std::string_view file, Kind kind, int number, const json& gun) {
  // Starts as "sniper 2" and gains the name once that has been read, so a complaint about the name
  // itself still says which gun it concerns.
  std::string entry = fmt::format("{} {}", kind == Kind::Sniper ? "sniper" : "assault", number);
  try {
    RequireObject(gun, "entry");
    GunSpec g;
    g.number = number;
    g.name = Text(gun, "name", "");
    entry += fmt::format(" (\"{}\")", g.name);
    g.price = WholeNumber(gun, "price", "", 0, 100000000);
    g.stats = ReadStats(gun, kind);
    // Each kind fills only its own look; the other one stays at its struct defaults, and an
    // assault rifle's scope stays at Crosshair.
    if (kind == Kind::Sniper) {
      CheckKeys(gun, "", {"name", "price", "stats", "rifle", "scope", "model", "sounds"});
      g.rifle = ReadSniperRifle(gun);
      g.scope = Choice(gun, "scope", "", kScopeNames);
      g.look = ReadLook(gun);
    } else {
      CheckKeys(gun, "", {"name", "price", "stats", "rifle", "model", "sounds"});
      g.rifle = ReadAssaultRifle(gun);
      g.assaultLook = ReadAssaultLook(gun);
    }
    g.sounds = ReadSounds(gun, kind);
    return g;
  } catch (const FieldError& e) {
    // For example: guns.json: assault 3 ("Name"): stats.reloadTime: must be 1.75 (every assault
    // rifle's reload), not 2.
    throw LoadError(fmt::format("{}: {}: {}: {}", file, entry, e.field, e.problem));
  } catch (const json::exception& e) {
    // Errors thrown by the JSON library carry no field name of ours, so its own text stands in for
    // the field and the problem.
    throw LoadError(fmt::format("{}: {}: {}", file, entry, e.what()));
  }
}

std::vector<GunSpec> ReadList(std::string_view file, const json& doc, const char* key, Kind kind) {
  const json* list = Find(doc, key);
  if (!list || !list->is_array()) throw LoadError(fmt::format("{}: {}: missing or not a list", file, key));
  // An empty list is refused as well as one too long. The upper limit is the length of the
  // profile's ownership string, so it cannot be raised here alone.
  if (list->empty() || list->size() > static_cast<size_t>(kMaxGunsPerType))
    throw LoadError(fmt::format("{}: {}: needs 1 to {} guns, has {}", file, key, kMaxGunsPerType, list->size()));
  std::vector<GunSpec> guns;
  // Numbers come from the position, so the first entry is gun 1. Reordering the data renumbers the
  // guns, and hasXRayScope depends on the number.
  for (size_t i = 0; i < list->size(); ++i) guns.push_back(ReadGun(file, kind, static_cast<int>(i) + 1, (*list)[i]));
  return guns;
}

}  // namespace

const GunSpec* GunCatalogue::Sniper(int number) const {
  // Checked before the subtraction, as 0 - 1 cast to size_t would become a huge index. With three
  // snipers, 3 gives index 2, while 0 and 4 give null. The pointer refers into the vector and
  // lasts only as long as that is left unchanged.
  if (number < 1 || number > sniperCount()) return nullptr;
  return &snipers[static_cast<size_t>(number - 1)];
}

const GunSpec* GunCatalogue::Assault(int number) const {
  if (number < 1 || number > assaultCount()) return nullptr;
  return &assaults[static_cast<size_t>(number - 1)];
}

GunCatalogueLoad ParseGunCatalogue(std::string_view text, std::string_view fileName) {
  GunCatalogueLoad out;
  const sc::JsonParse parsed = sc::ParseJson(text);
  if (!parsed.ok()) {
    out.error = fmt::format("{}: {}", fileName, parsed.error);
    return out;
  }
  const json& doc = parsed.doc;
  try {
    out.catalogue.snipers = ReadList(fileName, doc, "snipers", Kind::Sniper);
    out.catalogue.assaults = ReadList(fileName, doc, "assaults", Kind::Assault);
  } catch (const std::exception& e) {
    // The snipers may already be stored when the assault list fails, so both are dropped and a
    // failed load does not leave half a catalogue behind.
    out.catalogue = {};
    out.error = e.what();
  }
  return out;
}

GunCatalogueLoad LoadGunCatalogue(std::string_view contentPath) {
  // A read failure is returned with the file reader's own message, and no parsing is tried.
  sc::FileRead file = sc::PlatformFiles::ReadContentFile(contentPath);
  if (!file.ok()) {
    GunCatalogueLoad out;
    out.error = std::move(file.error);
    return out;
  }
  // Errors show just the file name: "data/guns.json" becomes "guns.json". Without a slash rfind
  // returns npos, and npos + 1 wraps to 0, which keeps the whole path.
  return ParseGunCatalogue(file.bytes, contentPath.substr(contentPath.rfind('/') + 1));
}

const GunCatalogue& DefaultGunCatalogue() {
  // A function-local static runs its initialiser once, on the first call, even when several
  // threads arrive together. A failed load is kept too and is not tried again.
  static const GunCatalogue catalogue = [] {
    GunCatalogueLoad load = LoadGunCatalogue();
    // The message can quote text from the data, such as a gun's name, so it goes through
    // PrintableForLog with a length limit before it is logged.
    if (!load.ok()) sc::Log::Error("Guns: {}", sc::PrintableForLog(load.error, sc::kMaxDataErrorLength));
    // The move is written out because a member of a local variable is not moved implicitly on
    // return; without it both lists would be copied.
    return std::move(load.catalogue);
  }();
  return catalogue;
}

std::string_view ScopeStyleName(ScopeStyle style) {
  for (const auto& [name, value] : kScopeNames)
    if (value == style) return name;
  // Reached only by a value that has no entry in the table; the caller then gets an empty view.
  return {};
}

std::string_view StockStyleName(StockStyle style) {
  for (const auto& [name, value] : kStockNames)
    if (value == style) return name;
  return {};
}

std::string_view AssaultStockName(AssaultStock style) {
  for (const auto& [name, value] : kAssaultStockNames)
    if (value == style) return name;
  return {};
}

std::string_view AssaultSightName(AssaultSight style) {
  for (const auto& [name, value] : kAssaultSightNames)
    if (value == style) return name;
  return {};
}

}  // namespace content
