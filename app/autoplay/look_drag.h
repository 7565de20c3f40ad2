#pragma once
// Turns the sniper view by dragging, as a player does: hold the pointer (or a finger) in the
// clear middle of the screen and move it until the view is headed where it should be. The look
// camera turns toward a target angle that a drag sets (the angle at the press plus the travel
// times the drag gain) and the view follows that target smoothly; the bot keeps its own idea of
// that target angle from the drags it has made, starting from the view at rest. When the finger
// would leave the clear part of the screen it lifts and presses again in the middle.
#include "app/autoplay/look_geometry.h"
#include "engine/core/math.h"

namespace sc {
class World;
}
namespace game {
class CameraController;
}

namespace autoplay {

class Hands;

struct LookLimits {
  float minYaw = -1e9f, maxYaw = 1e9f;
  float minPitch = -90.0f, maxPitch = 90.0f;
};

// How a look camera answers a drag now: its gain and how far it turns (at the shared target field
// of view and the screen's size).
struct LookControl {
  DragGain gain;
  LookLimits limits;
};
// The sniper look: the scheme's gain; the touch scheme has no yaw limit.
LookControl SniperLookControl(const game::CameraController& look, bool touchScheme);
// The assault look: the drag divided by `divisor` (the look sensitivity's), no yaw limit.
LookControl AssaultLookControl(const game::CameraController& look, bool touchScheme, int divisor);

class LookDrag {
 public:
  LookDrag(sc::World& world, Hands& hands) : world_(world), hands_(hands) {}

  // A new mission: the view must come to rest before the first drag.
  void Reset();
  // Call every frame the look camera can turn, with the angles shown now and the angles the
  // view should head for. `touchScheme` picks a finger or the pointer; `gain` and `limits` are
  // the control's (its sensitivity and how far it turns).
  void Drive(const ViewAngles& shown, const ViewAngles& want, bool touchScheme, const DragGain& gain,
             const LookLimits& limits);
  // Lifts the finger (the view keeps heading where the drag left it).
  void Release();

  // The view has come to rest once and the bot knows where it is headed.
  bool ready() const { return ready_; }
  // Where the view is headed.
  ViewAngles heading() const { return heading_; }

 private:
  bool Clear(sc::Vector2 p) const;
  sc::Vector2 Anchor() const;

  sc::World& world_;
  Hands& hands_;
  bool ready_ = false;
  ViewAngles heading_;
  ViewAngles lastShown_;
  int restFrames_ = 0;
  bool haveLast_ = false;
  bool dragging_ = false;
  bool relift_ = false;  // the finger reached the edge of the clear area: lift, press again
  sc::Vector2 anchor_{0.0f};
  ViewAngles anchorHeading_;
};

}  // namespace autoplay
