/*
 * Runs the mission scenes headless and checks that what they build matches the level data and
 * plays as it should. Most tests call Choose to put mode, level and rifle into the static profile
 * values, then Load to build the scene up to the objective screen, then Begin to start play. That
 * order matters, since Load runs with the values Choose has left and Begin acts on the loaded
 * scene. Tests about how levels are built skip Begin and read the switched-off level objects from
 * the level manager. State is reached through static instances, so pointers have to be fetched
 * again after each Load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/guns/gun_catalogue.h"
#include "content/guns/scope_pictures.h"
#include "content/missions/ground_follow.h"
#include "content/missions/hunted_creature.h"
#include "content/missions/level_catalogue.h"
#include "content/missions/level_hud_extras.h"
#include "content/missions/level_object_builder.h"
#include "content/missions/minimap_panel.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/terrain_collider.h"
#include "engine/platform/waypoint_path_mover.h"
#include "engine/render/camera.h"
#include "engine/render/color_adjust_effect.h"
#include "engine/render/color_tint_effect.h"
#include "engine/render/screen_bleed_effect.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/anim/animator.h"
#include "engine/ui/ui_image.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/creatures/health_checker.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/hud/page_anim_handler.h"
#include "game/mission/timer_handler.h"
#include "game/weapons/camera_controller.h"
#include "game/weapons/charcter_handler.h"
#include "game/weapons/hit_classification.h"
#include "game/weapons/zoom_slider.h"
#include "tests/content/missions/mission_scene_fixture.h"

namespace content::test {
namespace {

using Dino = game::DinoBehaviourHandler;

// The mode, 0 to 2, indexes the arrays of per-mode lists in the test below. Level and sniper count
// from 1, so list lookups subtract one.
struct Mission {
  int mode, level, sniper;
};

// The name is made from mode and level alone. GoogleTest needs distinct names, so the same level
// can't be listed twice with different rifles.
std::string MissionName(const ::testing::TestParamInfo<Mission>& info) {
  return LevelObjectName(game::HuntModeOf(info.param.mode), info.param.level);
}

// MissionSceneTest is already a GoogleTest fixture, so the parameter is added through
// WithParamInterface; TestWithParam would bring in a second Test base.
class MissionBeginTest : public MissionSceneTest, public ::testing::WithParamInterface<Mission> {};

// Follows one mission across the Begin button: first the objective screen with the level still
// off, then play with the level on, the chosen rifle in hand and the HUD set to match. Expected
// values come from the level catalogue, so edited level data needs no change here.
TEST_P(MissionBeginTest, BeginSwitchesTheLevelOnAndArmsThePlayer) {
  const auto [mode, number, sniper] = GetParam();
  const LevelSpec* data = LevelCatalogue::Default().Find(game::HuntModeOf(mode), number);
  ASSERT_NE(data, nullptr);
  Choose(mode, number, sniper);
  Load(data->scene);
  ASSERT_EQ(world.activeScene().name(), data->scene);

  game::GameManager& gm = manager();
  game::LevelManager& roster = *game::LevelManager::_instance;
  EXPECT_EQ(gm.m_GameState, State::Objective);
  const auto& levels = roster.LevelsOf(game::HuntModeOf(mode));
  ASSERT_EQ(levels.size(), 30u);
  // Level 1 sits in slot 0. A slot may be null when the loaded scene doesn't hold that level,
  // hence the check on the next line.
  sc::GameObject* levelObj = levels[static_cast<size_t>(number - 1)].get();
  ASSERT_NE(levelObj, nullptr);
  EXPECT_EQ(levelObj->name(), LevelObjectName(game::HuntModeOf(mode), number));
  EXPECT_FALSE(levelObj->activeSelf()) << "levels stay off until played";
  // The objective screen shows this level's message and its target strip.
  EXPECT_EQ(game::InGameUIHandler::_instance->Text_Objective->text, data->objective);
  // Pointers to the three lists in mode order, so strips[mode] picks one without copying it. The
  // start nodes further down are chosen in the same way.
  const std::vector<sc::Ref<sc::GameObject>>* strips[] = {&gm.mlist_LevelObjectives, &gm.mlist_Deer_LevelObjectives,
                                                          &gm.mlist_Wild_LevelObjectives};
  ASSERT_EQ(strips[mode]->size(), 30u);
  EXPECT_TRUE((*strips[mode])[static_cast<size_t>(number - 1)]->activeSelf());

  Begin();
  EXPECT_EQ(gm.m_GameState, State::GamePlay);
  EXPECT_TRUE(levelObj->activeInHierarchy());
  // The manager has to point at the LevelInfo on this very object, not merely at one with equal
  // contents.
  ASSERT_EQ(level(), levelObj->GetComponent<game::LevelInfo>());
  EXPECT_EQ(level()->m_PlayerType, game::LevelInfo::e_PlayerType::Sniper);
  EXPECT_FALSE((*strips[mode])[static_cast<size_t>(number - 1)]->activeSelf());

  // Every creature of the level is on the roster, chasing the armed rig.
  sc::GameObject* rig = gm.mlist_Snipers.at(static_cast<size_t>(sniper - 1)).get();
  ASSERT_NE(rig, nullptr);
  EXPECT_TRUE(rig->activeInHierarchy());
  const auto& roster_ = level()->SniperInfo.mlist_Dinos;
  ASSERT_EQ(roster_.size(), data->creatures.size());
  EXPECT_EQ(level()->SniperInfo.mi_LevelTarget, static_cast<int>(data->creatures.size()));
  // The HUD's target counter shows the roster from the first frame of play.
  const game::InGameUIHandler& hud = *game::InGameUIHandler::_instance;
  ASSERT_TRUE(hud.Text_TtlTargets);
  EXPECT_EQ(hud.Text_TtlTargets->text, std::to_string(data->creatures.size()));
  for (const auto& dino : roster_) {
    ASSERT_TRUE(dino);
    EXPECT_EQ(dino->mg_Player.get(), rig);
    EXPECT_TRUE(dino->m_Animator);
  }
  // The rig stands on the level's start node, facing its way.
  const std::vector<sc::Ref<sc::GameObject>>* starts[] = {&gm.mt_LevelPos, &gm.Deer_LevelPos, &gm.Wild_LevelPos};
  sc::GameObject* start = (*starts[mode])[static_cast<size_t>(number - 1)].get();
  ASSERT_NE(start, nullptr);
  EXPECT_NEAR(glm::distance(rig->transform().position(), start->transform().position()), 0.0f, 1e-3f);
  const sc::Vector3 facing = rig->transform().forward();
  // atan2(x, z) measures from +z towards +x and gives -180 to 180, while the level data may go
  // past 180. A facing of 270 is therefore compared as -90; one of 30 is compared as it stands.
  EXPECT_NEAR(sc::math::kRad2Deg * std::atan2(facing.x, facing.z), data->facing > 180 ? data->facing - 360 : data->facing,
              0.1f);
  // The main camera is the rig's, with its image effects off; the HUD offers x-ray only on x-ray levels.
  sc::Camera* main = sc::Camera::main();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->transform().IsChildOf(rig->transform()));
  // The components are used without a null check, so the rig's camera must carry all three
  // effects, switched off, from the start.
  for (bool on : {main->GetComponent<sc::ColorTintEffect>()->enabled(), main->GetComponent<sc::ScreenBleedEffect>()->enabled(),
                  main->GetComponent<sc::ColorAdjustEffect>()->enabled()})
    EXPECT_FALSE(on);
  // Two conditions have to hold: an x-ray level and rifle 2 or higher. With rifle 1 the button
  // stays hidden even on an x-ray level.
  EXPECT_EQ(gm.mg_BtnXRay->activeSelf(), data->xray && sniper >= 2);
  EXPECT_TRUE(gm.mg_MiniMap->activeSelf());
  // The scope shows the armed rifle's own picture (the only one the scene draws).
  ASSERT_TRUE(gm.im_Scope);
  EXPECT_EQ(gm.im_Scope->sprite, ScopePicture(DefaultGunCatalogue().snipers.at(static_cast<size_t>(sniper - 1))));
}

// Each entry is mode, level, rifle. Together they cover the three modes and rifles 1 to 5.
INSTANTIATE_TEST_SUITE_P(Missions, MissionBeginTest,
                         ::testing::Values(Mission{0, 1, 1}, Mission{0, 4, 2}, Mission{0, 16, 3}, Mission{0, 29, 5},
                                           Mission{1, 1, 1}, Mission{1, 16, 2}, Mission{1, 24, 4}, Mission{2, 1, 1},
                                           Mission{2, 11, 3}, Mission{2, 29, 5}),
                         MissionName);

// Reads levels 27, 13 and 21 from a single load without beginning any of them, since all three
// belong to the snow scene.
TEST_F(MissionSceneTest, CreaturesAreWiredForTheirLevelKind) {
  // Dino 27 has fliers and chargers, Dino 29 weak points, Dino 13 x-ray organs, Dino 21 a bystander.
  Choose(0, 27);
  Load(game::scenes::kSniperSnow);
  const auto& levels = game::LevelManager::_instance->mg_Levels;
  const auto creaturesOf = [&](int number) {
    sc::GameObject* obj = levels.at(static_cast<size_t>(number - 1)).get();
    // The argument true includes inactive objects. It is needed because levels are off until
    // played, and a plain search would find no creatures. An empty slot gives an empty list.
    return obj ? obj->GetComponentsInChildren<Dino>(true) : std::vector<Dino*>{};
  };
  const std::vector<Dino*> mixed = creaturesOf(27);
  ASSERT_EQ(mixed.size(), 5u);
  int fliers = 0;
  for (Dino* d : mixed) {
    if (!d->Is_FlyingDino) {
      // Creatures that walk carry the component that keeps them on the terrain; fliers follow a
      // waypoint path instead.
      EXPECT_NE(d->GetComponent<GroundFollow>(), nullptr);
      continue;
    }
    ++fliers;
    auto* path = d->GetComponent<sc::WaypointPathMover>();
    ASSERT_NE(path, nullptr);
    ASSERT_FALSE(path->events.empty());
    EXPECT_EQ(path->events[0].method, "Check_FlyingBehavior");
    // The event that starts the strike has to sit on the last waypoint: with three waypoints its
    // index is 2. On an earlier one it would fire before the flier had arrived.
    EXPECT_EQ(path->events[0].index, static_cast<int>(path->waypoints.size()) - 1);
    EXPECT_TRUE(d->mt_FlyPos);
  }
  EXPECT_EQ(fliers, 2);
  for (Dino* d : creaturesOf(13)) {
    // Adding the three flags as integers checks that exactly one organ is chosen; two flags would
    // give 2, and none 0.
    EXPECT_EQ(d->mb_Brain + d->mb_Heart + d->mb_Lungs, 1);
    sc::GameObject* organ = d->mb_Brain ? d->mg_Brain.get() : d->mb_Heart ? d->mg_Heart.get() : d->mg_Lungs.get();
    ASSERT_NE(organ, nullptr);
    EXPECT_FALSE(organ->activeSelf());
    EXPECT_TRUE(d->mat_Transparancy && d->mat_Normal);
  }
  for (Dino* d : creaturesOf(21))
    if (d->m_DinoBehaviour == Dino::e_DinoBihaviour::AttacktoCivilian) {
      ASSERT_TRUE(d->mt_TargetPos);
      // The target is a person with a CharcterHandler; a supply camp would carry a HealthChecker,
      // as the next test shows.
      EXPECT_NE(d->mt_TargetPos->GetComponent<game::CharcterHandler>(), nullptr);
    }
}

// Nobody fires, so the attackers reach what the level guards. The test then checks that the guard
// bar runs out and the mission ends in state LF, for two camps and one camper.
TEST_F(MissionSceneTest, UnopposedAttackersEmptyTheGuardBarAndFailTheMission) {
  // The scene has to be the one that mode and level are played in, because the level object is
  // looked up in whatever scene was loaded.
  struct Case {
    int mode, level;
    const char* scene;
    const char* caption;
    bool camp;  // a supply camp; else a camper, who falls
  } cases[] = {
      {0, 5, game::scenes::kAutumnForest, "SUPPLY CAMP", true},
      {2, 5, game::scenes::kSniperForest, "SUPPLY CAMP", true},
      {0, 21, game::scenes::kSniperSnow, "CAMPER", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption + std::string(" ") + std::to_string(c.mode) + ":" + std::to_string(c.level));
    Choose(c.mode, c.level);
    Load(c.scene);
    Begin();
    auto* extras = level()->GetComponent<LevelHudExtras>();
    ASSERT_TRUE(extras && extras->guardPanel);
    EXPECT_TRUE(extras->guardPanel->activeInHierarchy());
    EXPECT_EQ(extras->guardPanel->transform().Find("Caption")->gameObject().GetComponent<sc::Text>()->text, c.caption);
    auto* bar = extras->guardPanel->transform().Find("Bar")->gameObject().GetComponent<sc::UiImage>();
    sc::Transform* node = level()->gameObject().transform().Find("Bystander_1");
    ASSERT_NE(node, nullptr);
    sc::GameObject* guarded = &node->gameObject();
    // This check and the next make the two kinds exclusive: a camp has a HealthChecker and no
    // CharcterHandler, a camper the reverse.
    EXPECT_EQ(guarded->GetComponent<game::HealthChecker>() != nullptr, c.camp);
    EXPECT_EQ(guarded->GetComponent<game::CharcterHandler>() != nullptr, !c.camp);
    // Steps until play ends, for at most 120 simulated seconds. The limit keeps a mission that
    // never fails from hanging the test; the state check after the loop then reports it.
    for (float t = 0.0f; t < 120.0f && manager().m_GameState == State::GamePlay; t += sc::test::kFrame) Step();
    EXPECT_EQ(manager().m_GameState, State::LF);
    // At or below zero, so a last blow bigger than the health left is accepted too.
    EXPECT_LE(bar->fillAmount, 0.0f);
    if (!c.camp) {
      // The mission is already lost here; the extra second gives the animator time to enter the
      // death state.
      StepSeconds(1.0f);
      EXPECT_TRUE(guarded->GetComponentInChildren<sc::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Person|Death"));
    }
  }
}

TEST_F(MissionSceneTest, WeakPointCreaturesHaveWeakPoints) {
  Choose(0, 29);
  Load(game::scenes::kSniperForest);
  // Index 28 is level 29. It isn't begun, so the weak points are seen as they were built: present
  // but switched off.
  sc::GameObject* obj = game::LevelManager::_instance->mg_Levels.at(28).get();
  ASSERT_NE(obj, nullptr);
  for (Dino* d : obj->GetComponentsInChildren<Dino>(true)) {
    EXPECT_FALSE(d->mg_Wkpts.empty()) << d->gameObject().name();
    for (const auto& w : d->mg_Wkpts) EXPECT_FALSE(w->activeSelf());
  }
}

TEST_F(MissionSceneTest, TheFirstDinoLevelCreatureStaysPutWhenAlerted) {
  Choose(0, 1);
  Load(game::scenes::kSniperForest);
  Begin();
  Dino* d = level()->SniperInfo.mlist_Dinos.at(0).get();
  const sc::Vector3 before = d->transform().position();
  // Raises the alarm directly, without a shot, so any movement in the next three seconds would be
  // the creature's answer to it.
  level()->Make_AllDinoAlert();
  StepSeconds(3.0f);
  EXPECT_NEAR(glm::distance(d->transform().position(), before), 0.0f, 0.01f);
  // It stands on the ground.
  sc::TerrainCollider* ground = world.FindObjectOfType<sc::TerrainCollider>();
  ASSERT_NE(ground, nullptr);
  // Sampling at the old position is good enough, as the check above has shown that the creature
  // moved by no more than a centimetre.
  EXPECT_NEAR(d->transform().position().y, ground->SampleHeight(before), 0.05f);
}

TEST_F(MissionSceneTest, AWaveLevelReleasesItsRunnersAndShowsTheClock) {
  Choose(0, 17);
  Load(game::scenes::kSniperForest);
  Begin();
  const LevelSpec* data = LevelCatalogue::Default().Find(game::HuntModeOf(0), 17);
  const auto& roster = level()->SniperInfo.mlist_Dinos;
  ASSERT_EQ(roster.size(), 4u);
  StepSeconds(1.0f);
  EXPECT_TRUE(roster[0]->mb_CanMove);
  // After one second the first runner is free and the fourth still waits, so the creatures are let
  // go in turn and not all at once.
  EXPECT_FALSE(roster[3]->mb_CanMove);
  game::TimerHandler* clock = game::TimerHandler::_instance.get();
  ASSERT_NE(clock, nullptr);
  EXPECT_TRUE(clock->gameObject().activeInHierarchy());
  // Begin has already stepped a frame on top of the second run here; the tolerance of 0.1 leaves
  // room for it.
  EXPECT_NEAR(clock->TimeInSec, data->timeLimit - 1.0f, 0.1f);
  // The runner keeps to the ground on its way.
  sc::TerrainCollider* ground = world.FindObjectOfType<sc::TerrainCollider>();
  StepSeconds(5.0f);
  const sc::Vector3 p = roster[0]->transform().position();
  EXPECT_NEAR(p.y, ground->SampleHeight(p), 0.05f);
}

// The scene reads the hand from the profile; the panels that come and go (clock, camper's health,
// minimap, tutorial) keep clear of the zoom slider and of each other on either side.
TEST_F(MissionSceneTest, HudPanelsKeepClearOfEachOtherForEitherHand) {
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "left-handed" : "right-handed");
    // Has to be set before Load, because the panels are placed for the chosen hand when the scene
    // is built.
    SV::mi_LeftHanded = left ? 1 : 0;
    Choose(0, 17);
    Load(game::scenes::kSniperForest);
    game::InGameUIHandler* hud = game::InGameUIHandler::_instance.get();
    ASSERT_NE(hud, nullptr);
    sc::Transform& play = hud->mg_PlayArea->transform();
    play.SetLocalScale(sc::Vector3(1.0f));  // as when the play area has grown in
    sc::Transform* slider = &hud->mg_Slider->transform();
    // The order matters twice: the slider must stay first, because boxes[0] is read as the slider
    // below, and mayMeet is given its names in this order.
    const std::pair<const char*, sc::Transform*> rects[] = {
        {"slider", slider},
        {"zoom caption", slider->Find("ZoomCaption")},
        {"clock", play.Find("Clock")},
        {"camper", play.Find("GuardPanel")},
        {"minimap", &manager().mg_MiniMap->transform()},
        {"pause", play.Find("Btn_Pause")},
        {"targets", &hud->mg_TargetPanel->transform()},
        {"tutorial", &hud->mg_Tuto[0]->transform()},
    };
    // Pairs that may meet: the slider's caption sits on it; the tutorial panel opens on the first
    // hunts only, and may cover the clock and the camper's bar.
    const auto mayMeet = [](std::string_view a, std::string_view b) {
      // Checks each pair one way round only. It works because "slider" comes before "zoom caption"
      // in the list and "tutorial" comes last; a new exception has to name its earlier panel as a.
      return (a == "slider" && b == "zoom caption") || (b == "tutorial" && (a == "clock" || a == "camper"));
    };
    struct Box {
      float x0, y0, x1, y1;
    };
    std::vector<Box> boxes;
    for (const auto& [name, t] : rects) {
      ASSERT_NE(t, nullptr) << name;
      const auto c = t->gameObject().GetComponent<sc::RectTransform>()->GetWorldCorners();
      // Corners 0 and 2 are diagonal opposites, so together they give the lower and upper limits
      // of the rectangle.
      boxes.push_back({c[0].x, c[0].y, c[2].x, c[2].y});
    }
    EXPECT_EQ(boxes[0].x0 < sc::Screen::width * 0.5f, left) << "the slider is on the thumb's side";
    // Starting j at i + 1 compares each pair once and never a panel with itself.
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        const Box& a = boxes[i];
        const Box& b = boxes[j];
        // The comparisons are strict, so panels that only touch don't count as overlapping: spans
        // 0 to 10 and 10 to 20 fail the test 10 < 10.
        const bool overlap = a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
        EXPECT_FALSE(overlap && !mayMeet(rects[i].first, rects[j].first)) << rects[i].first << " and " << rects[j].first;
      }
  }
}

// From each stand the first thing a ray meets on the way to a creature's body is that creature.
TEST_F(MissionSceneTest, EveryCreatureIsInTheOpenFromItsStand) {
  // Goes through every sniper scene and all 30 slots of each mode. The levels are switched on by
  // hand, so neither Choose nor Begin is needed.
  for (const char* scene : {game::scenes::kSniperForest, game::scenes::kSniperSnow, game::scenes::kAutumnForest}) {
    Load(scene);
    game::GameManager& gm = manager();
    game::LevelManager& roster = *game::LevelManager::_instance;
    const std::vector<sc::Ref<sc::GameObject>>* starts[] = {&gm.mt_LevelPos, &gm.Deer_LevelPos, &gm.Wild_LevelPos};
    for (int mode = 0; mode < 3; ++mode)
      for (size_t i = 0; i < 30; ++i) {
        sc::GameObject* obj = roster.LevelsOf(game::HuntModeOf(mode))[i].get();
        // A null slot is a level that this scene doesn't hold.
        if (!obj) continue;
        // The level has to be on for the creature search below, which skips inactive objects. It
        // is switched off again after its rays, so that its creatures can't stand in the way of
        // the next level's.
        obj->SetActive(true);
        // The ray starts 1.6 m above the start node, roughly the height of a standing person's
        // eyes.
        const sc::Vector3 eye = (*starts[mode])[i]->transform().position() + sc::Vector3(0, 1.6f, 0);
        for (Dino* d : obj->GetComponentsInChildren<Dino>()) {
          if (d->Is_FlyingDino) continue;
          const sc::Collider* body = nullptr;
          for (sc::Collider* c : d->GetComponentsInChildren<sc::Collider>())
            if (c->gameObject().tag().find("_Body") != std::string::npos) body = c;
          ASSERT_NE(body, nullptr) << d->gameObject().name();
          const sc::Vector3 aim = body->bounds().center;
          sc::RaycastHit hit;
          // A miss also fails the test, so a creature has to stand within 600 m of its stand.
          ASSERT_TRUE(sc::Physics::Raycast(eye, glm::normalize(aim - eye), 600.0f, hit));
          // Compares creatures, not colliders: a ray that meets another part of the same creature
          // before its body still counts as a clear view.
          EXPECT_EQ(game::hits::CreatureOf(hit.collider), d)
              << scene << " " << obj->name() << " " << d->gameObject().name() << " hides behind "
              << hit.collider->gameObject().name() << " at " << hit.distance << " m of " << glm::distance(eye, aim);
        }
        obj->SetActive(false);
      }
  }
}

// Steps an asynchronous load frame by frame and records its progress, to show that the work isn't
// all done in one long frame.
TEST_F(MissionSceneTest, BuildingIsSpreadOverFramesSoTheLoadingBarMoves) {
  Choose(1, 5);
  auto op = world.scenes().LoadSceneAsync(game::scenes::kSniperSnow);
  std::vector<float> seen;
  // Stops after 40 frames, so a load that never finishes fails the check below and doesn't hang.
  for (int frame = 0; frame < 40 && !op->isDone(); ++frame) {
    Step();
    seen.push_back(op->progress());
  }
  ASSERT_TRUE(op->isDone());
  EXPECT_GE(seen.size(), 6u);
  // Progress may pause between frames but must not go backwards.
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  // The set drops repeated values: 0.1, 0.1, 0.2 would count as two. A bar that jumped straight
  // from empty to full would not reach six.
  EXPECT_GT(std::set<float>(seen.begin(), seen.end()).size(), 5u);
  Step();
  EXPECT_EQ(manager().m_GameState, State::Objective);
}

}  // namespace
}  // namespace content::test

namespace content::test {
namespace {

// The whole road of one shot in a built scene: aim the rifle's view at the tutorial creature,
// zoom in, fire; the bullet camera carries the shot and the level completes.
TEST_F(MissionSceneTest, AnAimedShotCompletesTheFirstLevel) {
  Choose(0, 1);
  Load(game::scenes::kSniperForest);
  Begin();
  game::InGameUIHandler::_isCamRot = true;  // past the turn hint
  Dino* target = level()->SniperInfo.mlist_Dinos.at(0).get();
  const sc::Collider* aimAt = nullptr;
  for (sc::Collider* c : target->GetComponentsInChildren<sc::Collider>())
    if (c->gameObject().tag().find("_Body") != std::string::npos) aimAt = c;
  ASSERT_NE(aimAt, nullptr);

  game::CameraController* look = game::CameraController::myScript.get();
  ASSERT_NE(look, nullptr);
  const sc::Transform& eye = look->transform();
  // The look angles are relative to the camera's parent, so the direction is taken into the
  // parent's space first. Without that the aim would be off by the way the rig faces.
  const sc::Vector3 local = eye.parent()->InverseTransformDirection(glm::normalize(aimAt->bounds().center - eye.position()));
  // Yaw from the sideways and forward parts: equal x and z give 45 degrees.
  look->rotationX = sc::math::kRad2Deg * std::atan2(local.x, local.z);
  // Pitch from the height alone, so 0.5 gives 30 degrees. This needs a direction of length 1,
  // which the normalize above provides.
  look->rotationY = sc::math::kRad2Deg * std::asin(local.y);
  game::ZoomSlider::myScript->slider()->SetValue(3.0f);
  StepSeconds(3.0f);  // the view settles on the creature, the rifle in scope view

  manager().CheckFire(true);
  Step();
  // The trigger is held for a single frame and then let go, as a quick tap would do.
  manager().CheckFire(false);
  // Allows up to 720 frames for the bullet camera and the end of the level, and leaves as soon as
  // state LC is reached.
  for (int i = 0; i < 60 * 12 && manager().m_GameState != State::LC; ++i) Step();
  EXPECT_EQ(manager().m_GameState, State::LC);
  EXPECT_LE(target->mf_HealthVal, 0.0f);
}

}  // namespace
}  // namespace content::test

namespace content::test {
namespace {

// Builds one creature straight from a CreatureSpec, without a level file or a mission scene, and
// checks that each setting reaches the matching field of the finished object.
TEST_F(MissionSceneTest, ASpeciesPrefabMakesAWiredCreature) {
  CreatureSpec data;
  data.species = "Lion";
  data.role = CreatureRole::ChargePlayer;
  data.health = 80.0f;
  data.runSpeed = 9.0f;
  data.attackDistance = 3.0f;
  data.organ = Organ::Heart;
  const sc::Prefab prefab = HuntedCreaturePrefab(data);
  EXPECT_EQ(prefab.name(), "Lion");
  sc::GameObject* lion = sc::Instantiate(prefab);
  ASSERT_NE(lion, nullptr);
  auto* dino = lion->GetComponent<Dino>();
  ASSERT_NE(dino, nullptr);
  EXPECT_EQ(dino->m_DinoBehaviour, Dino::e_DinoBihaviour::AttacktoPlayer);
  EXPECT_FLOAT_EQ(dino->mf_HealthVal, 80.0f);
  EXPECT_TRUE(dino->mb_Heart && dino->mg_Heart);
  EXPECT_TRUE(dino->BloodPart && dino->obj_HitBloodProjector);
  // The child order is part of what is tested: index 1 must hold the skinned x-ray body, so a
  // child added before it would break this.
  EXPECT_EQ(lion->transform().GetChild(1)->gameObject().GetComponent<sc::SkinnedMeshRenderer>() != nullptr, true)
      << "the x-ray body is the second child";
  data.species = "Unicorn";
  // An unknown species still gives a prefab; it is the prefab's builder that returns null. Callers
  // find out when they build, not when they ask for the prefab.
  EXPECT_EQ(HuntedCreaturePrefab(data).builder()(), nullptr);
}

}  // namespace
}  // namespace content::test
