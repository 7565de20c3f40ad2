// Sniper shot resolution: cross-hair labels, special-shot classification, immediate damage,
// weak points, the alert on every shot and bullet holes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/weapons/hit_classification.h"
#include "tests/game/weapons/sniper_scene.h"

namespace game::test {
namespace {

// Checks the label table as a plain function, then fires single shots through a whole scene. A
// shot test places a tagged box ahead of the camera or off to its side, starts play and calls
// rifle->fire(); health, hit counters and the level's alert are read straight after, with no frame
// between, because the shot is resolved inside that call. Frames are stepped where the effect is
// not immediate: the label, which follows the view without a shot, and the removal of a weak
// point.
TEST(CrosshairLabel, FirstMatchingRowOfTheTable) {
  struct Case {
    const char* tag;
    const char* name;
    // Switches the pteranodon's head row on or off: the same PTera_Head tag gives [Pteranodon]
    // with true and an empty label with false.
    bool pteraHead;
    const char* label;
  };
  const Case cases[] = {
      {"Anky_Head", "Head", true, "[Ankylosaurus]"},
      {"Rex_Body", "Body", true, "[T-Rex]"},
      {"Steg_Body", "Body", true, "[Stegosaurus]"},
      {"Rex_Bodyx", "Body", true, ""},  // rows 1-13 are exact
      {"rex_body", "Body", true, ""},   // and case-sensitive
      {"PTera", "Body", true, "[Pteranodon]"},
      {"PTera_Head", "Head", true, "[Pteranodon]"},
      {"PTera_Head", "Head", false, ""},  // the assault rifle's table
      {"Big_Rhino_Body", "Body", true, "[Rhinoceros]"},
      {"Cheetha", "x", true, "[Cheetha]"},
      {"Deer_Head", "Head", true, "[Deer]"},
      {"Organ", "Rex_Brain", true, "[Brain]"},
      {"Organ", "Heart01", true, "[Heart]"},
      {"Organ", "Lungs", true, "[Lungs]"},
      {"Rap_Head", "Heart", true, "[Raptor]"},  // tag rows come first
      {"Untagged", "Rock", true, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(hits::CrosshairLabel(c.tag, c.name, c.pteraHead), c.label) << c.tag << " / " << c.name;
}

class ShotTest : public SniperSceneTest {};

TEST_F(ShotTest, ProbeShowsTheLiveCreatureKeepsTheLabelAfterDeathAndClearsOnTheGround) {
  sc::GameObject* ground = Make("Ground");
  AddPart(ground, "Ground", "Untagged", {0.0f, -10.0f, 10.0f}, {100.0f, 1.0f, 100.0f});
  DinoBehaviourHandler* rex = AddCreature("Rex", {0.0f, 0.0f, 20.0f}, 100.0f);
  AddPart(rex, "Head", "Rex_Head");
  StartPlay();
  Step();
  EXPECT_EQ(label->text, "[T-Rex]");

  // Health is set directly, so the dead creature's collider stays in the ray. The probe must then
  // leave the label alone, not clear it.
  rex->mf_HealthVal = 0.0f;
  Step(2);
  EXPECT_EQ(label->text, "[T-Rex]");

  mainCamera->transform().SetEulerAngles({60.0f, 0.0f, 0.0f});  // looking down at the ground
  Step();
  EXPECT_EQ(label->text, "");
}

TEST_F(ShotTest, EachHitIsClassifiedAndResolved) {
  struct Case {
    const char* tag;
    const char* name;
    float healthAfter;  // from 200, with mf_DamgeVal = 80
    int head, brain, heart, lung;
  };
  const Case cases[] = {
      {"Comp_Body", "Body", 150.0f, 0, 0, 0, 0},  // always 50
      {"Rex_Body", "Body", 120.0f, 0, 0, 0, 0},
      {"PTera", "Body", 170.0f, 0, 0, 0, 0},
      {"PTera_Head", "Head", 200.0f, 1, 0, 0, 0},
      {"Rex_Head", "Heart_Organ", 200.0f, 1, 0, 0, 0},  // the tag test comes first
      {"Brain", "Rex_Brain", 200.0f, 0, 1, 0, 0},
      {"Heart", "Heart", 200.0f, 0, 0, 1, 0},
      {"Lungs", "Lungs", 200.0f, 0, 0, 0, 1},
      {"Rex_Tail", "Tail", 200.0f, 0, 0, 0, 0},  // no row: nothing
  };
  // Differs from the fixed 50 and 30, so the remaining health shows which amount was used: 200 -
  // 80 = 120 for Rex_Body, but 150 for Comp_Body and 170 for PTera. Special shots leave 200, as
  // they are counted without damage at this point.
  ray->mf_DamgeVal = 80.0f;
  StartPlay();
  int head = 0, brain = 0, heart = 0, lung = 0;
  float z = 20.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + " / " + c.name);
    // Each case stands in front of the last one's remains, nearer to the rifle.
    DinoBehaviourHandler* dino = AddCreature(std::string("Dino_") + c.tag, {0.0f, 0.0f, z -= 1.0f}, 200.0f);
    AddPart(dino, c.name, c.tag, sc::Vector3(0.0f), sc::Vector3(1.0f, 1.0f, 0.5f));
    Step();
    // A special shot leaves this flag set, which would spoil the check below for an ordinary row
    // that follows it.
    rifle->isBulletMoving = false;
    rifle->fire();
    head += c.head, brain += c.brain, heart += c.heart, lung += c.lung;
    EXPECT_FLOAT_EQ(dino->mf_HealthVal, c.healthAfter);
    EXPECT_EQ(ray->mi_HeadShots, head);
    EXPECT_EQ(ray->mi_BrainShots, brain);
    EXPECT_EQ(ray->mi_HeartShots, heart);
    EXPECT_EQ(ray->mi_LungShots, lung);
    const bool special = c.head + c.brain + c.heart + c.lung > 0;
    EXPECT_EQ(rifle->isBulletMoving, special);
    // A special shot freezes every creature of the level.
    for (auto& d : level->SniperInfo.mlist_Dinos) {
      // The list still holds the inactive creatures of earlier rows, so the freeze must reach them
      // too. Enabling them again gives the next row a clean start.
      EXPECT_EQ(d->m_Animator->enabled(), !special);
      d->m_Animator->SetEnabled(true);
    }
    // Set by a hit on any creature here, even Rex_Tail, which matches no row; a complete miss
    // leaves it false.
    EXPECT_TRUE(rifle->_bShowZoom);
    rifle->_bShowZoom = false;
    dino->gameObject().SetActive(false);  // out of the way of the next case
  }
}

TEST_F(ShotTest, WeakPointTakes30RevealsAnotherAndVanishesAfterAFifthOfASecond) {
  DinoBehaviourHandler* dino = AddCreature("Anky", {0.0f, 0.0f, 20.0f}, 100.0f);
  std::vector<sc::GameObject*> points;
  for (int i = 0; i < 3; ++i) {
    sc::GameObject* point =
        &AddPart(dino, "WK_" + std::to_string(i), "Anky_Wk", {3.0f * i, 0.0f, 0.0f}, sc::Vector3(0.5f))->gameObject();
    // Only the point straight ahead starts visible; the other two wait hidden at x = 3 and x = 6,
    // clear of the ray.
    point->SetActive(i == 0);
    dino->mg_Wkpts.emplace_back(point);
    points.push_back(point);
  }
  StartPlay();
  rifle->fire();
  EXPECT_FLOAT_EQ(dino->mf_HealthVal, 70.0f);
  ASSERT_EQ(dino->mg_Wkpts.size(), 2u);
  // The hit point leaves the list at once, though its object lives a little longer. Which of the
  // other two appears is left open, so the visible ones are counted.
  for (auto& w : dino->mg_Wkpts) EXPECT_NE(w.get(), points[0]);
  int shown = 0;
  for (auto& w : dino->mg_Wkpts) shown += w->activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 1);

