#pragma once
// What the bot is asked to play: one mission ("MODE:LEVEL"), every level of a kind ("sniper",
// "assault", "all"), or a soak of many missions back to back ("soak:N"), and the economy it plays
// with: the gun the armoury recommends for a level and the coins a fresh profile is given in a
// sweep so that it can buy that gun.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/shared/hunt_mode.h"

namespace autoplay {

struct Mission {
  int mode = 0;   // as on the command line: 0 Dino, 1 Deer, 2 Wild; 3 the free hunt
  int level = 1;  // 1-30
  int count = 0;       // the free hunt's creatures, 1-20
  int difficulty = 0;  // the free hunt's difficulty, 0-2
  game::HuntMode huntMode() const { return game::HuntModeOf(mode); }
  bool freeHunt() const { return mode == kFreeHuntMode; }
  // Played with the assault rifle (by the mode's level tables; the free hunt always), else with
  // the sniper rifle.
  bool assault() const;
  static constexpr int kFreeHuntMode = 3;
  static constexpr int kFreeHuntCountMost = 20;
  static constexpr int kFreeHuntDifficultyMost = 2;
  bool operator==(const Mission&) const = default;
};

struct Plan {
  std::vector<Mission> missions;
  bool sweep = false;  // many missions, a fresh profile each, and a summary at the end
  bool soak = false;   // the process's memory is reported as the missions go by
  // The campaign (campaign_plan.h): these modes' levels in unlock order on one profile, earning
  // and buying as a player does; empty for every other plan.
  std::vector<int> campaignModes;
};

struct PlanParse {
  Plan plan;
  std::string error;  // empty when the text was good
};

// "0:1" (Dino level 1), "2:13", a kind ("sniper", "assault", "all"), "soak:N[:KINDS]": N
// missions back to back, round and round the levels of the kinds listed (comma-separated,
// "sniper" when left out), or "free:COUNT:DIFFICULTY": a free hunt; either may be a
// comma-separated list ("free:1,10,20:0,1,2"), which plays every pair as a sweep, count by count.
PlanParse ParsePlan(std::string_view text);

// Every sniper level, every assault level, or every level of modes 0-2: mode by mode, level order.
std::vector<Mission> AllSniperMissions();
std::vector<Mission> AllAssaultMissions();
std::vector<Mission> AllMissions();

// The kinds of mission a sweep or a soak can name ("sniper, assault, all").
std::string_view MissionKinds();

std::string_view ModeName(int mode);

// The sniper rifle the armoury's upgrade warnings point a player to by this level of the mode:
// the x-ray scope (gun 2) from Dino and Deer level 4 and Wild level 5, a better rifle (gun 3)
// from Dino level 11.
int RecommendedSniper(const Mission& mission);
// The assault rifle the armoury's upgrade warnings point a player to by this level of the mode:
// gun 2 from level 6 of every mode, gun 3 from Dino level 8; for the free hunt gun 2, 3 or 4 by
// difficulty (the hard hunt's beasts take many rounds).
int RecommendedAssault(const Mission& mission);
// The recommended rifle of the mission's kind.
int RecommendedGun(const Mission& mission);

// The balance a sweep's fresh profile starts with: the price of the recommended rifle (gun 1
// costs nothing). `prices` holds the prices of the mission's kind of rifle, gun 1 first.
int SweepCoins(const Mission& mission, const std::vector<int>& prices);

}  // namespace autoplay
