/*
 * Turns the text given to --autoplay into a list of missions, and says which rifle each mission
 * calls for. ParsePlan tries the forms in turn: the name of a kind, the soak, free and campaign
 * prefixes, and last a plain MODE:LEVEL pair. Bad input comes back in the error string of
 * PlanParse. The kind table ties a name to the function that builds its missions, so sweeps and
 * soaks accept the same names, and the rifle recommendations rest on the same sniper or assault
 * split as those lists.
 */
#include "app/autoplay/autoplay_plan.h"

#include <charconv>

#include "app/autoplay/campaign_plan.h"
#include "game/profile/static_variables.h"

namespace autoplay {
namespace {

// Accepts the text only when the whole of it is one number: "12x", " 5", "+5" and a value too
// large for int all fail, while "-3" parses, so callers check the range themselves. `out` may
// already be overwritten when this returns false, as with "12x".
bool ParseInt(std::string_view text, int& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// A kind of mission the bot plays through, by the word that names it.
struct MissionKind {
  std::string_view name;
  std::vector<Mission> (*missions)();
};
constexpr MissionKind kMissionKinds[] = {{"sniper", AllSniperMissions}, {"assault", AllAssaultMissions}, {"all", AllMissions}};

// Every level of modes 0-2 that `keep` accepts, mode by mode, level order.
template <typename Keep>
std::vector<Mission> CampaignMissions(Keep keep) {
  std::vector<Mission> out;
  for (game::HuntMode mode : game::kCampaignModes)
    for (int level = 1; level <= game::StaticVariables::mi_TotalLevels; ++level) {
      const Mission m{game::ModeIndex(mode), level};
      if (keep(m)) out.push_back(m);
    }
  return out;
}

const MissionKind* FindKind(std::string_view name) {
  for (const MissionKind& k : kMissionKinds)
    if (k.name == name) return &k;
  return nullptr;
}

constexpr int kMostSoakMissions = 100000;

// "soak:N" or "soak:N:KINDS".
PlanParse ParseSoak(std::string_view text) {
  PlanParse r;
  const std::string_view rest = text.substr(text.find(':') + 1);
  const size_t colon = rest.find(':');
  int count = 0;
  // Without a second colon `colon` is npos and substr takes the whole rest, so "soak:20" and
  // "soak:20:all" go through the same check.
  if (!ParseInt(rest.substr(0, colon), count) || count < 1 || count > kMostSoakMissions) {
    r.error = "--autoplay soak:N needs a number of missions from 1 to " + std::to_string(kMostSoakMissions) + ", not '" +
              std::string(text) + "'";
    return r;
  }
  std::vector<Mission> round;
  // An empty list, as in "soak:5:", does not fall back to sniper: the empty name matches no kind
  // and ends in the error below.
  std::string_view kinds = colon == std::string_view::npos ? std::string_view("sniper") : rest.substr(colon + 1);
  for (;;) {
    const size_t comma = kinds.find(',');
    const std::string_view name = kinds.substr(0, comma);
    const MissionKind* kind = FindKind(name);
    if (!kind) {
      r.error = "--autoplay soak plays the kinds " + std::string(MissionKinds()) + ", not '" + std::string(name) + "'";
      return r;
    }
    // Kinds are appended in the order given, and a kind named twice enters the round twice.
    for (const Mission& m : kind->missions()) round.push_back(m);
    if (comma == std::string_view::npos) break;
    kinds = kinds.substr(comma + 1);
  }
  // The round repeats until the count is reached: with 40 missions in it, soak:100 plays it twice
  // and then its first 20.
  for (int i = 0; i < count; ++i) r.plan.missions.push_back(round[static_cast<size_t>(i) % round.size()]);
  r.plan.sweep = true;
  r.plan.soak = true;
  return r;
}

// A number or a comma-separated list of numbers, each from `lo` to `hi`.
bool ParseIntList(std::string_view text, int lo, int hi, std::vector<int>& out) {
  for (;;) {
    const size_t comma = text.find(',');
    int n = 0;
    // An empty item fails in ParseInt, so "1,,2" and "1," are rejected. Numbers read before the
    // bad one stay in `out`; the caller drops them along with the plan.
    if (!ParseInt(text.substr(0, comma), n) || n < lo || n > hi) return false;
    out.push_back(n);
    if (comma == std::string_view::npos) return true;
    text = text.substr(comma + 1);
  }
}


// "free:COUNT:DIFFICULTY", either a list.
PlanParse ParseFreeHunt(std::string_view text) {
  PlanParse r;
  const std::string_view rest = text.substr(text.find(':') + 1);
  const size_t colon = rest.find(':');
  std::vector<int> counts, difficulties;
  // The missing colon has to be tested first: npos + 1 wraps to 0, and the count would then be
  // read as the difficulty too.
  if (colon == std::string_view::npos || !ParseIntList(rest.substr(0, colon), 1, Mission::kFreeHuntCountMost, counts) ||
      !ParseIntList(rest.substr(colon + 1), 0, Mission::kFreeHuntDifficultyMost, difficulties)) {
    r.error = "--autoplay free:COUNT:DIFFICULTY needs counts from 1 to 20 and difficulties from 0 to 2 (lists "
              "comma-separated), not '" + std::string(text) + "'";
    return r;
  }
  // "free:1,10:0,2" gives the pairs 1/0, 1/2, 10/0 and 10/2, in that order.
  for (int c : counts)
    for (int d : difficulties) r.plan.missions.push_back({Mission::kFreeHuntMode, 1, c, d});
  r.plan.sweep = r.plan.missions.size() > 1;
  return r;
}

}  // namespace

std::string_view MissionKinds() {
  // Built once, on the first call, and kept for the life of the program, so the returned view
  // stays valid.
  static const std::string names = [] {
    std::string all;
    for (const MissionKind& k : kMissionKinds) all += (all.empty() ? "" : ", ") + std::string(k.name);
    return all;
  }();
  return names;
}

std::string_view ModeName(int mode) {
  switch (mode) {
    case 0: return "Dino";
    case 1: return "Deer";
    case 2: return "Wild";
    default: return "Free-world";
  }
}

PlanParse ParsePlan(std::string_view text) {
  PlanParse r;
  if (const MissionKind* kind = FindKind(text)) {
    r.plan.missions = kind->missions();
    r.plan.sweep = true;
    return r;
  }
  if (text.starts_with("soak:")) return ParseSoak(text);
  if (text.starts_with("free:")) return ParseFreeHunt(text);
  if (IsCampaignText(text)) return ParseCampaignPlan(text);
  const size_t colon = text.find(':');
  Mission m;
  // A second colon is refused here: in "1:5:2" the level text is "5:2", which ParseInt does not
  // read to its end.
  if (colon == std::string_view::npos || !ParseInt(text.substr(0, colon), m.mode) ||
      !ParseInt(text.substr(colon + 1), m.level)) {
    r.error = "--autoplay needs MODE:LEVEL (such as 0:1), a kind (" + std::string(MissionKinds()) + ") or 'soak:N', not '" +
              std::string(text) + "'";
    return r;
  }
  // Mode 3 is turned away as well, so a free hunt can be asked for only through "free:", which
  // also sets its count and difficulty.
  if (m.mode < 0 || m.mode > 2) {
    r.error = "--autoplay plays the modes 0 (Dino), 1 (Deer) and 2 (Wild), not mode " + std::to_string(m.mode);
    return r;
  }
  if (m.level < 1 || m.level > game::StaticVariables::mi_TotalLevels) {
    r.error = "--autoplay levels run from 1 to 30, not " + std::to_string(m.level);
    return r;
  }
  r.plan.missions.push_back(m);
  return r;
}

// The free hunt is decided first, so the sniper level table is not asked about it.
bool Mission::assault() const { return freeHunt() || !game::StaticVariables::IsSniperLevel(huntMode(), level); }

std::vector<Mission> AllSniperMissions() {
  return CampaignMissions([](const Mission& m) { return !m.assault(); });
}
std::vector<Mission> AllAssaultMissions() {
  return CampaignMissions([](const Mission& m) { return m.assault(); });
}
std::vector<Mission> AllMissions() {
  return CampaignMissions([](const Mission&) { return true; });
}

// The level 11 test must come before the x-ray one, which would also match. Level 4 gives gun 2 in
// Dino but gun 1 in Wild, and Dino level 11 gives gun 3.
int RecommendedSniper(const Mission& m) {
  if (m.huntMode() == game::HuntMode::Dino && m.level >= 11) return 3;
  const int xrayFrom = m.huntMode() == game::HuntMode::Wild ? 5 : 4;
  return m.level >= xrayFrom ? 2 : 1;
}

int RecommendedAssault(const Mission& m) {
  if (m.freeHunt()) return 2 + m.difficulty;
  if (m.huntMode() == game::HuntMode::Dino && m.level >= 8) return 3;
  return m.level >= 6 ? 2 : 1;
}

int RecommendedGun(const Mission& m) { return m.assault() ? RecommendedAssault(m) : RecommendedSniper(m); }

int SweepCoins(const Mission& mission, const std::vector<int>& prices) {
  // Guns count from 1 and prices from 0. A gun beyond the end of the list yields 0 coins.
  const size_t i = static_cast<size_t>(RecommendedGun(mission) - 1);
  return i < prices.size() ? prices[i] : 0;
}

}  // namespace autoplay
