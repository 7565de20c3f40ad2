/*
 * Walks the player's rig to the next wave position in small repeated steps. MovetoNextWavePos
 * prepares the camera and gun and then schedules MovetoPos, which moves the rig until it measures
 * itself at the goal and then cancels its own schedule. While steps are taken the look camera is
 * off and the body is on autopilot; arrival reverses both. walking_ mirrors whether the schedule
 * exists and must change together with it.
 */
#include "game/weapons/assault_movement.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "game/hud/fade_in_out.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/hud/page_anim_handler.h"
#include "game/mission/game_manager.h"
#include "game/profile/static_variables.h"
#include "game/weapons/camera_controlles_assaults.h"
#include "game/weapons/generic_shooter_assault.h"
#include "game/weapons/playercontroller.h"

namespace game {

SC_DEFINE_METHODS(AssaultMovement, sc::Component, SC_METHOD(AssaultMovement, MovetoNextWavePos),
                  SC_METHOD(AssaultMovement, MovetoPos), SC_METHOD(AssaultMovement, Take_Rotation),
                  SC_METHOD(AssaultMovement, Retry));

namespace {

constexpr float kTopSpeed = 4.0f;      // units per second
constexpr float kAcceleration = 0.5f;  // units per second per second
constexpr float kStepDelay = 0.1f;
constexpr float kStepPeriod = 0.0001f;  // shorter than any frame: one step per frame
constexpr float kFadeDelay = 0.1f;
constexpr float kHudBackDelay = 0.25f;
// Arrival: the last step lands on the goal; read back through the rig's parent it may be off by
// rounding, so "there" is anything closer than this.
constexpr float kArrived = 1e-4f;

// The rig's camera object: child 0 of child 0.
sc::GameObject* CameraObjectOf(sc::GameObject* rig) {
  // Both levels are checked before indexing, so a rig built without a body or a camera gives null,
  // which SetLookEnabled accepts.
  if (!rig || rig->transform().childCount() == 0) return nullptr;
  sc::Transform* body = rig->transform().children()[0];
  if (body->childCount() == 0) return nullptr;
  return &body->children()[0]->gameObject();
}

void SetLookEnabled(sc::GameObject* cam, bool on) {
  if (!cam) return;
  if (auto* look = cam->GetComponent<CameraControllesAssaults>()) look->SetEnabled(on);
}

// The two flags are kept opposite: the body is either on autopilot or enabled for the player.
// Inactive children are searched too.
void SetAutoMove(sc::GameObject* rig, bool walking) {
  if (!rig) return;
  if (auto* body = rig->GetComponentInChildren<playercontroller>(true)) {
    body->mb_AutoMove = walking;
    body->isenabled = !walking;
  }
}

}  // namespace

void AssaultMovement::Awake() { _instance = this; }

void AssaultMovement::Update() {
  if (sc::Input::GetKeyDown(sc::KeyCode::H) && !walking_) StartWalk();
}

void AssaultMovement::StartWalk() {
  // Cancelling first leaves one schedule when a walk is started during another; two would move the
  // rig twice as fast. MovetoNextWavePos relies on this, as it does not check walking_.
  CancelInvoke("MovetoPos");
  InvokeRepeating("MovetoPos", kStepDelay, kStepPeriod);
  walking_ = true;
}

void AssaultMovement::MovetoNextWavePos() {
  Take_Rotation();
  // The selection counts from 1, so gun 1 is index 0; a value outside the list leaves the guns
  // alone.
  const int selected = StaticVariables::mi_Selected_Assault;
  if (GameManager* gm = GameManager::_instance.get(); gm && selected >= 1 &&
                                                       selected <= static_cast<int>(gm->mg_AssaultGuns.size()))
    if (sc::GameObject* gun = gm->mg_AssaultGuns[static_cast<size_t>(selected - 1)].get())
      if (auto* rifle = gun->GetComponent<GenericShooter_Assault>(); rifle && rifle->Is_ZoomMode)
        rifle->Is_ZoomMode = false;
  StartWalk();
}

void AssaultMovement::Take_Rotation() {
  if (mt_MovetoPos) {
    const sc::Vector3 toward = mt_MovetoPos->transform().position() - transform().position();
    // A zero vector has no direction to look in, so the previous rotation is kept when the rig
    // already stands on the position.
    if (sc::math::Magnitude(toward) > 0.0f) _rotation = sc::math::LookRotation(toward);
  }
  _cam = CameraObjectOf(mg_CurrentPlayer.get());
}

void AssaultMovement::MovetoPos() {
  const GameManager* gm = GameManager::_instance.get();
  if (!gm || !gm->InGamePlay()) return;  // a pause holds the walk where it stands
  sc::GameObject* rig = mg_CurrentPlayer.get();
  sc::GameObject* target = mt_MovetoPos.get();
  if (!rig || !target) return;
  // A walk started with key H skips Take_Rotation, so the camera may still be unset here.
  if (!_cam) _cam = CameraObjectOf(rig);

  sc::Transform& at = rig->transform();
  const sc::Vector3 goal = target->transform().position();
  _dist = sc::math::Distance(at.position(), goal);
  // The distance is measured before the step, so arrival is handled on the call after the one that
  // landed on the goal. The early return keeps the lines at the end from switching autopilot back
  // on.
  if (_dist <= kArrived) {
    mb_Reached = true;
    CancelInvoke("MovetoPos");
    walking_ = false;
    sc::Log::Debug("Reached TargetPos");
    if (FadeInOut* fade = FadeInOut::_instance.get()) fade->StartCoroutine(fade->Call_Fade(kFadeDelay));
    if (InGameUIHandler* hud = InGameUIHandler::_instance.get(); hud && hud->mg_PlayArea)
      hud->mg_PlayArea->Invoke("Call_TweenIn", kHudBackDelay);
    SetAutoMove(rig, false);
    SetLookEnabled(_cam.get(), true);
    return;
  }
  // At 0.5 per second, 4 is reached after 8 seconds of walking. The test comes before the
  // addition, so the speed may end a fraction of a frame's gain above 4.
  if (_speed < kTopSpeed) _speed += kAcceleration * sc::Time::deltaTime;
  at.SetRotation(target->transform().rotation());
  if (_cam) _cam->transform().SetLocalEulerAngles(sc::Vector3(0.0f));
  // At speed 4 and a frame of 0.02 s the step is 0.08: from 0.05 away the rig is put on the goal,
  // from 0.5 away it moves 0.08 closer.
  const float step = _speed * sc::Time::deltaTime;
  // The last step lands on the goal itself, so the next one measures exactly 0.
  at.SetPosition(_dist <= step ? goal : sc::math::MoveTowards(at.position(), goal, step));
  SetAutoMove(rig, true);
  SetLookEnabled(_cam.get(), false);
}

void AssaultMovement::Retry() { InGameUIHandler::LoadMenu(); }

}  // namespace game
