#pragma once
// Angles of the view as the bot reasons about them: yaw and pitch in degrees in the frame of the
// look camera's parent (the rifle rig), yaw positive to the right, pitch positive up; and the drag
// gain of each look camera and control scheme (degrees per pixel of finger or pointer travel).
#include "engine/core/math.h"

namespace sc {
class Transform;
}

namespace autoplay {

struct ViewAngles {
  float yaw = 0.0f;
  float pitch = 0.0f;
};

// Into (-180, 180].
float Wrap180(float degrees);

// The aim point's angular speed (degrees per second), smoothed: `omega` moved a fifth of the way
// toward the speed from `last` to `now` over dt seconds.
ViewAngles SmoothedAngularSpeed(ViewAngles omega, ViewAngles last, ViewAngles now, float dt);

// The angles that point the look camera from `eye` at `point`.
ViewAngles AnglesToward(const sc::Transform& lookCamera, const sc::Vector3& eye, const sc::Vector3& point);
// The angles the look camera shows now (from its local rotation).
ViewAngles ShownAngles(const sc::Transform& lookCamera);
// The angular half-size of a sphere of `radius` seen from `distance`, in degrees.
float AngularRadius(float radius, float distance);

struct DragGain {
  float yawPerPixel = 0.0f;
  float pitchPerPixel = 0.0f;
};

// Touch: a drag across the screen's width turns 180 degrees at a target field of view of 60;
// pointer: the same drag turns 135 degrees.
DragGain GainFor(bool touchScheme, float targetFieldOfView, int screenWidth, int screenHeight);
// The assault look, either scheme: the drag is divided by the sensitivity's divisor instead (80,
// the default, turns 135 degrees across the width at a target field of view of 60).
DragGain AssaultGainFor(float targetFieldOfView, int divisor, int screenWidth, int screenHeight);

}  // namespace autoplay
