#pragma once
// The fighting of an assault mission, once it is in play: while the player stands at a wave
// position, pick the charger of the wave that would reach the player first (the nearest one when
// none is coming yet; the swing of the view onto it counts too) and stay on it until it is down
// unless another is about to strike; after a short reaction drag the view onto it (its head when
// the rifle's spread fits inside it, else its chest, with a small aim error that wanders and a
// little lead), hold the fire button while the cross-hair is on a creature of the wave and the
// chance of a hit is fair against the time the wave leaves (any chance once that runs short), and
// lift it when that is lost; zoom in (the aim view's spread
// is the smaller) unless a charger is about to strike; reload from the HUD when the magazine runs
// low between targets. While the player is carried to the next position it does nothing. In the
// free hunt every creature alive is one wave.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/autoplay/creature_watch.h"
#include "app/autoplay/look_drag.h"

namespace sc {
class Camera;
}

namespace game {
class FreeWorldHandler;
class GenericShooter_Assault;
class LevelInfo;
}  // namespace game

namespace autoplay {

struct BotContext;

// The HUD's magazine counter, "rounds/size"; false when the text is not in that shape.
bool ReadBulletCount(const std::string& text, int& rounds, int& size);

class AssaultGunner {
 public:
  explicit AssaultGunner(BotContext& ctx);

  // A new mission; `seed` draws the reaction times and the aim error.
  void Reset(uint64_t seed);
  // One frame of play (the mission is in GamePlay and the clock runs).
  void Tick(float dt);
  // Lifts the fingers (a pause, a popup, the walk).
  void Release();
  const std::string& doing() const { return doing_; }

 private:
  struct Aim {
    sc::Vector3 point{0.0f};
    float radius = 0.0f;  // angular half-size of the part aimed at, degrees
  };
  // The creatures fought now: the wave's, or every live one of the free hunt.
  static const std::vector<sc::Ref<game::DinoBehaviourHandler>>& WaveRoster(const game::LevelInfo& level, int wave);
  const std::vector<sc::Ref<game::DinoBehaviourHandler>>& FreeHuntRoster(const game::FreeWorldHandler& hunt);
  void ChooseTarget(const sc::Vector3& eye, const sc::Vector3& forward);
  bool ChooseAim(const CreatureView& v, const sc::Vector3& eye, Aim& out) const;
  bool Walking();
  bool ReloadIfLow(const game::GenericShooter_Assault& rifle);
  bool ZoomIfHelps(const game::GenericShooter_Assault& rifle, const CreatureView& v);
  // What the cross-hair meets first: a creature of the wave, or scenery nearer than `range`.
  enum class CrossHair { Creature, Scenery, Clear };
  struct Sight {
    CrossHair kind = CrossHair::Clear;
    const game::DinoBehaviourHandler* creature = nullptr;
  };
  Sight Probe(const sc::Camera& cam, float range) const;
  // Whether a shot now is worth it: the chance it hits the creature under the cross-hair against
  // the time the wave leaves.
  bool WorthFiring(const sc::Camera& cam, const Sight& sight) const;
  void HoldFire(bool worth, const game::GenericShooter_Assault& rifle, float dt);
  bool TapButton(const char* name, const char* what);
  float Uniform();  // [0, 1)
  // The yaw still to turn, kept going one way round while the target is behind.
  float KeepTurning(float togo);

  BotContext& ctx_;
  LookDrag look_;
  CreatureWatch watch_;
  std::string doing_;
  uint64_t rng_ = 0;

  std::vector<sc::Ref<game::DinoBehaviourHandler>> freeRoster_;
  sc::Ref<game::DinoBehaviourHandler> target_;
  std::map<const game::DinoBehaviourHandler*, double> skipUntil_;
  double reactUntil_ = 0.0;    // the reaction to a new target ends then
  ViewAngles aimError_;        // in half-sizes of the part aimed at
  double errorUntil_ = 0.0;    // a new error is drawn then
  ViewAngles lastTheta_;
  bool haveTheta_ = false;
  ViewAngles omega_;           // how fast the aim point moves, degrees per second
  bool fireHeld_ = false;
  double heldFor_ = 0.0;       // seconds the fire button has been down
  double offFor_ = 0.0;        // seconds the cross-hair has been off while the button is down
  double blockedFor_ = 0.0;
  double lastButton_ = -10.0;  // the last tap on the zoom or reload button
  int wave_ = -1;
  bool atPosition_ = false;
  bool freeHunt_ = false;
  int turning_ = 0;  // the way round (1 right, -1 left) while a target is behind, else 0
};

}  // namespace autoplay
