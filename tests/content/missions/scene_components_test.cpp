// The small components a sniper scene places, each found where it belongs and doing its job in
// play: the look scheme switch (GameVar), the older zoom strip (off), the view shake on shots and
// strikes, the layer cull distances of the main camera and the brain that key B bursts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/guns/brain_burst.h"
#include "content/missions/level_catalogue.h"
#include "engine/core/bounds.h"
#include "engine/core/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain_collider.h"
#include "engine/render/camera.h"
#include "engine/render/color_tint_effect.h"
#include "game/profile/game_var.h"
#include "game/weapons/brain_explosion.h"
#include "game/weapons/cam_shake_effect.h"
#include "game/weapons/camera_controller.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/zoom_script.h"
#include "tests/content/missions/mission_scene_fixture.h"

namespace content::test {
namespace {

using game::GameVar;

// Deer level 5 with sniper rifle 5, which fires every 0.85 s while the button is held.
constexpr int kMode = 1, kLevel = 5, kSniper = 5;

// Drives whole missions through the base fixture, with helpers for the chosen level, its rig and
// the view shake. Scenes write the look scheme into a static that outlives the world, so the
// destructor puts back the value found at construction; without that, one test's scheme would leak
// into the next.
class SceneComponentsTest : public MissionSceneTest {
 protected:
  ~SceneComponentsTest() override { GameVar::GameControlles = savedScheme_; }

  // The result of Find is dereferenced unchecked, so the mode and level constants must name a
  // level that the default catalogue holds.
  const LevelSpec& Data() const { return *LevelCatalogue::Default().Find(game::HuntModeOf(kMode), kLevel); }

  // Into play on the test level, its rig armed.
  sc::GameObject* Play() {
    // The choice is made before the scene loads, and play begins last. Gun numbers start at 1
    // while the rig list starts at 0, so sniper 5 is entry 4; at() throws if the scene placed
    // fewer rigs.
    Choose(kMode, kLevel, kSniper);
    Load(Data().scene);
    Begin();
    return manager().mlist_Snipers.at(kSniper - 1).get();
  }

  game::CamShakeEffect* Shake() { return game::CamShakeEffect::myScript.get(); }
  // The shaken object rests at a local position of exactly zero, so any offset at all counts as
  // shaking. Shake() must not be null here, which is why the shot test checks it first.
  bool Shaking() { return glm::length(Shake()->transform().localPosition()) > 0.0f; }

  // Read while the fixture is constructed, before a test body can load a scene or change the
  // scheme.
  int savedScheme_ = GameVar::GameControlles;
};

TEST_F(SceneComponentsTest, GameVarPicksThePointerSchemeUnlessTheSceneTestsTouch) {
  for (const bool touchTest : {false, true}) {
    SCOPED_TRACE(touchTest);
    const std::string name = touchTest ? "TouchTestForest" : "PointerForest";
    const LevelSpec& data = Data();
    // The builder runs when the scene is loaded, not here. It may hold the level by reference
    // because that entry belongs to the default catalogue, while the loop's flag is copied.
    world.scenes().Register(name, [&data, touchTest](sc::SceneBuild& build) {
      MissionScenePolicy policy = SniperScenePolicy(data.scene, {data});
      policy.touchControlsTest = touchTest;
      BuildMissionScene(build, std::move(policy), SniperRigBuilder());
    });
    // Starts from a scheme that neither case expects, so both results prove that loading the scene
    // wrote the static. Starting from kPointerDrag would let the pointer case pass with nothing
    // done.
    GameVar::GameControlles = GameVar::kDeviceTilt;
    Load(name);
    ASSERT_TRUE(GameVar::myScript);
    EXPECT_EQ(&GameVar::myScript->gameObject(), &manager().gameObject());
    EXPECT_EQ(GameVar::myScript->Is_Test, touchTest);
    EXPECT_EQ(GameVar::GameControlles, touchTest ? GameVar::kTouchDrag : GameVar::kPointerDrag);
  }
}

TEST_F(SceneComponentsTest, TheOlderZoomStripIsThereAndStaysOff) {
  Play();
  game::ZoomScript* strip = game::ZoomScript::myScript.get();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->transform().parent(), &manager().transform());
  EXPECT_FALSE(strip->Touch_Enable);
  EXPECT_FLOAT_EQ(strip->Height_Total, strip->Height_Max - strip->Height_Min);
  ASSERT_TRUE(strip->SliderObj);
  const sc::Vector3 rest = strip->SliderObj->transform().position();

