/*
 * Moves colliders in and out of a trigger sphere and checks which objects are told, in what order
 * and in which step. The fixture's objects write their trigger calls into one shared journal, so
 * the order across objects can be compared as well as the calls themselves. Tests change the
 * scene, then either run fixed steps and compare what those steps logged, or read the journal
 * directly where the call must arrive without a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain_collider.h"
#include "tests/engine/physics/physics_fixture.h"

namespace sc::test {
namespace {

using Journal = std::vector<std::string>;

// Writes "object:Event(other)" for every trigger call it receives.
class TriggerLog : public Component {
 public:
  // Keeps a pointer to the caller's journal, so several loggers append to the same list and the
  // journal must outlive their calls.
  explicit TriggerLog(Journal& j) : journal_(&j) {}
  void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
  void OnTriggerStay(Collider& other) override { Note("Stay", other); }
  void OnTriggerExit(Collider& other) override { Note("Exit", other); }

 private:
  void Note(const char* what, Collider& other) {
    // The name after the event is that of the collider's own object, which may be a child of the
    // object holding the rigidbody.
    journal_->push_back(gameObject().name() + ":" + what + "(" + other.gameObject().name() + ")");
  }
  Journal* journal_;
};

class TriggerTest : public PhysicsTest {
 protected:
  TriggerTest() {
    zone = MakeSphere("zone", {0, 0, 0}, 1.0f, true);
    zone->AddComponent<TriggerLog>(log);
    mover = MakeBox("mover", {5, 0, 0});
    mover->AddComponent<TriggerLog>(log);
  }
  // The calls of the next `steps` fixed steps.
  Journal Run(int steps = 1) {
    // Clearing first means the returned copy holds calls from these steps alone, not those raised
    // earlier by a direct switch-off.
    log.clear();
    FixedSteps(steps);
    return log;
  }
  void Enter() {
    // At 0.5 the mover's centre lies inside the sphere. The enter calls stay in the journal, so
    // callers clear it before testing what follows.
    mover->transform().SetPosition({0.5f, 0, 0});
    Run();
  }

  Journal log;
  GameObject* zone;
  GameObject* mover;
};

TEST_F(TriggerTest, EnterStayExitOnBothSides) {
  EXPECT_EQ(Run(), Journal{});
  mover->transform().SetPosition({1.3f, 1.3f, 0});  // inside the sphere's box, not touching it
  EXPECT_EQ(Run(), Journal{});
  mover->transform().SetPosition({1.4f, 0, 0});
  EXPECT_EQ(Run(), (Journal{"zone:Enter(mover)", "mover:Enter(zone)"}));
  // Two steps give two pairs of Stay, trigger side first; the step that raised Enter raised no
  // Stay.
  EXPECT_EQ(Run(2), (Journal{"zone:Stay(mover)", "mover:Stay(zone)", "zone:Stay(mover)",
                             "mover:Stay(zone)"}));
  mover->transform().SetPosition({3, 0, 0});
  EXPECT_EQ(Run(), (Journal{"zone:Exit(mover)", "mover:Exit(zone)"}));
  EXPECT_EQ(Run(), Journal{});
}

TEST_F(TriggerTest, ADestroyedPartnerEndsTheContact) {
  Enter();
  log.clear();
  Destroy(mover);
  Step(1, 0.0f);  // the destroy lands at the end of this frame; no fixed step runs
  EXPECT_EQ(log, Journal{"zone:Exit(mover)"});
  EXPECT_EQ(Run(2), Journal{});
  EXPECT_EQ(world.Service<PhysicsWorld>().triggerContactCount(), 0);
}

TEST_F(TriggerTest, ASwitchedOffColliderEndsTheContactAtOnce) {
  Enter();
  log.clear();
  // The journal is read with no step in between, so the exit has to be raised inside this call.
  mover->GetComponent<BoxCollider>()->SetEnabled(false);
  // Its object stays active, so it hears of it as well.
  EXPECT_EQ(log, (Journal{"zone:Exit(mover)", "mover:Exit(zone)"}));
  EXPECT_EQ(Run(), Journal{});
  mover->GetComponent<BoxCollider>()->SetEnabled(true);
  EXPECT_EQ(Run(), (Journal{"zone:Enter(mover)", "mover:Enter(zone)"}));
}

TEST_F(TriggerTest, ASwitchedOffObjectEndsTheContactAtOnce) {
  Enter();
  log.clear();
  mover->SetActive(false);
  // The mover is inactive by now, so its own logger hears nothing.
  EXPECT_EQ(log, Journal{"zone:Exit(mover)"});
  EXPECT_EQ(Run(), Journal{});
  // The trigger side switched off: the partner is told.
  mover->SetActive(true);
  Run();
  log.clear();
  zone->SetActive(false);
  EXPECT_EQ(log, Journal{"mover:Exit(zone)"});
}

TEST_F(TriggerTest, AReceiverMaySwitchItsPartnerOff) {
  // The zone switches the mover off in its enter call; the mover then gets nothing further.
  class Switcher : public Component {
   public:
    void OnTriggerEnter(Collider& other) override { other.gameObject().SetActive(false); }
  };
  // Added after the zone's logger, which therefore notes Enter before the mover goes inactive. The
  // Exit comes from inside that call, and the mover's own pending Enter is dropped.
  zone->AddComponent<Switcher>();
  mover->transform().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(Run(2), (Journal{"zone:Enter(mover)", "zone:Exit(mover)"}));
}

TEST_F(TriggerTest, TheObjectOfTheRigidbodyHearsOfItsChildColliders) {
  GameObject* creature = Make("creature");
  creature->AddComponent<Rigidbody>()->SetIsKinematic(true);
  creature->AddComponent<TriggerLog>(log);
  creature->transform().SetPosition({0, 0, 6});
  GameObject* leg = Make("leg", creature);
  leg->AddComponent<BoxCollider>();
  creature->transform().SetPosition({0, 0.5f, 0});
  // The zone is given the leg, whose collider touched it, while the call on the other side goes to
  // the creature, which has no collider itself.
  EXPECT_EQ(Run(), (Journal{"zone:Enter(leg)", "creature:Enter(zone)"}));
}

TEST_F(TriggerTest, ADynamicBodyFallsThroughATrigger) {
  mover->SetActive(false);
  GameObject* ball = MakeSphere("ball", {0, 3, 0}, 0.25f);
  ball->AddComponent<Rigidbody>();
  ball->AddComponent<TriggerLog>(log);
  Journal all;
  // Run clears the journal each time, so the lines are gathered here. Stay is left out because its
  // count depends on the fall speed. With radii 1 and 0.25, contact lasts from y = 1.25 down to
  // -1.25.
  for (int i = 0; i < 100; ++i) {
    for (const std::string& line : Run())
      if (line.find("Stay") == std::string::npos) all.push_back(line);
  }
  EXPECT_EQ(
      all, (Journal{"zone:Enter(ball)", "ball:Enter(zone)", "zone:Exit(ball)", "ball:Exit(zone)"}));
}

TEST_F(TriggerTest, ABodyWithoutCollidersKeepsTheContactPass) {
  Make("flyer")->AddComponent<Rigidbody>()->SetUseGravity(false);
  mover->transform().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(Run(), (Journal{"zone:Enter(mover)", "mover:Enter(zone)"}));
}

TEST_F(TriggerTest, TerrainIsNeverATriggerPartner) {
  GameObject* ground = Make("ground");
  ground->transform().SetPosition({-10, -0.5f, -10});
  // The flat ground at y = -0.5 cuts through the sphere, which reaches down to -1, so the silence
  // is not for want of overlap.
  ground->AddComponent<TerrainCollider>(3, 3, std::vector<float>(9, 0.0f), 10.0f);
  EXPECT_EQ(Run(3), Journal{});
}

}  // namespace
}  // namespace sc::test