  // The reference turns false once the object is destroyed, whereas the raw pointer in points
  // would dangle.
  const sc::Ref<sc::GameObject> hitPoint(points[0]);
  StepSeconds(0.15f);
  EXPECT_TRUE(hitPoint);
  StepSeconds(0.1f);
  EXPECT_FALSE(hitPoint);
}

TEST_F(ShotTest, AMissStillAlertsTheLevelAndChangesNothingElse) {
  DinoBehaviourHandler* dino = AddCreature("Rap", {10.0f, 0.0f, 20.0f}, 100.0f);
  AddPart(dino, "Body", "Rap_Body");
  StartPlay();
  // Without this check, a creature already running would make the alert below look like the work
  // of the shot.
  ASSERT_EQ(dino->m_DinoState, DinoBehaviourHandler::e_DinoState::Idle);
  rifle->fire();
  EXPECT_TRUE(level->mb_DinosAlert);
  EXPECT_EQ(dino->m_DinoState, DinoBehaviourHandler::e_DinoState::Run);
  EXPECT_FALSE(rifle->_bShowZoom);
  EXPECT_FLOAT_EQ(dino->mf_HealthVal, 100.0f);
  EXPECT_EQ(ray->mi_HeadShots + ray->mi_BrainShots + ray->mi_HeartShots + ray->mi_LungShots, 0);
}

TEST_F(ShotTest, ScenerySnapsABulletHoleOntoTheHitSurface) {
  ray->impactnormal = sc::Prefab("Hole", [] { return sc::GameObject::Create("Hole"); });
  sc::GameObject* wall = Make("Wall");
  wall->transform().SetPosition({0.0f, 0.0f, 10.0f});
  AddPart(wall, "Rock", "Untagged", sc::Vector3(0.0f), {10.0f, 10.0f, 1.0f});
  StartPlay();
  rifle->fire();
  // The hole is a child of the collider it struck and is found as BulletShot, not by the prefab's
  // name. The wall is 1 deep around z = 10, so its near face is at 9.5, and the hole's up axis
  // points back along the surface normal.
  sc::Transform* hole = wall->transform().Find("Rock/BulletShot");
  ASSERT_NE(hole, nullptr);
  EXPECT_NEAR(hole->position().z, 9.5f, 1e-3f);
  EXPECT_NEAR(sc::math::Dot(hole->up(), {0.0f, 0.0f, -1.0f}), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace game::test
