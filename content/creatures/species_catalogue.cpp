/*
 * Turns a JSON list of species into SpeciesInfo values, refusing numbers outside their bounds.
 * FromJson parses the text and hands the entries one by one to ReadSpecies, which starts from a
 * default SpeciesInfo and lets ReadBody, ReadLooks and ReadMotion overwrite the fields that are
 * present. A bad field is thrown as a FieldError carrying its path, and FromJson catches it and
 * puts the file and species in front. The order of reading matters: the stance decides the default
 * legs, the palette must be complete before features name its colours, and the armature prefixes
 * the default state names.
 */
#include "content/creatures/species_catalogue.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/json_document.h"
#include "engine/platform/json_fields.h"
#include "engine/platform/platform_files.h"

namespace content {
namespace {

using json = nlohmann::json;
using namespace sc::json_fields;

// These tables pair the words used in the JSON with enum values. A new enum value cannot be chosen
// from the data until it has a row here.
constexpr ChoiceTable<Stance, 4> kStances{{
    {"biped", Stance::Biped}, {"quadruped", Stance::Quadruped}, {"sprawler", Stance::Sprawler}, {"flyer", Stance::Flyer}}};
constexpr ChoiceTable<LegStyle, 9> kLegStyles{{{"theropod", LegStyle::Theropod},
                                               {"mammal", LegStyle::Mammal},
                                               {"mammalFront", LegStyle::MammalFront},
                                               {"column", LegStyle::Column},
                                               {"sprawl", LegStyle::Sprawl},
                                               {"arm", LegStyle::Arm},
                                               {"knuckle", LegStyle::Knuckle},
                                               {"wing", LegStyle::Wing},
                                               {"dangle", LegStyle::Dangle}}};
constexpr ChoiceTable<PatternKind, 5> kPatterns{{{"none", PatternKind::None},
                                                 {"stripes", PatternKind::Stripes},
                                                 {"spots", PatternKind::Spots},
                                                 {"patches", PatternKind::Patches},
                                                 {"saddle", PatternKind::Saddle}}};
constexpr ChoiceTable<AttackStyle, 5> kAttacks{{{"bite", AttackStyle::Bite},
                                                {"ram", AttackStyle::Ram},
                                                {"tail", AttackStyle::Tail},
                                                {"swipe", AttackStyle::Swipe},
                                                {"peck", AttackStyle::Peck}}};
constexpr ChoiceTable<PartKind, 7> kParts{{{"torso", PartKind::Torso},
                                           {"neck", PartKind::Neck},
                                           {"head", PartKind::Head},
                                           {"jaw", PartKind::Jaw},
                                           {"tail", PartKind::Tail},
                                           {"hindLeg", PartKind::HindLeg},
                                           {"frontLeg", PartKind::FrontLeg}}};
constexpr ChoiceTable<FeatureKind, 6> kFeatures{{{"cone", FeatureKind::Cone},
                                                 {"fin", FeatureKind::Fin},
                                                 {"plates", FeatureKind::Plates},
                                                 {"disc", FeatureKind::Disc},
                                                 {"blob", FeatureKind::Blob},
                                                 {"armor", FeatureKind::Armor}}};

// Bounds that keep a model buildable; the shipped species sit well inside them.
constexpr float kMaxMetres = 50.0f;   // sizes and offsets (the longest species is 22 m)
constexpr float kMaxDegrees = 360.0f; // angles, either sign
constexpr float kMaxRatio = 4.0f;     // fractions and relative sizes
constexpr float kMaxSeconds = 10.0f;  // stride periods
constexpr float kMinScale = 0.01f;    // pattern marks and nominal sizes
constexpr int kMaxChainBones = 40;    // per chain; all chains together are bounded below
constexpr int kMaxBones = 120;
constexpr int kMaxCopies = 64;        // a feature's count and rows
constexpr int kMaxSegments = 64;
constexpr size_t kMaxFeatures = 64;

// Fields that keep their default when absent.
void Read(const json& j, std::string_view key, const std::string& path, float lo, float hi, float& into) {
  // The target's current value goes in as the fallback, so the member initialisers in the header
  // are the defaults: a torso without "width" keeps 0.5.
  into = Number(j, key, path, lo, hi, into);
}
void Read(const json& j, std::string_view key, const std::string& path, int lo, int hi, int& into) {
  into = WholeNumber(j, key, path, lo, hi, into);
}
void Read(const json& j, std::string_view key, const std::string& path, bool& into) { into = Flag(j, key, path, into); }
void Metres(const json& j, std::string_view key, const std::string& path, float& into) {
  Read(j, key, path, 0.0f, kMaxMetres, into);
}
void Degrees(const json& j, std::string_view key, const std::string& path, float& into) {
  // Angles may be negative, unlike Metres and Ratio, which start at zero. A signed length has to
  // call Read with its own bounds, as the torso's "rise" does.
  Read(j, key, path, -kMaxDegrees, kMaxDegrees, into);
}
void Ratio(const json& j, std::string_view key, const std::string& path, float& into) {
  Read(j, key, path, 0.0f, kMaxRatio, into);
}

// An optional part: its object, or null when absent.
const json* Part(const json& j, std::string_view key, const std::string& path) {
  const json* v = Find(j, key);
  if (v && !v->is_object()) Fail(Join(path, key), "must be an object");
  return v;
}

// Reads three numbers, each held to -limit..limit. An absent key leaves the vector as it was, but
// a list that is present must give all three, so a single component cannot be overridden alone.
void ReadVec(const json& j, std::string_view key, const std::string& path, float limit, sc::Vector3& into) {
  const json* a = Find(j, key);
  if (!a) return;
  const std::string field = Join(path, key);
  if (!a->is_array() || a->size() != 3) Fail(field, "must be a list of three numbers");
  for (size_t i = 0; i < 3; ++i) into[static_cast<int>(i)] = NumberValue((*a)[i], Item(field, i), -limit, limit);
}

// "#rrggbb" or the name of a palette colour.
sc::Color PaletteColour(const json& j, std::string_view key, const std::string& path, const Palette& palette) {
  const std::string s = Text(j, key, path);
  // The names point into the palette passed in, so "accent" means this species' own accent,
  // including any change its "colors" object made. Names are tried before the hex form.
  const std::array<std::pair<std::string_view, const sc::Color*>, 6> names{{{"main", &palette.main},
                                                                           {"belly", &palette.belly},
                                                                           {"dark", &palette.dark},
                                                                           {"accent", &palette.accent},
                                                                           {"feet", &palette.feet},
                                                                           {"eye", &palette.eye}}};
  for (const auto& [name, colour] : names)
    if (s == name) return *colour;
  if (const std::optional<sc::Color> c = HexColour(s)) return *c;
  Fail(Join(path, key), Quoted(s) + " is neither #rrggbb nor a palette colour");
}

// Reads one pair of legs. A null pointer or a JSON null gives present = false with the default
// style still set; an object, even an empty one, gives legs with defaults for whatever it leaves
// out.
LegPlan ReadLeg(const json* j, const std::string& path, LegStyle defaultStyle) {
  LegPlan leg;
  leg.style = defaultStyle;
  if (!j || j->is_null()) {
    leg.present = false;
    return leg;
  }
  RequireObject(*j, path);
  leg.style = Choice(*j, "style", path, kLegStyles, std::optional(defaultStyle));
  Metres(*j, "length", path, leg.length);
  Metres(*j, "thickness", path, leg.thickness);
  Metres(*j, "spread", path, leg.spread);
  // The radii are all or nothing: without the key the vector stays empty, with it there are
  // exactly four entries. Users of LegPlan must handle both sizes.
  if (const json* radii = Find(*j, "radii")) {
    const std::string field = Join(path, "radii");
    if (!radii->is_array() || radii->size() != 4) Fail(field, "must be a list of four numbers");
    for (size_t i = 0; i < 4; ++i) leg.radii.push_back(NumberValue((*radii)[i], Item(field, i), 0.0f, kMaxRatio));
  }
  return leg;
}

// Reads one cone, fin, plate row or other add-on. Fields are read whatever the type is, so one
// that the chosen kind has no use for is still checked against its bounds.
FeaturePlan ReadFeature(const json& j, const std::string& path, const Palette& palette) {
  RequireObject(j, path);
  FeaturePlan f;
  f.kind = Choice(j, "type", path, kFeatures, std::optional(FeatureKind::Cone));
  f.part = Choice(j, "part", path, kParts, std::optional(PartKind::Head));
  // Set before the "color" key is looked at, so a feature without one takes the species' accent
  // and not the white default of FeaturePlan.
  f.color = palette.accent;
  Ratio(j, "u", path, f.u);
  Ratio(j, "from", path, f.from);
  Ratio(j, "to", path, f.to);
  ReadVec(j, "offset", path, kMaxMetres, f.offset);
  // Directions are bounded by component, not by length, and are stored as written: [0, 2, 0] is
  // accepted and stays two units long, while [0, 5, 0] is refused.
  ReadVec(j, "dir", path, kMaxRatio, f.dir);
  ReadVec(j, "size", path, kMaxMetres, f.size);
  ReadVec(j, "bendDir", path, kMaxRatio, f.bendDir);
  Metres(j, "length", path, f.length);
  Metres(j, "radius", path, f.radius);
  Metres(j, "tipRadius", path, f.tipRadius);
  Metres(j, "height", path, f.height);
  Metres(j, "thickness", path, f.thickness);
  Degrees(j, "bend", path, f.bend);
  Ratio(j, "flat", path, f.flat);
  // Count and rows are bounded separately, so their product can reach 64 * 64 = 4096.
  Read(j, "count", path, 1, kMaxCopies, f.count);
  Read(j, "rows", path, 1, kMaxCopies, f.rows);
  Read(j, "segments", path, 3, kMaxSegments, f.segments);
  Read(j, "mirror", path, f.mirror);
  Read(j, "surface", path, f.surface);
  Read(j, "collider", path, f.collider);
  // PaletteColour has no fallback to return, so it is called only when the key is there.
  if (Find(j, "color")) f.color = PaletteColour(j, "color", path, palette);
  return f;
}

// Fills the torso, neck, head, tail and legs. The stance must already be set in s, because the leg
// styles depend on it.
void ReadBody(const json& j, SpeciesInfo& s) {
  const json& t = ObjectField(j, "torso", "");
  Metres(t, "length", "torso", s.torso.length);
  Metres(t, "width", "torso", s.torso.width);
  Metres(t, "height", "torso", s.torso.height);
  // The shoulders may sit below the hips, so this length may be negative.
  Read(t, "rise", "torso", -kMaxMetres, kMaxMetres, s.torso.rise);
  Ratio(t, "rump", "torso", s.torso.rump);
  Ratio(t, "chest", "torso", s.torso.chest);
  Ratio(t, "lift", "torso", s.torso.lift);
  Ratio(t, "hipScale", "torso", s.torso.hipScale);
  Ratio(t, "chestScale", "torso", s.torso.chestScale);
  Ratio(t, "belly", "torso", s.torso.belly);
  Ratio(t, "round", "torso", s.torso.round);

  const json& n = ObjectField(j, "neck", "");
  Read(n, "bones", "neck", 1, kMaxChainBones, s.neck.bones);
  Metres(n, "length", "neck", s.neck.length);
  Metres(n, "radius", "neck", s.neck.radius);
  Metres(n, "endRadius", "neck", s.neck.endRadius);
  Degrees(n, "pitch", "neck", s.neck.pitch);
  // Copied between the two reads so that a neck giving only "pitch" is straight: a pitch of 35
  // makes the base 35 too, not the header's 20. Reading "basePitch" first would let this line
  // overwrite it.
  s.neck.basePitch = s.neck.pitch;
  Degrees(n, "basePitch", "neck", s.neck.basePitch);

  const json& h = ObjectField(j, "head", "");
  Metres(h, "length", "head", s.head.length);
  Metres(h, "height", "head", s.head.height);
  Metres(h, "width", "head", s.head.width);
  Degrees(h, "pitch", "head", s.head.pitch);
  Ratio(h, "snout", "head", s.head.snout);
  Ratio(h, "jaw", "head", s.head.jaw);
  Read(h, "eyes", "head", s.head.eyes);

  const json& tl = ObjectField(j, "tail", "");
  Read(tl, "bones", "tail", 1, kMaxChainBones, s.tail.bones);
  Metres(tl, "length", "tail", s.tail.length);
  Metres(tl, "radius", "tail", s.tail.radius);
  Metres(tl, "tipRadius", "tail", s.tail.tipRadius);
  Degrees(tl, "droop", "tail", s.tail.droop);
  Degrees(tl, "curl", "tail", s.tail.curl);

  // Only bipeds get theropod legs and arms by default. Sprawlers and flyers fall back to the
  // mammal styles like quadrupeds, so their data has to name "sprawl" or "wing" where it is
  // wanted.
  const bool biped = s.stance == Stance::Biped;
  // Absent hind legs take the defaults; null ones (and absent front legs) are no legs.
  static const json kDefaultLegs = json::object();
  const json* hind = Find(j, "hindLegs");
  // Passing the empty object instead of a null pointer is what keeps absent hind legs present:
  // ReadLeg then finds no keys and leaves the length at 1 and the thickness at 0.1.
  s.hind = ReadLeg(hind ? hind : &kDefaultLegs, "hindLegs", biped ? LegStyle::Theropod : LegStyle::Mammal);
  s.front = ReadLeg(Find(j, "frontLegs"), "frontLegs", biped ? LegStyle::Arm : LegStyle::MammalFront);
}

// Reads colours, pattern and features, in that order. Features copy palette colours by value, so
// reading the colours later would leave them with the default palette.
void ReadLooks(const json& j, SpeciesInfo& s) {
  if (const json* c = Part(j, "colors", "")) {
    s.colors.main = Colour(*c, "main", "colors", s.colors.main);
    s.colors.belly = Colour(*c, "belly", "colors", s.colors.belly);
    s.colors.dark = Colour(*c, "dark", "colors", s.colors.dark);
    s.colors.accent = Colour(*c, "accent", "colors", s.colors.accent);
    s.colors.feet = Colour(*c, "feet", "colors", s.colors.feet);
    s.colors.eye = Colour(*c, "eye", "colors", s.colors.eye);
  }
  if (const json* p = Part(j, "pattern", "")) {
    s.pattern.kind = Choice(*p, "type", "pattern", kPatterns, std::optional(PatternKind::None));
    // The spacing between marks has a lower bound above zero, so it can be divided by.
    Read(*p, "scale", "pattern", kMinScale, kMaxMetres, s.pattern.scale);
    Ratio(*p, "coverage", "pattern", s.pattern.coverage);
    Read(*p, "dorsal", "pattern", s.pattern.dorsal);
    Read(*p, "legs", "pattern", s.pattern.legs);
  }
  if (Find(j, "features")) {
    const json& list = ListField(j, "features", "");
    // Checked before the first feature is read, so an overlong list is refused as a whole.
    if (list.size() > kMaxFeatures) Fail("features", fmt::format("more than {} entries", kMaxFeatures));
    for (size_t i = 0; i < list.size(); ++i)
      s.features.push_back(ReadFeature(list[i], Item("features", i), s.colors));
  }
}

void ReadMotion(const json& j, SpeciesInfo& s) {
  if (const json* m = Part(j, "motion", "")) {
    // Zero is allowed for both periods because it asks for one derived from the hip height.
    Read(*m, "walkPeriod", "motion", 0.0f, kMaxSeconds, s.motion.walkPeriod);
    Read(*m, "runPeriod", "motion", 0.0f, kMaxSeconds, s.motion.runPeriod);
    Degrees(*m, "stride", "motion", s.motion.stride);
    Degrees(*m, "tailSway", "motion", s.motion.tailSway);
    s.motion.attack = Choice(*m, "attack", "motion", kAttacks, std::optional(AttackStyle::Bite));
  }
  // The position in this list is the AnimCount value, and the default names below must keep the
  // same order: index 4 is "attack" here and "Attack" there.
  static constexpr std::array<std::string_view, kAnimStateCount> kStateKeys{"idle", "walk", "run", "eat",
                                                                            "attack", "hurt", "die"};
  static constexpr std::array<std::string_view, kAnimStateCount> kDefaultStates{"Idle", "Walk", "Run", "Eat",
                                                                                "Attack", "Hurt", "Die"};
  static const json kNoStates = json::object();
  // States not named in the data become the armature, a bar and the default name: armature "Rex"
  // gives "Rex|Walk". The prefix belongs to the fallback only, so a name given in the data must be
  // written in full, such as "Rap|StandA".
  const json* states = Part(j, "states", "");
  for (size_t i = 0; i < kStateKeys.size(); ++i)
    s.states[i] = Text(states ? *states : kNoStates, kStateKeys[i], "states",
                       s.armature + "|" + std::string(kDefaultStates[i]));
}

// Builds one species from its entry, throwing at the first bad field. The top-level fields come
// first because the three readers below use the stance and armature.
SpeciesInfo ReadSpecies(const json& j) {
  RequireObject(j, "");
  SpeciesInfo s;
  s.name = Text(j, "name", "");
  s.label = Text(j, "label", "");
  s.armature = Text(j, "armature", "");
  s.bodyTag = Text(j, "bodyTag", "");
  s.headTag = Text(j, "headTag", "");
  Read(j, "dinosaur", "", s.dinosaur);
  Read(j, "length", "", kMinScale, kMaxMetres, s.length);
  Read(j, "hipHeight", "", kMinScale, kMaxMetres, s.hipHeight);
  Metres(j, "wingspan", "", s.wingspan);
  s.stance = Choice(j, "stance", "", kStances, std::optional(Stance::Quadruped));
  Read(j, "spineBones", "", 1, kMaxChainBones, s.spineBones);
  ReadBody(j, s);
  ReadLooks(j, s);
  ReadMotion(j, s);
  // Checked once ReadBody has set the neck and tail counts. The three chains may hold 104 bones
  // together: 40 + 40 + 24 + 16 is 120 and passes, one more fails. The message names spineBones
  // even when another chain is the long one.
  if (s.spineBones + s.neck.bones + s.tail.bones + 16 > kMaxBones) Fail("spineBones", "too many bones in all");
  return s;
}

}  // namespace

// Loads all species or none: the first fault ends the reading and leaves out untouched. The error
// pointer may be null when the caller only needs the result.
bool SpeciesCatalogue::FromJson(std::string_view text, SpeciesCatalogue& out, std::string* error,
                                std::string_view fileName) {
  const auto fault = [&](const std::string& what) {
    if (error) *error = fmt::format("{}: {}", fileName, what);
    return false;
  };
  const sc::JsonParse parsed = sc::ParseJson(text);
  if (!parsed.ok()) return fault(parsed.error);
  // Qualified because inside this class a plain Find would mean SpeciesCatalogue::Find.
  const json* list = sc::json_fields::Find(parsed.doc, "species");
  if (!list || !list->is_array()) return fault("species: must be a list");
  SpeciesCatalogue c;
  for (size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    // The name is looked up ahead of ReadSpecies so that a fault can say which species it is in.
    // An entry with a missing, empty or non-text name is identified by its index instead.
    const json* name = sc::json_fields::Find(entry, "name");
    const std::string where = name && name->is_string() && !name->get_ref<const std::string&>().empty()
                                  ? "species " + Quoted(name->get_ref<const std::string&>())
                                  : Item("species", i);
    try {
      c.species_.push_back(ReadSpecies(entry));
    } catch (const FieldError& e) {
      // An empty field means the fault is in the entry itself, so the field part is left out
      // rather than printed as a blank between two colons.
      return fault(e.field.empty() ? fmt::format("{}: {}", where, e.problem)
                                   : fmt::format("{}: {}: {}", where, e.field, e.problem));
    } catch (const json::exception& e) {
      // Catches errors raised by the JSON library itself, so they are reported like field errors
      // and do not escape to the caller.
      return fault(fmt::format("{}: {}", where, e.what()));
    }
  }
  out = std::move(c);
  return true;
}

const SpeciesCatalogue& SpeciesCatalogue::Default() {
  // The lambda runs once, on the first call, and its result lasts for the rest of the program.
  // Later edits to the file are not seen until a restart.
  static const SpeciesCatalogue catalogue = [] {
    SpeciesCatalogue c;
    const sc::FileRead file = sc::PlatformFiles::ReadContentFile(kContentPath);
    if (!file.ok()) {
      sc::Log::Error("Creatures: {}", sc::PrintableForLog(file.error));
      return c;
    }
    std::string error;
    // After a failure c is still empty, since FromJson assigns it only on success, so callers get
    // an empty catalogue and Find returns null.
    if (!FromJson(file.bytes, c, &error))
      sc::Log::Error("Creatures: {}", sc::PrintableForLog(error, sc::kMaxDataErrorLength));
    return c;
  }();
  return catalogue;
}

// Searches in file order and tests both names on each entry, so the first match wins. The pointer
// refers to an element of species_ and must not outlive the catalogue or an assignment to it.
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
