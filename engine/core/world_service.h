#pragma once
// A service the world steps each frame (physics, tweens, animation, audio, rendering).
// Services are created on first use through World::Service<T>() and live as long as the world.
namespace sc {

class World;

class WorldService {
 public:
  virtual ~WorldService() = default;
  // Step 2: after the FixedUpdates of one fixed step (physics, trigger callbacks).
  virtual void FixedStep(float /*fixedDt*/) {}
  // Step 3: after the pending Starts, before any Update (user-interface events).
  virtual void PreUpdate() {}
  // Step 4: after delayed calls and routines (tweens).
  virtual void AfterRoutines() {}
  // Step 5: animation evaluated into the bones.
  virtual void Animate() {}
  // Step 7, before drawing and headless too: state that depends on the view (level of detail).
  virtual void BeforeRender() {}
  // Step 7: drawing; skipped headless.
  virtual void Render() {}
  // Step 8, after destroys: per-frame cleanup.
  virtual void EndOfFrame() {}
};

}  // namespace sc
