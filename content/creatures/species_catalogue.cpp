#include "content/creatures/species_catalogue.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/platform_files.h"

namespace content {
namespace {

using json = nlohmann::json;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what); }

template <class E, size_t N>
E EnumFrom(const json& j, const char* key, const std::array<std::pair<const char*, E>, N>& table, E fallback) {
  if (!j.contains(key)) return fallback;
  const std::string s = j.at(key).get<std::string>();
  for (const auto& [name, value] : table)
    if (s == name) return value;
  Fail(fmt::format("unknown {} '{}'", key, s));
}

constexpr std::array<std::pair<const char*, Stance>, 4> kStances{{
    {"biped", Stance::Biped}, {"quadruped", Stance::Quadruped}, {"sprawler", Stance::Sprawler}, {"flyer", Stance::Flyer}}};
constexpr std::array<std::pair<const char*, LegStyle>, 9> kLegStyles{{{"theropod", LegStyle::Theropod},
                                                                       {"mammal", LegStyle::Mammal},
                                                                       {"mammalFront", LegStyle::MammalFront},
                                                                       {"column", LegStyle::Column},
                                                                       {"sprawl", LegStyle::Sprawl},
                                                                       {"arm", LegStyle::Arm},
                                                                       {"knuckle", LegStyle::Knuckle},
                                                                       {"wing", LegStyle::Wing},
                                                                       {"dangle", LegStyle::Dangle}}};
constexpr std::array<std::pair<const char*, PatternKind>, 5> kPatterns{{{"none", PatternKind::None},
                                                                         {"stripes", PatternKind::Stripes},
                                                                         {"spots", PatternKind::Spots},
                                                                         {"patches", PatternKind::Patches},
                                                                         {"saddle", PatternKind::Saddle}}};
constexpr std::array<std::pair<const char*, AttackStyle>, 5> kAttacks{{{"bite", AttackStyle::Bite},
                                                                        {"ram", AttackStyle::Ram},
                                                                        {"tail", AttackStyle::Tail},
                                                                        {"swipe", AttackStyle::Swipe},
                                                                        {"peck", AttackStyle::Peck}}};
constexpr std::array<std::pair<const char*, PartKind>, 7> kParts{{{"torso", PartKind::Torso},
                                                                   {"neck", PartKind::Neck},
                                                                   {"head", PartKind::Head},
                                                                   {"jaw", PartKind::Jaw},
                                                                   {"tail", PartKind::Tail},
                                                                   {"hindLeg", PartKind::HindLeg},
                                                                   {"frontLeg", PartKind::FrontLeg}}};
constexpr std::array<std::pair<const char*, FeatureKind>, 6> kFeatures{{{"cone", FeatureKind::Cone},
                                                                         {"fin", FeatureKind::Fin},
                                                                         {"plates", FeatureKind::Plates},
                                                                         {"disc", FeatureKind::Disc},
                                                                         {"blob", FeatureKind::Blob},
                                                                         {"armor", FeatureKind::Armor}}};

template <class T>
void Read(const json& j, const char* key, T& into) {
  if (j.contains(key)) into = j.at(key).get<T>();
}

void ReadVec(const json& j, const char* key, sc::Vector3& into) {
  if (!j.contains(key)) return;
  const json& a = j.at(key);
  if (!a.is_array() || a.size() != 3) Fail(fmt::format("'{}' needs three numbers", key));
  into = {a[0].get<float>(), a[1].get<float>(), a[2].get<float>()};
}

