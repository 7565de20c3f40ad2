#pragma once
// One mission's outcome as the bot reports it, one line per mission:
//   result mode=0 level=1 outcome=complete coins=650 kills=1 head=1 brain=0 heart=0 lung=0 sim_seconds=12.3
// a free hunt names its count and difficulty in place of the level:
//   result mode=3 count=10 difficulty=2 outcome=complete coins=0 kills=10 head=4 ... sim_seconds=81.0
// coins is the balance after the result screen paid; sim_seconds the game time from "Begin" to
// the end of the mission.
#include <string>

#include "app/autoplay/autoplay_plan.h"

namespace autoplay {

struct MissionResult {
  Mission mission;
  bool complete = false;
  int coins = 0;
  int kills = 0;
  int head = 0, brain = 0, heart = 0, lung = 0;
  double simSeconds = 0.0;
};

std::string ResultLine(const MissionResult& r);

}  // namespace autoplay
