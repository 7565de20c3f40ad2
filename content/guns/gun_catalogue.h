#pragma once
// The sniper and assault rifles of the armoury and the missions, read from content/data/guns.json:
// per gun its name, price, the four statistics the armoury shows, the component values of its
// rifle, the scope picture (snipers) and the look of its model. Gun n of a type is entry n-1 of
// its list. Tuning a gun needs no C++.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace content {

// Display values only (the armoury's labels and bars).
struct GunStats {
  float accuracy = 0.0f;    // percent
  float fireRate = 0.0f;    // percent
  float reloadTime = 0.0f;  // seconds
  float magazine = 0.0f;
};

// What the rifle component of the gun is set to.
struct RifleTuning {
  float spreadAim = 0.002f;     // shot spread in scope view (units sideways per unit forward)
  float spreadNormal = 0.06f;   // spread in hip view
  float delayForShoot = 1.0f;   // seconds between shots while the button is held
  int magazine = 5;             // rounds per magazine (also the rounds moved per reload)
  int reserve = 40;             // reserve rounds
  float zoomMultiplier = 5.0f;  // degrees of scope field of view per zoom-slider step
  float aimFOV = 40.0f;         // scope field of view until the zoom slider sets it
  float normalFOV = 65.0f;      // main camera in hip view
  float weaponAimFOV = 20.0f;
  float weaponNormalFOV = 32.0f;
  float reloadSeconds = 2.0f;   // length of the reload clip (assault rifles: kAssaultReloadSeconds)
  float aimSpeed = 1.5f;        // metres per second between the hip and scope poses
  float fireAnimSpeed = 1.1f;
  float damage = 20.0f;         // assault rifles: body hit damage (RayCastFire_Assault::mf_DamgeVal)
};

// The assault rifle's fixed reload timetable: the magazine is out at once, goes in at 0.75 s,
// shows again at 1.5 s and the rifle fires again at 1.75 s. The model seats it just after it shows.
inline constexpr float kAssaultReloadSeconds = 1.75f;
inline constexpr float kAssaultMagazineInAt = 0.75f;
inline constexpr float kAssaultMagazineSeatsAt = 1.52f;

enum class ScopeStyle { Crosshair, Duplex, MilDot, German, Ranging, Circle };
enum class StockStyle { Classic, Thumbhole, Skeleton, Chassis };

// The model's shape and colours (metres, model space: +Z along the barrel).
struct GunLook {
  StockStyle stock = StockStyle::Classic;
  float barrelLength = 0.6f;
  float scopeLength = 0.3f;
  float scopeRadius = 0.021f;
  bool muzzleBrake = false;
  bool bipod = false;
  sc::Color body{0.45f, 0.3f, 0.18f, 1.0f};  // stock and fore-end
  sc::Color metal{0.18f, 0.19f, 0.21f, 1.0f};
  sc::Color accent{0.5f, 0.52f, 0.55f, 1.0f};  // turret caps, rings, bolt knob
};

enum class AssaultStock { Fixed, Collapsible, Skeleton, Bullpup };
enum class AssaultSight { Irons, RedDot, Holographic, Prism };
enum class Handguard { Slim, Ribbed, Rail };

// An assault rifle model's shape and colours (metres, model space: +Z along the barrel).
struct AssaultLook {
  AssaultStock stock = AssaultStock::Fixed;
  AssaultSight sight = AssaultSight::RedDot;
  Handguard handguard = Handguard::Slim;
  float receiverLength = 0.24f;
  float barrelLength = 0.3f;     // out of the handguard's front
  float handguardLength = 0.22f;
  float magazineLength = 0.2f;   // along its curve
  float magazineCurve = 0.4f;    // 0 straight, 1 a strong banana
  bool flashHider = false;       // a slotted hider in place of a plain crown
  bool foregrip = false;         // a vertical grip under the handguard
  sc::Color body{0.16f, 0.17f, 0.18f, 1.0f};  // stock, grip and handguard
  sc::Color metal{0.2f, 0.21f, 0.23f, 1.0f};
  sc::Color accent{0.5f, 0.52f, 0.55f, 1.0f};  // sight housing, magazine base, rail
};

// Names of the sounds the rifle plays (see rifle_sounds.h).
struct GunSounds {
  std::string fire = "rifle_shot";
  std::string ready = "bolt_click";
  std::string empty = "empty_click";
  std::string magazine = "mag_click";  // twice in a sniper's reload (out, in); out in an assault reload
  std::string magazineIn = "mag_in";   // in, in an assault reload
  std::string bolt = "bolt_click";     // closes a reload
  std::string shell = "shell_tinkle";
};

struct GunSpec {
  int number = 0;  // 1-based
  std::string name;
  int price = 0;  // coins; gun 1 is owned from the start
  GunStats stats;
  RifleTuning rifle;
  ScopeStyle scope = ScopeStyle::Crosshair;
  GunLook look;            // sniper rifles
  AssaultLook assaultLook;  // assault rifles
  GunSounds sounds;

  // Every sniper rifle but the first has the x-ray scope (the mission rules key it on the number).
  bool hasXRayScope() const { return number >= 2; }
};

struct GunCatalogue {
  std::vector<GunSpec> snipers;
  std::vector<GunSpec> assaults;

  int sniperCount() const { return static_cast<int>(snipers.size()); }
  int assaultCount() const { return static_cast<int>(assaults.size()); }
  // Gun `number` (1-based), or null.
  const GunSpec* Sniper(int number) const;
  const GunSpec* Assault(int number) const;
};

// At most this many guns per type (the length of the profile's ownership string).
inline constexpr int kMaxGunsPerType = 15;

// A load: the catalogue, or an error naming the file, the gun and the field.
struct GunCatalogueLoad {
  GunCatalogue catalogue;
  std::string error;
  bool ok() const { return error.empty(); }
};

// The shipped catalogue's content path.
inline constexpr std::string_view kGunCatalogueFile = "data/guns.json";

// Reads a catalogue from the content (PlatformFiles::ReadContentFile).
GunCatalogueLoad LoadGunCatalogue(std::string_view contentPath = kGunCatalogueFile);
// The same from text; `fileName` only names the source in errors.
GunCatalogueLoad ParseGunCatalogue(std::string_view text, std::string_view fileName);

// The shipped catalogue, loaded once; empty (and the error logged) when the file is bad.
const GunCatalogue& DefaultGunCatalogue();

// Names as the data file spells them.
std::string_view ScopeStyleName(ScopeStyle style);
std::string_view StockStyleName(StockStyle style);
std::string_view AssaultStockName(AssaultStock style);
std::string_view AssaultSightName(AssaultSight style);

}  // namespace content