sc::Color ParseHex(const std::string& s) {
  if (s.size() != 7 || s[0] != '#') Fail(fmt::format("colour '{}' is not #rrggbb", s));
  const auto byte = [&](size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
  return {byte(1), byte(3), byte(5), 1.0f};
}

// "#rrggbb" or the name of a palette colour.
sc::Color ParseColor(const json& v, const Palette& palette) {
  const std::string s = v.get<std::string>();
  if (s == "main") return palette.main;
  if (s == "belly") return palette.belly;
  if (s == "dark") return palette.dark;
  if (s == "accent") return palette.accent;
  if (s == "feet") return palette.feet;
  if (s == "eye") return palette.eye;
  return ParseHex(s);
}

LegPlan ReadLeg(const json& j, LegStyle defaultStyle) {
  LegPlan leg;
  leg.style = defaultStyle;
  if (j.is_null()) {
    leg.present = false;
    return leg;
  }
  leg.style = EnumFrom(j, "style", kLegStyles, defaultStyle);
  Read(j, "length", leg.length);
  Read(j, "thickness", leg.thickness);
  Read(j, "spread", leg.spread);
  Read(j, "radii", leg.radii);
  if (!leg.radii.empty() && leg.radii.size() != 4) Fail("leg 'radii' needs four numbers");
  return leg;
}

FeaturePlan ReadFeature(const json& j, const Palette& palette) {
  FeaturePlan f;
  f.kind = EnumFrom(j, "type", kFeatures, FeatureKind::Cone);
  f.part = EnumFrom(j, "part", kParts, PartKind::Head);
  f.color = palette.accent;
  Read(j, "u", f.u);
  Read(j, "from", f.from);
  Read(j, "to", f.to);
  ReadVec(j, "offset", f.offset);
  ReadVec(j, "dir", f.dir);
  ReadVec(j, "size", f.size);
  ReadVec(j, "bendDir", f.bendDir);
  Read(j, "length", f.length);
  Read(j, "radius", f.radius);
  Read(j, "tipRadius", f.tipRadius);
  Read(j, "height", f.height);
  Read(j, "thickness", f.thickness);
  Read(j, "bend", f.bend);
  Read(j, "flat", f.flat);
  Read(j, "count", f.count);
  Read(j, "rows", f.rows);
  Read(j, "segments", f.segments);
  Read(j, "mirror", f.mirror);
  Read(j, "surface", f.surface);
  Read(j, "collider", f.collider);
  if (j.contains("color")) f.color = ParseColor(j.at("color"), palette);
  return f;
}

SpeciesInfo ReadSpecies(const json& j) {
  SpeciesInfo s;
  s.name = j.at("name").get<std::string>();
  try {
    s.label = j.at("label").get<std::string>();
    s.armature = j.at("armature").get<std::string>();
    s.bodyTag = j.at("bodyTag").get<std::string>();
    s.headTag = j.at("headTag").get<std::string>();
    Read(j, "dinosaur", s.dinosaur);
    Read(j, "length", s.length);
    Read(j, "hipHeight", s.hipHeight);
    Read(j, "wingspan", s.wingspan);
    s.stance = EnumFrom(j, "stance", kStances, Stance::Quadruped);
    Read(j, "spineBones", s.spineBones);

    const json& t = j.at("torso");
    Read(t, "length", s.torso.length);
    Read(t, "width", s.torso.width);
    Read(t, "height", s.torso.height);
    Read(t, "rise", s.torso.rise);
    Read(t, "rump", s.torso.rump);
    Read(t, "chest", s.torso.chest);
    Read(t, "lift", s.torso.lift);
    Read(t, "hipScale", s.torso.hipScale);
    Read(t, "chestScale", s.torso.chestScale);
    Read(t, "belly", s.torso.belly);
    Read(t, "round", s.torso.round);

    const json& n = j.at("neck");
    Read(n, "bones", s.neck.bones);
    Read(n, "length", s.neck.length);
    Read(n, "radius", s.neck.radius);
    Read(n, "endRadius", s.neck.endRadius);
    Read(n, "pitch", s.neck.pitch);
    s.neck.basePitch = s.neck.pitch;
    Read(n, "basePitch", s.neck.basePitch);

    const json& h = j.at("head");
    Read(h, "length", s.head.length);
    Read(h, "height", s.head.height);
    Read(h, "width", s.head.width);
    Read(h, "pitch", s.head.pitch);
    Read(h, "snout", s.head.snout);
    Read(h, "jaw", s.head.jaw);
    Read(h, "eyes", s.head.eyes);

    const json& tl = j.at("tail");
    Read(tl, "bones", s.tail.bones);
    Read(tl, "length", s.tail.length);
    Read(tl, "radius", s.tail.radius);
    Read(tl, "tipRadius", s.tail.tipRadius);
    Read(tl, "droop", s.tail.droop);
    Read(tl, "curl", s.tail.curl);

    const bool biped = s.stance == Stance::Biped;
    s.hind = ReadLeg(j.value("hindLegs", json::object()), biped ? LegStyle::Theropod : LegStyle::Mammal);
    s.front = ReadLeg(j.contains("frontLegs") ? j.at("frontLegs") : json(),
                      biped ? LegStyle::Arm : LegStyle::MammalFront);

    if (j.contains("colors")) {
      const json& c = j.at("colors");
      const auto color = [&](const char* key, sc::Color& into) {
        if (c.contains(key)) into = ParseHex(c.at(key).get<std::string>());
      };
      color("main", s.colors.main);
      color("belly", s.colors.belly);
      color("dark", s.colors.dark);
      color("accent", s.colors.accent);
      color("feet", s.colors.feet);
      color("eye", s.colors.eye);
    }
    if (j.contains("pattern")) {
      const json& p = j.at("pattern");
      s.pattern.kind = EnumFrom(p, "type", kPatterns, PatternKind::None);
      Read(p, "scale", s.pattern.scale);
      Read(p, "coverage", s.pattern.coverage);
      Read(p, "dorsal", s.pattern.dorsal);
      Read(p, "legs", s.pattern.legs);
    }
    for (const json& f : j.value("features", json::array())) s.features.push_back(ReadFeature(f, s.colors));
    if (j.contains("motion")) {
      const json& m = j.at("motion");
      Read(m, "walkPeriod", s.motion.walkPeriod);
      Read(m, "runPeriod", s.motion.runPeriod);
      Read(m, "stride", s.motion.stride);
      Read(m, "tailSway", s.motion.tailSway);
      s.motion.attack = EnumFrom(m, "attack", kAttacks, AttackStyle::Bite);
    }

    static constexpr std::array<const char*, kAnimStateCount> kStateKeys{"idle", "walk", "run", "eat",
                                                                         "attack", "hurt", "die"};
    static constexpr std::array<const char*, kAnimStateCount> kDefaultStates{"Idle", "Walk", "Run", "Eat",
                                                                             "Attack", "Hurt", "Die"};
    const json states = j.value("states", json::object());
    for (int i = 0; i < kAnimStateCount; ++i)
      s.states[static_cast<size_t>(i)] = states.contains(kStateKeys[static_cast<size_t>(i)])
                                             ? states.at(kStateKeys[static_cast<size_t>(i)]).get<std::string>()
                                             : s.armature + "|" + kDefaultStates[static_cast<size_t>(i)];

    if (s.spineBones < 1 || s.neck.bones < 1 || s.tail.bones < 1) Fail("every chain needs at least one bone");
    if (s.spineBones + s.neck.bones + s.tail.bones + 16 > 120) Fail("too many bones");
  } catch (const std::exception& e) {
    Fail(fmt::format("species '{}': {}", s.name, e.what()));
  }
  return s;
}

}  // namespace

