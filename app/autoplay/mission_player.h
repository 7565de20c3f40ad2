#pragma once
// One mission scene, start to finish: the objective screen ("Begin") or, in the free hunt, its
// set-up screen (the count brought to the plan's with "Btn_Prev" / "Btn_Next", the difficulty's
// button, then "Btn_Select"), the hunt (the Marksman on a sniper level, the AssaultGunner on an
// assault level and in the free hunt), the result screen (the mission's figures are taken once it
// has paid, then "Next" or "Menu").
// A mission that runs past its time limit is paused and left through the pause screen's
// "Menu" and counts as failed.
#include <cstdint>
#include <optional>
#include <string>

#include "app/autoplay/assault_gunner.h"
#include "app/autoplay/marksman.h"
#include "app/autoplay/mission_result.h"

namespace autoplay {

struct BotContext;

class MissionPlayer {
 public:
  explicit MissionPlayer(BotContext& ctx) : ctx_(ctx), marksman_(ctx), gunner_(ctx) {}

  // `seed` draws the bot's own chances (its reaction times and aim error).
  void Start(const Mission& mission, uint64_t seed);
  void Tick();
  // The result is taken and the button that leaves the scene was pressed.
  bool left() const { return phase_ == Phase::Left; }
  // In play: the mission's own time limit watches over it.
  bool hunting() const { return phase_ == Phase::Playing; }
  const std::optional<MissionResult>& result() const { return result_; }
  std::string doing() const;

 private:
  enum class Phase { Objective, SetUp, Playing, Ending, Aborting, Left };
  void Begin(const char* button);
  void SetUpFreeHunt();
  void Record(bool complete);
  void Play();
  void End();
  void Abort();
  void ReleaseHunter();

  BotContext& ctx_;
  Marksman marksman_;
  AssaultGunner gunner_;
  Mission mission_;
  Phase phase_ = Phase::Objective;
  double begunAt_ = 0.0;   // game time of "Begin"
  double begunReal_ = 0.0; // the bot's own clock at "Begin" (a game stuck at time scale 0 still ends)
  double endedAt_ = 0.0;   // game time the mission ended
  double bulletSince_ = -1.0;
  std::optional<MissionResult> result_;
};

}  // namespace autoplay
