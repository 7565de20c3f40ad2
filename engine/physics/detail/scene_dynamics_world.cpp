#include "engine/physics/detail/scene_dynamics_world.h"

namespace sc::detail {

void SceneDynamicsWorld::performDiscreteCollisionDetection() {
  if (detectContacts_) btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
}

void SceneDynamicsWorld::calculateSimulationIslands() {
  if (detectContacts_) btDiscreteDynamicsWorld::calculateSimulationIslands();
}

void SceneDynamicsWorld::solveConstraints(btContactSolverInfo& info) {
  if (detectContacts_) {
    btDiscreteDynamicsWorld::solveConstraints(info);
    return;
  }
  // One body per island: it falls asleep once it wants to (as a whole island would), and the awake
  // ones go to the solver, which applies their forces, in one batch, as Bullet batches small
  // islands.
  awake_.resize(0);
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->getActivationState() == WANTS_DEACTIVATION) body->setActivationState(ISLAND_SLEEPING);
    if (body->isActive()) awake_.push_back(body);
  }
  if (awake_.size() == 0) return;
  m_constraintSolver->prepareSolve(awake_.size(), 0);
  m_constraintSolver->solveGroup(&awake_[0], awake_.size(), nullptr, 0, nullptr, 0, info,
                                 m_debugDrawer, m_dispatcher1);
  m_constraintSolver->allSolved(info, m_debugDrawer);
}

}  // namespace sc::detail
