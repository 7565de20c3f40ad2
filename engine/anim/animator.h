#pragma once
// Plays an AnimatorController on the bones under its object. The AnimationSystem evaluates it
// once per frame after Update (and routines) and before LateUpdate, on scaled frame time, so a
// bone change made in LateUpdate adds to the freshly written pose and never accumulates.
//
// Every bone any of the controller's clips animates is rewritten each frame: from the playing
// clip where it has a track, otherwise from the bind pose captured when the animator first bound
// its bones (at its first evaluation). Switched off, the animator is not evaluated: the pose,
// the state and its time hold, and switching it on resumes where it stood.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/anim/animator_state_info.h"
#include "engine/anim/bone_pose.h"
#include "engine/anim/bone_rig.h"
#include "engine/core/component.h"

namespace sc {

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(ControllerPtr controller) { SetController(std::move(controller)); }

  // Starts the controller's default state with its parameter defaults; bones bind at the next
  // evaluation (the previously bound bones go back to their bind pose first).
  void SetController(ControllerPtr controller);
  const ControllerPtr& controller() const { return controller_; }

  // Parameters. An unknown name or a mismatched type is logged once per name and ignored; the
  // getters then return 0 / false.
  void SetFloat(std::string_view name, float value);
  // Moves toward value by critically damped smoothing over dampTime seconds, stepped by dt.
  void SetFloat(std::string_view name, float value, float dampTime, float deltaTime);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool HasParameter(std::string_view name) const;

  // Playback speed multiplier of every state and blend.
  float speed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }

  // Layer 0 only; other layers report no state.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;
  // Blend progress in [0, 1] while in transition, else 0.
  float transitionProgress() const;

  // Jumps to a state at a normalised time, ending any blend. Unknown names are logged.
  bool Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
  // Blends from the pose now to the state over `seconds` of animator time.
  bool CrossFade(std::string_view stateName, float seconds, int layer = -1, float normalizedTime = 0.0f);
  // Puts the bones back to their bind pose, resolves the paths again at the next evaluation and
  // restarts the default state; parameter values are kept.
  void Rebind();

  // One evaluation step: advance time by dt × speed, take transitions, write the pose. The
  // AnimationSystem calls it every frame with Time::deltaTime.
  void Evaluate(float dt);

  void Awake() override;

 private:
  struct Playback {
    int state = -1;
    double time = 0.0;  // normalised
    double previous = 0.0;
  };
  union ParamValue {
    float f;
    int i;
    bool b;
  };

  int Param(std::string_view name, AnimatorParameterType type) const;
  void ResetParameters();
  void Bind();
  void Advance(Playback& p, float dt) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool ExitReached(const AnimatorTransition& t) const;
  const AnimatorTransition* FindTransition() const;
  void Begin(int state, float normalizedTime, float duration);
  void Take(const AnimatorTransition& t);
  void SampleState(const Playback& p, Pose& pose) const;
  AnimatorStateInfo Info(const Playback& p) const;

  // What every evaluation reads comes first, together.
  ControllerPtr controller_;
  Playback current_, next_;
  bool inTransition_ = false;
  bool fromSnapshot_ = false;  // blending from a frozen pose (an interrupted blend)
  float blendTime_ = 0.0f, blendDuration_ = 0.0f;
  float speed_ = 1.0f;
  uint64_t boundRevision_ = 0;
  std::vector<ParamValue> params_;
  BoundBones bones_;
  Pose output_;  // the pose last written

  Pose blendTarget_;  // the state being blended into
  Pose scratch_;      // the frozen source of an interrupted blend
  std::vector<float> dampVelocity_;
  mutable std::vector<std::string> reported_;  // names already logged
};

}  // namespace sc
