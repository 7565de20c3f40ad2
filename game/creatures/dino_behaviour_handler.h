#pragma once
// A hunted creature: health, behaviour state (driving the animation parameter "AnimCount"),
// movement toward its target or the player, the failures it causes, the reaction to each shot
// kind, death, flight cycle, blood at the hit point, x-ray organs and weak points.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/routine.h"
#include "engine/physics/raycast_hit.h"
#include "engine/render/material.h"
#include "game/shared/shot_kind.h"

namespace sc {
class Animator;
class Collider;
}  // namespace sc

namespace game {

class DinoBehaviourHandler : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  enum class e_DinoState : int { Idle = 0, Walk = 1, Run = 2, Eat = 3, Attack = 4, Hurt = 5, Died_N = 6 };
  enum class e_DinoBihaviour : int { RunAway = 0, AttacktoPlayer = 1, AttacktoCivilian = 2 };

  // Shot kinds, the second argument of Apply_Damage.
  static constexpr ShotKind kShotHead = ShotKind::Head;
  static constexpr ShotKind kShotBrain = ShotKind::Brain;
  static constexpr ShotKind kShotHeart = ShotKind::Heart;
  static constexpr ShotKind kShotLung = ShotKind::Lung;
  static constexpr ShotKind kShotPlain = ShotKind::Plain;
  static constexpr ShotKind kShotBulletBody = ShotKind::BulletBody;

  bool Is_FlyingDino = false;
  e_DinoState m_DinoState = e_DinoState::Idle;
  e_DinoBihaviour m_DinoBehaviour = e_DinoBihaviour::RunAway;
  bool mb_RespondinStart = false;
  sc::Ref<sc::GameObject> mg_Player;  // the player's gun object
  sc::Ref<sc::Animator> m_Animator;   // taken before the first frame
  float mf_HealthVal = 0.0f;
  std::vector<sc::Ref<sc::Collider>> m_Colliders;  // taken before the first frame
  sc::Ref<sc::GameObject> mt_TargetPos;  // run-away goal or bystander to attack
  float mf_WalkSpeed = 0.0f;
  float mf_RunSpeed = 0.0f;
  float mf_DistoAttack = 0.0f;
  bool mb_CanMove = false;
  sc::Prefab obj_HitBloodProjector;  // blood decal projector template
  sc::Prefab BloodPart;              // blood particle effect template
  sc::MaterialPtr mat_Transparancy;
  sc::MaterialPtr mat_Normal;
  sc::Ref<sc::GameObject> mg_Brain;
  sc::Ref<sc::GameObject> mg_Heart;
  sc::Ref<sc::GameObject> mg_Lungs;
  bool mb_Brain = false;
  bool mb_Heart = false;
  bool mb_Lungs = false;
  sc::Ref<sc::GameObject> mt_FlyPos;  // a flying creature's retreat point and heading
  std::vector<sc::Ref<sc::GameObject>> mg_Wkpts;

  void Start() override;
  void Update() override;

  // Subtracts _val from health during play; on death runs the death path of shot kind _shotval.
  void Apply_Damage(float _val, ShotKind _shotval);
  void Activate_BloodProjector(const sc::RaycastHit& hit);
  void Make_Idle();
  void Alert();
  void Set_TransparancyShader();
  void Set_NormalShader();
  void Set_Wkpt();
  // The flight cycle of a flying creature.
  sc::Routine Check_FlyingBehavior(float _delay);
  void Disable_Colliders();

  // Read-back for tools and tests.
  int attackCount() const { return _iAttackCount; }
  float distance() const { return Distance; }
  bool deathCounted() const { return deathCounted_; }
  sc::GameObject* bloodEffect() const { return _bloodEffect.get(); }
  sc::GameObject* bloodProjector() const { return _bloodProjector.get(); }

 private:
  void AttackToCiviliansandRunAway();
  void AttackToPlayer();
  void Show_Dead();
  void Set_Organs(bool _isActive);
  void FlyingDeath();
  void DeathTail();
  void FinalBulletHandOff();
  void WriteAnimState();

  float Yval = 0.0f;
  sc::Vector3 _relativepos{0.0f};
  float Distance = 0.0f;
  sc::Ref<sc::GameObject> _bloodEffect;
  sc::Ref<sc::GameObject> _bloodProjector;
  int _iAttackCount = 0;

  bool deathCounted_ = false;  // the death tail ran: the kill is counted once
  bool handedOff_ = false;     // the final bullet was launched for this creature
  bool flightEnded_ = false;   // the flying-death steps ended the flight cycle
};

}  // namespace game
