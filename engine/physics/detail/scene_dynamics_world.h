#pragma once
// Bullet's dynamics world, trimmed to how the scene uses it: colliders are kept asleep and their
// boxes are updated when they move (PhysicsScene::Sync), and the only rigid bodies in Bullet are
// dynamic ones. The per-step passes over every collision object then reduce to the dynamic
// bodies, and a step without any dynamic body needs only its contacts.
#include <btBulletDynamicsCommon.h>

namespace sc::detail {

class SceneDynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  bool hasDynamicBodies() const { return m_nonStaticRigidBodies.size() > 0; }

  // Only awake objects need new boxes, and only dynamic bodies are ever awake.
  void updateAabbs() override {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
      if (m_nonStaticRigidBodies[i]->isActive()) updateSingleAabb(m_nonStaticRigidBodies[i]);
  }

  // There is no kinematic btRigidBody (kinematic bodies are plain collision objects).
  void saveKinematicState(btScalar) override {}

  // Off: the step moves the bodies without looking for contacts (none of them has a shape to
  // touch anything with, and there is no trigger). Every body is then an island of its own.
  void SetDetectContacts(bool on) { detectContacts_ = on; }
  void performDiscreteCollisionDetection() override;
  void calculateSimulationIslands() override;
  void solveConstraints(btContactSolverInfo& info) override;

  // The contact pass of a step, for a step with no dynamic body to move.
  void DetectContacts(btScalar dt) {
    btDispatcherInfo& info = getDispatchInfo();
    info.m_timeStep = dt;
    info.m_stepCount = 0;
    computeOverlappingPairs();
    m_dispatcher1->dispatchAllCollisionPairs(m_broadphasePairCache->getOverlappingPairCache(), info,
                                             m_dispatcher1);
  }

 private:
  bool detectContacts_ = true;
  btAlignedObjectArray<btCollisionObject*> awake_;
};

}  // namespace sc::detail