  // A drag up the strip's height moves neither its knob nor the look camera's target.
  const float fov = game::CameraController::_targetFieldOfView;
  // The drag runs along x at 95% of the screen width, from 30% to 70% of its height: 400 pixels on
  // a screen 1000 high. The frame stepped after the press lets the button go down before the
  // pointer moves.
  const float x = 0.95f * static_cast<float>(sc::Screen::width);
  world.input().PointerMove({x, 0.3f * static_cast<float>(sc::Screen::height)});
  world.input().PointerButton(0, true);
  Step();
  world.input().PointerMove({x, 0.7f * static_cast<float>(sc::Screen::height)});
  Step(5);
  world.input().PointerButton(0, false);
  Step();
  EXPECT_EQ(strip->ZoomValue, 0);
  EXPECT_EQ(strip->SliderObj->transform().position(), rest);
  // The target is compared rather than the current field of view, so a zoom that had only been
  // requested would show up too.
  EXPECT_FLOAT_EQ(game::CameraController::_targetFieldOfView, fov);
}

TEST_F(SceneComponentsTest, AShotShakesTheViewOnceASecondAndAStrikeShakesItToo) {
  sc::GameObject* rig = Play();
  game::CamShakeEffect* shake = Shake();
  ASSERT_NE(shake, nullptr);
  ASSERT_TRUE(shake->gameObject().transform().IsChildOf(rig->transform()));
  sc::Camera* view = sc::Camera::main();
  ASSERT_TRUE(view->transform().IsChildOf(shake->transform()));
  EXPECT_EQ(shake->TargetPlayer.get(), &shake->gameObject());
  // Look up at the sky, so every shot is a plain miss.
  game::CameraController* look = game::CameraController::myScript.get();
  look->rotationY = look->_maxYAngle;
  // Gives the look time to reach its new pitch and any movement from the start of play time to die
  // down, so the loop below begins from a still view.
  StepSeconds(2.0f);
  ASSERT_FALSE(Shaking());

  // Held fire: shots at 0, 0.85 and 1.7 s; the second falls in the first shake's cool-down.
  game::genericShooter* rifle = game::genericShooter::myScript.get();
  std::vector<int> shots, shakes;
  int rounds = rifle->currentammo;
  bool was = false;
  float widest = 0.0f;
  manager().CheckFire(true);
  // Three shots need the loop to outlast 1.7 s but stop before a fourth at 2.55 s; at 60 frames a
  // second, 150 frames make 2.5 s.
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    // Any change in the count is taken as a shot, so a reload during the loop would be recorded as
    // one too.
    if (rifle->currentammo != rounds) shots.push_back(frame);
    rounds = rifle->currentammo;
    const bool now = Shaking();
    // Only the change from still to shaking is recorded. The first shake must therefore have come
    // to rest before the third shot, or the second shake would go uncounted.
    if (now && !was) shakes.push_back(frame);
    was = now;
    widest = std::max(widest, glm::distance(view->transform().position(), look->transform().position()));
  }
  manager().CheckFire(false);
  ASSERT_EQ(shots.size(), 3u);
  ASSERT_EQ(shakes.size(), 2u);
  // Equal frame numbers mean the view moves in the very frame the round leaves, with no frame of
  // delay.
  EXPECT_EQ(shakes[0], shots[0]);
  EXPECT_EQ(shakes[1], shots[2]);
  // A jolt of centimetres, not a jump.
  EXPECT_GT(widest, 0.005f);
  EXPECT_LT(widest, 0.06f);

  // A creature's strike tints the view: one shake, and none more while the tint stays.
  StepSeconds(1.5f);
  ASSERT_FALSE(Shaking());
  // Switching the effect on by hand stands for the strike, so no creature is needed. It is left on
  // to the end, which shows that a lasting tint does not start a new shake once the shaker is
  // ready again.
  view->GetComponent<sc::ColorTintEffect>()->SetEnabled(true);
  Step(2);
  EXPECT_TRUE(Shaking());
  StepSeconds(1.5f);
  EXPECT_FALSE(Shaking());
  EXPECT_TRUE(shake->Is_ReadyToShake);
}

TEST_F(SceneComponentsTest, TheMainCameraCullsLayerNineBeyondSeventyOnceItsRigStarts) {
  // Does the steps of Play() by hand, because the camera has to be looked at between loading and
  // beginning.
  Choose(kMode, kLevel, kSniper);
  Load(Data().scene);
  sc::GameObject* rig = manager().mlist_Snipers.at(kSniper - 1).get();
  auto* main = rig->GetComponentInChildren<sc::Camera>(true);
  ASSERT_NE(main, nullptr);
  ASSERT_EQ(main->gameObject().tag(), "MainCamera");
  // A layer with no distance of its own reports the far plane, which is how an unset layer is
  // recognised here.
  EXPECT_FLOAT_EQ(main->CullDistance(9), main->farClipPlane) << "set in play, not while built";

  Begin();
  Step();
  ASSERT_EQ(sc::Camera::main(), main);
  const sc::Transform& t = main->transform();
  // Boxes one unit wide straddle the limit of 70: the nearer ends at about 60.5, the farther
  // starts at about 79.5. Layer 0 is still seen at 80, so it is the layer's distance that hides
  // the box, not the far plane or the view's edges.
  const sc::Vector3 size(1.0f);
  EXPECT_TRUE(main->IsVisible(sc::Bounds(t.position() + t.forward() * 60.0f, size), 9));
  EXPECT_FALSE(main->IsVisible(sc::Bounds(t.position() + t.forward() * 80.0f, size), 9));
  EXPECT_TRUE(main->IsVisible(sc::Bounds(t.position() + t.forward() * 80.0f, size), 0));
}