bool SpeciesCatalogue::FromJson(std::string_view text, SpeciesCatalogue& out, std::string* error) {
  try {
    const json doc = json::parse(text);
    SpeciesCatalogue c;
    for (const json& entry : doc.at("species")) c.species_.push_back(ReadSpecies(entry));
    out = std::move(c);
    return true;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

const SpeciesCatalogue& SpeciesCatalogue::Default() {
  static const SpeciesCatalogue catalogue = [] {
    SpeciesCatalogue c;
    const sc::FileRead file = sc::PlatformFiles::ReadContentFile(kContentPath);
    if (!file.ok()) {
      sc::Log::Error("Creatures: {}", file.error);
      return c;
    }
    std::string error;
    if (!FromJson(file.bytes, c, &error)) sc::Log::Error("Creatures: {}: {}", kContentPath, error);
    return c;
  }();
  return catalogue;
}

const SpeciesInfo* SpeciesCatalogue::Find(std::string_view name) const {
  for (const SpeciesInfo& s : species_)
    if (s.name == name || s.armature == name) return &s;
  return nullptr;
}

std::vector<std::string> SpeciesCatalogue::names() const {
  std::vector<std::string> out;
  for (const SpeciesInfo& s : species_) out.push_back(s.name);
  return out;
}

}  // namespace content
