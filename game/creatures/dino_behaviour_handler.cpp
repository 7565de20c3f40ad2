/*
 * Runs one hunted creature from its first frame to its removal. Update sends m_DinoState to the
 * animator and then moves a walking creature toward the player or its goal; a flying one is driven
 * by the Check_FlyingBehavior coroutine instead. Hits enter through Apply_Damage, which lowers the
 * health and, at zero, shows the death for the shot kind and ends in DeathTail, where the kill is
 * counted and the removal scheduled. Three flags keep this in order: deathCounted_ closes the
 * creature to further hits, handedOff_ leaves the last kill to the final bullet, and flightEnded_
 * stops the flight cycle.
 */
#include "game/creatures/dino_behaviour_handler.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/minimap_marker.h"
#include "engine/platform/waypoint_path_mover.h"
#include "engine/render/camera.h"
#include "engine/render/color_tint_effect.h"
#include "engine/render/screen_bleed_effect.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/creatures/creature_steering.h"
#include "game/flow/sound_manager.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/free_world_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/mission/level_manager.h"
#include "game/profile/static_variables.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/raycastfire.h"

namespace game {

SC_DEFINE_METHODS(DinoBehaviourHandler, sc::Component, SC_METHOD(DinoBehaviourHandler, Make_Idle), SC_METHOD(DinoBehaviourHandler, Alert),
                  SC_METHOD(DinoBehaviourHandler, Set_TransparancyShader),
                  SC_METHOD(DinoBehaviourHandler, Set_NormalShader), SC_METHOD(DinoBehaviourHandler, Set_Wkpt),
                  SC_METHOD(DinoBehaviourHandler, Check_FlyingBehavior),
                  SC_METHOD(DinoBehaviourHandler, Disable_Colliders));

namespace {

using SV = StaticVariables;

constexpr const char* kAnimCount = "AnimCount";

template <class Effect>
void SetCameraEffect(bool on) {
  if (sc::Camera* cam = sc::Camera::main())
    if (auto* effect = cam->GetComponent<Effect>()) effect->SetEnabled(on);
}

void ShowShotName(const char* name) {
  if (InGameUIHandler* hud = InGameUIHandler::_instance.get()) hud->Show_ShotName(name);
}

void PlayDeathSound() {
  if (Sound_Manager* sm = Sound_Manager::_instance.get(); sm && sm->Sound_DinoDie) sm->Sound_DinoDie->Play();
}

// The rotation after one frame's turn from `from` toward the look rotation along direction.
inline sc::Quaternion TurnedToward(const sc::Quaternion& from, const sc::Vector3& direction) {
  // The goal comes back unnormalised with its length in norm, and TurnToward needs both. At 0.02 s
  // a frame the factor is 0.04, so each frame closes about 4% of the remaining turn; from 0.5 s
  // upward it clamps to 1 and the turn completes at once.
  float norm;
  const sc::Quaternion goal = steering::LookAlongScaled(direction, norm);
  return steering::TurnToward(from, goal, norm, 2.0f * sc::Time::deltaTime);
}

LevelInfo* CurrentLevel() {
  GameManager* gm = GameManager::_instance.get();
  return gm ? gm->scr_LevelInfo.get() : nullptr;
}

}  // namespace

void DinoBehaviourHandler::Start() {
  m_Animator = GetComponent<sc::Animator>();
  m_Colliders.clear();
  for (sc::Collider* c : GetComponentsInChildren<sc::Collider>(false)) m_Colliders.emplace_back(c);
  if (Is_FlyingDino) return;

  if (mb_RespondinStart) {
    m_DinoState = e_DinoState::Walk;
    mb_CanMove = true;
  } else if (m_DinoState == e_DinoState::Walk || m_DinoState == e_DinoState::Run) {
    mb_CanMove = true;
  }
  Yval = transform().position().y;

  if (SV::_iSelectedMode != HuntMode::FreeWorld) {
    // On x-ray and weak-point levels only the organs and weak points (off at this moment, so not
    // in the list) are hittable.
    if (LevelInfo* level = CurrentLevel(); level && (level->SniperInfo.mb_XRayMode || level->SniperInfo.mb_WeakpointDino))
      for (auto& c : m_Colliders)
        if (c) c->SetEnabled(false);
  }
}

// The enum's numbers are what the animator receives, for example 6 for Died_N, so renumbering
// e_DinoState changes which animation plays.
void DinoBehaviourHandler::WriteAnimState() {
  if (sc::Animator* anim = m_Animator.get()) anim->SetInteger(kAnimCount, static_cast<int>(m_DinoState));
}

// The state is written before the movement, so a change made by the movement reaches the animator
// one frame later. Zero health stops movement even before the death is counted, which holds a
// creature still while the final bullet is under way.
void DinoBehaviourHandler::Update() {
  WriteAnimState();
  if (Is_FlyingDino || !mb_CanMove || mf_HealthVal <= 0.0f) return;
  if (m_DinoBehaviour == e_DinoBihaviour::AttacktoPlayer)
    AttackToPlayer();
  else if (mt_TargetPos)
    AttackToCiviliansandRunAway();
}

// Turns toward the player's real position but walks to the point at height Yval, so the creature
// stays on its level. The distance tested includes height: with the gun 1.5 above Yval it cannot
// drop below 1.5 there, and a smaller mf_DistoAttack would never start the attack.
void DinoBehaviourHandler::AttackToPlayer() {
  sc::GameObject* player = mg_Player.get();
  if (!player) return;
  sc::Transform& t = transform();
  const sc::Vector3 playerPos = player->transform().position();
  const sc::Vector3 here = t.position();
  const sc::Quaternion facing = t.rotation();
  _relativepos = playerPos - here;
  const sc::Quaternion turned = TurnedToward(facing, _relativepos);
  const sc::Vector3 ground(playerPos.x, Yval, playerPos.z);
  const sc::Vector3 pos = steering::MoveTowards(here, ground, mf_RunSpeed * sc::Time::deltaTime);
  t.SetPositionAndRotation(pos, turned);
  Distance = steering::Distance(pos, playerPos);
  if (Distance > mf_DistoAttack) return;

  m_DinoState = e_DinoState::Attack;
  mb_CanMove = false;
  if (InGameUIHandler* hud = InGameUIHandler::_instance.get()) hud->Show_Scratch();
  SetCameraEffect<sc::ColorTintEffect>(true);
  if (GameManager* gm = GameManager::_instance.get()) gm->Invoke("Call_LF", 1.0f);
  if (Sound_Manager* sm = Sound_Manager::_instance.get(); sm && sm->Sound_DinoAttack) sm->Sound_DinoAttack->Play();
}

// Update has checked mt_TargetPos before the call. Unlike AttackToPlayer, this goes straight to
// the goal on all three axes, height included.
void DinoBehaviourHandler::AttackToCiviliansandRunAway() {
  sc::Transform& t = transform();
  const sc::Vector3 goal = mt_TargetPos->transform().position();
  const sc::Vector3 here = t.position();
  const sc::Quaternion facing = t.rotation();
  _relativepos = goal - here;
  const sc::Quaternion turned = TurnedToward(facing, _relativepos);
  const float speed = mb_RespondinStart ? mf_RunSpeed : mf_WalkSpeed;
  const sc::Vector3 pos = steering::MoveTowards(here, goal, speed * sc::Time::deltaTime);
  t.SetPositionAndRotation(pos, turned);
  Distance = steering::Distance(pos, goal);
  if (Distance > 0.5f) return;

  if (m_DinoBehaviour == e_DinoBihaviour::AttacktoCivilian) {
    sc::Log::Debug("----------------------- Attack");
    // HealthChecker looks for this state: from now on the creature's parts inside its trigger can
    // drain the bar.
    m_DinoState = e_DinoState::Attack;
    if (Sound_Manager* sm = Sound_Manager::_instance.get(); sm && sm->Sound_DinoAttack) {
      sm->Sound_DinoAttack->SetLoop(true);
      sm->Sound_DinoAttack->Play();
    }
  } else {
    m_DinoState = e_DinoState::Idle;
    GameManager* gm = GameManager::_instance.get();
    // Once the mission has failed, a later arrival neither fails it again nor replaces the reason
    // on show.
    if (gm && gm->m_GameState != GameState::LF) {
      gm->Call_LF();
      if (InGameUIHandler* hud = InGameUIHandler::_instance.get(); hud && hud->Text_LFReason)
        hud->Text_LFReason->text = "Level Failed,Due to Target RanAway...";
    }
  }
  mb_CanMove = false;
}

void DinoBehaviourHandler::Apply_Damage(float _val, ShotKind _shotval) {
  GameManager* gm = GameManager::_instance.get();
  if (!gm || gm->m_GameState != GameState::GamePlay) return;
  // A death is shown and counted once, however many hits arrive before the colliders go off.
  if (deathCounted_) return;
  // The final bullet is already on its way; only its own hit finishes the creature.
  if (handedOff_ && _shotval == kShotPlain) return;

  // With 100 health, a hit of 60 leaves 40 and returns; a second one gives -20, which is set to 0
  // and goes on to the death path. Health already at 0 skips the subtraction, so the final
  // bullet's hit kills whatever its _val.
  if (mf_HealthVal > 0.0f) {
    mf_HealthVal -= _val;
    if (mf_HealthVal > 0.0f) return;
  }
  mf_HealthVal = 0.0f;

  switch (_shotval) {
    case kShotHead:
      m_DinoState = e_DinoState::Died_N;
      WriteAnimState();
      ShowShotName("Head Shot");
      if (Is_FlyingDino) FlyingDeath();
      break;
    case kShotBrain:
      m_DinoState = e_DinoState::Died_N;
      ShowShotName("Brain Shot");
      PlayDeathSound();
      break;
    case kShotHeart:
      m_DinoState = e_DinoState::Died_N;
      // Make_Idle may have switched the animator off, and a disabled one would not play the death.
      if (m_Animator) m_Animator->SetEnabled(true);
      WriteAnimState();
      ShowShotName("Heart Shot");
      PlayDeathSound();
      break;
    case kShotLung:
      m_DinoState = e_DinoState::Died_N;
      ShowShotName("Lung Shot");
      PlayDeathSound();
      break;
    case kShotPlain:
      // The last creature on the roster does not die from a plain shot. Returning skips DeathTail,
      // so deathCounted_ stays false and the final bullet's hit can still get through.
      if (LevelInfo* level = CurrentLevel(); level && level->SniperInfo.mlist_Dinos.size() == 1) {
        FinalBulletHandOff();
        return;
      }
      Show_Dead();
      break;
    case kShotBulletBody:
      Show_Dead();
      break;
    default:
      break;
  }
  DeathTail();
}

// Health is already 0 here, so Update no longer moves the creature and the flight cycle ends at
// its next check, while Make_Idle freezes the pose until the bullet lands.
void DinoBehaviourHandler::FinalBulletHandOff() {
  handedOff_ = true;
  if (raycastfire* ray = raycastfire::_instance.get()) ray->Call_FinalBullet();
  Make_Idle();
  sc::Log::Debug("----- Last Dino :::: Helath ::::: {}", mf_HealthVal);
}

void DinoBehaviourHandler::DeathTail() {
  deathCounted_ = true;
  // Head and body deaths end the flight in their own order; every other kill ends it here.
  if (Is_FlyingDino && !flightEnded_) FlyingDeath();
  Invoke("Disable_Colliders", 0.0f);
  if (SV::_iSelectedMode == HuntMode::FreeWorld) {
    if (FreeWorldHandler* fw = FreeWorldHandler::_instance.get()) {
      // Called while this creature is still listed; Check_LevelTargets and the roster below keep
      // the same order. Swapping them would let the checks see a list one shorter.
      fw->Check_Targets();
      auto& list = fw->mlist_InsDinos;
      sc::GameObject* self = &gameObject();
      list.erase(std::remove_if(list.begin(), list.end(), [self](const sc::Ref<sc::GameObject>& g) { return g.get() == self; }),
                 list.end());
    }
  } else {
    LevelManager* lm = LevelManager::_instance.get();
    const bool testLevel = lm && lm->Is_Test;
    if (SV::mi_Selected_Sniper == 1 && !testLevel && genericShooter::myScript) genericShooter::myScript->_bShowZoom = false;
    if (LevelInfo* level = CurrentLevel()) {
      level->Check_LevelTargets();
      auto& roster = level->SniperInfo.mlist_Dinos;
      roster.erase(std::remove_if(roster.begin(), roster.end(),
                                  [this](const sc::Ref<DinoBehaviourHandler>& d) { return d.get() == this; }),
                   roster.end());
    }
  }
  // The body stays for 3.5 s so that the death can play out, while the list of creatures drops it
  // at once.
  world().Destroy(&gameObject(), 3.5f);
  if (auto* marker = GetComponentInChildren<sc::MiniMapMarker>(true)) marker->Retire();
}

// The flight is ended first, since its cycle also writes m_DinoState; Died_N must be the last
// value set.
void DinoBehaviourHandler::Show_Dead() {
  sc::Log::Debug("---- Body Shot");
  if (Is_FlyingDino) FlyingDeath();
  m_DinoState = e_DinoState::Died_N;
  ShowShotName("Body Shot");
  PlayDeathSound();
}

// Ends what could still move the body: path mover, tweens and flight coroutine. The bleed effect
// is cleared here because a stopped coroutine no longer reaches its own clearing step. A
// Rigidbody, added only if there is none, hands the body to physics.
void DinoBehaviourHandler::FlyingDeath() {
  auto* mover = GetComponentInChildren<sc::WaypointPathMover>(true);
  if (mover) mover->Stop();
  if (sc::Tween::HasRunning(&gameObject())) sc::Tween::StopAll(&gameObject());
  if (mover) mover->SetEnabled(false);
  SetCameraEffect<sc::ScreenBleedEffect>(false);
  flightEnded_ = true;
  StopCoroutine("Check_FlyingBehavior");
  if (!GetComponent<sc::Rigidbody>()) gameObject().AddComponent<sc::Rigidbody>();
}

// Each round is a wait, a strike, 3 s of retreat and 3 s of return. Only the first wait is the
// caller's; later ones last 1 s, so strikes are 7 s apart. With _delay 2 they fall at 2, 9 and 16
// s, and the third fails the mission. Health and flightEnded_ are tested after each wait because a
// hit can land in between.
sc::Routine DinoBehaviourHandler::Check_FlyingBehavior(float _delay) {
  sc::GameObject* self = &gameObject();
  for (;;) {
    if (mf_HealthVal <= 0.0f || flightEnded_) co_return;
    // The ping-pong move from the round before has no end of its own, so it is stopped before the
    // next attack.
    if (sc::Tween::HasRunning(self)) sc::Tween::StopAll(self);
    m_DinoState = e_DinoState::Attack;
    ++_iAttackCount;
    co_await sc::Wait(_delay);
    // Health 0 with the flight still on: the final bullet is on its way, so no strike.
    if (flightEnded_ || mf_HealthVal <= 0.0f) co_return;

    SetCameraEffect<sc::ScreenBleedEffect>(true);
    if (_iAttackCount >= 3)
      if (GameManager* gm = GameManager::_instance.get()) gm->Call_LF();
    if (sc::GameObject* fly = mt_FlyPos.get()) {
      // 3 s out and 3 s back match the two waits below: the creature is at mt_FlyPos after the
      // first and back where it struck after the second.
      sc::Tween::MoveTo(self, fly->transform().position(),
                        {.time = 3.0f, .ease = sc::EaseType::Linear, .loop = sc::LoopType::PingPong});
      sc::Tween::RotateTo(self, fly->transform().eulerAngles(), {.time = 1.0f, .ease = sc::EaseType::Linear});
    }
    m_DinoState = e_DinoState::Idle;
    co_await sc::Wait(3.0f);
    if (flightEnded_ || mf_HealthVal <= 0.0f) co_return;

    SetCameraEffect<sc::ScreenBleedEffect>(false);
    if (sc::GameObject* fly = mt_FlyPos.get()) {
      const sc::Vector3 e = fly->transform().eulerAngles();
      sc::Tween::RotateTo(self, sc::Vector3(e.x, -300.0f, e.z), {.time = 1.0f, .ease = sc::EaseType::Linear});
    }
    co_await sc::Wait(3.0f);
    _delay = 1.0f;
  }
}

// The projector stands 7 units along the creature's right from the blood, is parented to the part
// hit so that it moves with it, and is then aimed at the hit point. Without a blood effect the hit
// point is the base.
void DinoBehaviourHandler::Activate_BloodProjector(const sc::RaycastHit& hit) {
  if (BloodPart)
    _bloodEffect = sc::Instantiate(BloodPart, hit.point, sc::math::FromToRotation(sc::math::kUp, hit.normal));
  if (obj_HitBloodProjector) {
    sc::GameObject* projector = sc::Instantiate(obj_HitBloodProjector, hit.point, sc::math::kIdentity);
    _bloodProjector = projector;
    if (projector) {
      const sc::Vector3 base = _bloodEffect ? _bloodEffect->transform().position() : hit.point;
      projector->transform().SetPosition(base + 7.0f * transform().right());
      if (hit.transform) projector->transform().SetParent(hit.transform, true);
      projector->transform().LookAt(hit.point);
    }
  }
  if (Sound_Manager* sm = Sound_Manager::_instance.get(); sm && sm->Sound_BloodSplit) sm->Sound_BloodSplit->Play();
}

void DinoBehaviourHandler::Make_Idle() {
  if (m_Animator) m_Animator->SetEnabled(false);
  mb_CanMove = false;
}

void DinoBehaviourHandler::Alert() {
  // The first level of each campaign mode stays calm; the free hunt has no levels.
  if (IsCampaignMode(SV::_iSelectedMode) && SV::CurrentLevel() == 1) return;
  if (mf_HealthVal <= 0.0f) return;  // a dead or dying body does not get up and run
  mb_CanMove = true;
  m_DinoState = e_DinoState::Run;
  Yval = transform().position().y;
}

void DinoBehaviourHandler::Set_TransparancyShader() {
  if (transform().childCount() > 1)
    if (auto* skin = transform().GetChild(1)->gameObject().GetComponent<sc::SkinnedMeshRenderer>())
      skin->SetSharedMaterial(mat_Transparancy);
  Set_Organs(true);
}

void DinoBehaviourHandler::Set_NormalShader() {
  if (transform().childCount() > 1)
    if (auto* skin = transform().GetChild(1)->gameObject().GetComponent<sc::SkinnedMeshRenderer>())
      skin->SetSharedMaterial(mat_Normal);
  Set_Organs(false);
}

// Switches one organ at most: the flags are tested in the order brain, heart, lungs, so with brain
// and heart both set only the brain is switched.
void DinoBehaviourHandler::Set_Organs(bool _isActive) {
  sc::GameObject* organ = mb_Brain ? mg_Brain.get() : mb_Heart ? mg_Heart.get() : mb_Lungs ? mg_Lungs.get() : nullptr;
  if (organ) organ->SetActive(_isActive);
}

// All are switched off first, so a repeated call leaves at most one active. An empty list has to
// return early, as there is no index to pick.
void DinoBehaviourHandler::Set_Wkpt() {
  if (mg_Wkpts.empty()) return;
  for (auto& w : mg_Wkpts)
    if (w) w->SetActive(false);
  const int pick = sc::Random::Range(0, static_cast<int>(mg_Wkpts.size()));
  if (mg_Wkpts[pick]) mg_Wkpts[pick]->SetActive(true);
}

void DinoBehaviourHandler::Disable_Colliders() {
  for (auto& c : m_Colliders)
    if (c) c->SetEnabled(false);
}

}  // namespace game