TEST_F(SceneComponentsTest, TheBrainRestsClearOfTheGroundAtEveryStand) {
  for (const char* scene : {game::scenes::kSniperForest, game::scenes::kSniperSnow, game::scenes::kAutumnForest}) {
    Load(scene);
    // The lowest point of each piece, as placed on its rig (any rig: they are alike).
    const sc::Transform& rig = manager().mlist_Snipers.at(0)->transform();
    auto* burst = rig.gameObject().GetComponentInChildren<game::BrainExplosion>(true);
    ASSERT_NE(burst, nullptr);
    // Kept in the rig's local space, so that one set of points can be carried to every stand
    // without moving a rig there.
    std::vector<sc::Vector3> bottoms;
    for (const sc::Transform* piece : burst->mg_BrainObj->transform().children())
      bottoms.push_back(rig.InverseTransformPoint(piece->position()) - sc::Vector3(0, kBrainPieceRadius, 0));
    ASSERT_EQ(bottoms.size(), static_cast<size_t>(kBrainPieces));

    const sc::TerrainCollider* ground = world.FindObjectOfType<sc::TerrainCollider>();
    game::GameManager& gm = manager();
    for (const auto* starts : {&gm.mt_LevelPos, &gm.Deer_LevelPos, &gm.Wild_LevelPos})
      for (const auto& start : *starts) {
        // Entries in the stand lists may be empty, and those are skipped.
        if (!start) continue;
        for (const sc::Vector3& bottom : bottoms) {
          // Where the piece's lowest point would be if the rig stood at this stand with the
          // stand's own rotation. Moving a stand or lowering the brain on the rig can both break
          // this.
          const sc::Vector3 at = start->transform().TransformPoint(bottom);
          EXPECT_GT(at.y, ground->SampleHeight(at)) << scene << " " << start->name();
        }
      }
  }
}

TEST_F(SceneComponentsTest, KeyBBurstsTheBrainAndItsPiecesFall) {
  sc::GameObject* rig = Play();
  auto* burst = rig->GetComponentInChildren<game::BrainExplosion>();
  ASSERT_NE(burst, nullptr);
  EXPECT_EQ(burst->transform().parent(), &rig->transform());
  ASSERT_EQ(burst->mlist_Parts.size(), static_cast<size_t>(kBrainPieces));
  // Filled in the order of mlist_Parts; the checks below pair piece i with before[i], so that list
  // must keep its order through the burst.
  std::vector<sc::Vector3> before;
  for (const auto& piece : burst->mlist_Parts) {
    auto* body = piece->GetComponent<sc::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->useGravity());
    before.push_back(piece->transform().position());
  }
  // At rest nothing drifts.
  StepSeconds(2.0f);
  for (size_t i = 0; i < before.size(); ++i)
    EXPECT_NEAR(glm::distance(burst->mlist_Parts[i]->transform().position(), before[i]), 0.0f, 1e-4f) << i;

  EXPECT_FALSE(burst->mg_BrainObj->activeInHierarchy()) << "out of sight until it bursts";

  // The key is held for one stepped frame and then released, so the press falls inside a frame's
  // update.
  world.input().Key(sc::KeyCode::B, true);
  Step();
  world.input().Key(sc::KeyCode::B, false);
  Step();
  // The burst lets go of the rig, so the pieces no longer follow the player's movement.
  EXPECT_EQ(burst->transform().parent(), nullptr);
  EXPECT_TRUE(burst->mg_BrainObj->activeInHierarchy());
  StepSeconds(1.5f);
  const sc::TerrainCollider* ground = world.FindObjectOfType<sc::TerrainCollider>();
  for (size_t i = 0; i < before.size(); ++i) {
    const sc::GameObject& piece = *burst->mlist_Parts[i];
    const sc::Vector3 at = piece.transform().position();
    EXPECT_TRUE(piece.GetComponent<sc::Rigidbody>()->useGravity());
    EXPECT_LT(at.y, before[i].y) << i << " fell";
    // A piece may sink up to 0.1 below the sampled height, which leaves room for contact settling
    // but still catches one that falls through the terrain.
    EXPECT_GT(at.y, ground->SampleHeight(at) - 0.1f) << i << " lies on the ground";
  }
}

}  // namespace
}  // namespace content::test
