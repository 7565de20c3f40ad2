#include "app/autoplay/look_drag.h"

#include <cmath>

#include "app/autoplay/hands.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/ui/ui_system.h"
#include "game/weapons/camera_controller.h"

namespace autoplay {
namespace {

constexpr float kRestDegreesPerFrame = 0.002f;
constexpr int kRestFrames = 6;
constexpr float kDeadBand = 0.003f;  // degrees
// The part of the screen a drag stays in (fractions of width and height): left of the zoom
// slider and the fire button, clear of the top and bottom rows.
constexpr float kLeft = 0.12f, kRight = 0.68f, kBottom = 0.22f, kTop = 0.8f;

}  // namespace

LookControl SniperLookControl(const game::CameraController& look, bool touchScheme) {
  const float T = game::CameraController::_targetFieldOfView;
  LookControl c{GainFor(touchScheme, T, sc::Screen::width, sc::Screen::height), {}};
  if (touchScheme) {
    c.limits.minPitch = look._minYAngle + T / 40.0f;
    c.limits.maxPitch = look._maxYAngle + T / 20.0f;
  } else {
    const float k = T / 80.0f;
    c.limits = {look._minXAngle + k, look._maxXAngle + k, look._minYAngle + k, look._maxYAngle + k};
  }
  return c;
}

LookControl AssaultLookControl(const game::CameraController& look, bool touchScheme, int divisor) {
  const float T = game::CameraController::_targetFieldOfView;
  LookControl c{AssaultGainFor(T, divisor, sc::Screen::width, sc::Screen::height), {}};
  const float k = T / static_cast<float>(divisor > 0 ? divisor : 80);
  c.limits.minPitch = look._minYAngle + (touchScheme ? T / 40.0f : k);
  c.limits.maxPitch = look._maxYAngle + (touchScheme ? T / 20.0f : k);
  return c;
}

void LookDrag::Reset() {
  Release();
  ready_ = false;
  haveLast_ = false;
  restFrames_ = 0;
  relift_ = false;
}

sc::Vector2 LookDrag::Anchor() const {
  return {0.5f * (kLeft + kRight) * static_cast<float>(sc::Screen::width), 0.5f * static_cast<float>(sc::Screen::height)};
}

bool LookDrag::Clear(sc::Vector2 p) const {
  const float w = static_cast<float>(sc::Screen::width), h = static_cast<float>(sc::Screen::height);
  if (p.x < kLeft * w || p.x > kRight * w || p.y < kBottom * h || p.y > kTop * h) return false;
  return world_.Service<sc::UiSystem>().Raycast(p) == nullptr;
}

void LookDrag::Release() {
  if (dragging_) hands_.EndLook();
  dragging_ = false;
}

void LookDrag::Drive(const ViewAngles& shown, const ViewAngles& want, bool touchScheme, const DragGain& gain,
                     const LookLimits& limits) {
  if (!ready_) {
    // The view is at rest when it stops moving: then it shows where it is headed.
    if (haveLast_ && std::fabs(shown.yaw - lastShown_.yaw) < kRestDegreesPerFrame &&
        std::fabs(shown.pitch - lastShown_.pitch) < kRestDegreesPerFrame)
      ++restFrames_;
    else
      restFrames_ = 0;
    lastShown_ = shown;
    haveLast_ = true;
    if (restFrames_ < kRestFrames) return;
    ready_ = true;
    heading_ = shown;
  }
  if (relift_) {
    Release();
    relift_ = false;
    return;
  }
  const ViewAngles target{sc::math::Clamp(want.yaw, limits.minYaw, limits.maxYaw),
                          sc::math::Clamp(want.pitch, limits.minPitch, limits.maxPitch)};
  if (!dragging_) {
    if (std::fabs(target.yaw - heading_.yaw) < kDeadBand && std::fabs(target.pitch - heading_.pitch) < kDeadBand) return;
    anchor_ = Anchor();
    if (!Clear(anchor_)) return;  // a fade or a popup covers the middle of the screen
    hands_.BeginLook(anchor_, touchScheme);
    anchorHeading_ = heading_;
    dragging_ = true;
    return;  // the press frame anchors the drag; it moves from the next frame
  }
  sc::Vector2 p{anchor_.x + (target.yaw - anchorHeading_.yaw) / gain.yawPerPixel,
                anchor_.y + (target.pitch - anchorHeading_.pitch) / gain.pitchPerPixel};
  if (!Clear(p)) {
    // Go as far as the clear area allows along the way, then lift and press again.
    sc::Vector2 from = hands_.lookPosition();
    float lo = 0.0f, hi = 1.0f;
    for (int i = 0; i < 12; ++i) {
      const float mid = 0.5f * (lo + hi);
      (Clear(from + (p - from) * mid) ? lo : hi) = mid;
    }
    p = from + (p - from) * lo;
    relift_ = true;
  }
  if (p != hands_.lookPosition()) hands_.MoveLook(p);
  heading_ = {sc::math::Clamp(anchorHeading_.yaw + (p.x - anchor_.x) * gain.yawPerPixel, limits.minYaw, limits.maxYaw),
              sc::math::Clamp(anchorHeading_.pitch + (p.y - anchor_.y) * gain.pitchPerPixel, limits.minPitch,
                              limits.maxPitch)};
}

}  // namespace autoplay
