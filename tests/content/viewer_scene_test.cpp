// The creature viewer's scene, headless: every dinosaur is one the viewer knows by its first
// child, stands on ground the body controllers' rays hit, and only the current one follows the keys.
#include "content/viewer/viewer_scene.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/creatures/creature_body_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/immediate_gui_system.h"
#include "game/creatures/body_controller.h"
#include "game/creatures/cam_cs.h"
#include "game/shared/scene_names.h"
#include "tests/support/headless_world.h"

namespace content {
namespace {

using sc::Vector3;

// Bit 8 alone, value 256, so colliders on other layers cannot satisfy the ground ray in the first
// test.
constexpr int kGroundMask = 1 << 8;

class ViewerSceneTest : public sc::test::HeadlessWorldTest {
 protected:
  void SetUp() override {
    // The screen size is static state, so it is set before the scene is built. The pointer's y of
    // 360 below is half of the 720 height.
    sc::Screen::width = 1280;
    sc::Screen::height = 720;
    // An empty scene registered ahead of the viewer holds the first place in the build order.
    // Reset World is expected to land there.
    world.scenes().Register("First", [](sc::SceneBuild&) {});
    world.scenes().Register(game::scenes::kViewer, &BuildViewerScene);
    world.scenes().LoadScene(game::scenes::kViewer);
    world.input().PointerMove({0.0f, 360.0f});  // the panel open
    Step(2);
    // Looked up after the load and two frames. It is null when the scene holds no cam_cs, so tests
    // that dereference it assert on it first.
    viewer = world.FindObjectOfType<game::cam_cs>();
  }
  // The base tears down while the test's screen size is still in place; the saved size goes back
  // last.
  void TearDown() override {
    HeadlessWorldTest::TearDown();
    sc::Screen::width = saved_[0];
    sc::Screen::height = saved_[1];
  }
  sc::ImmediateGuiSystem& Gui() { return *world.FindService<sc::ImmediateGuiSystem>(); }
  // Keeps the order of the viewer's target list, so an index here matches viewer->current(). The
  // viewer must not be null.
  std::vector<sc::GameObject*> Creatures() const {
    std::vector<sc::GameObject*> out;
    for (const sc::Ref<sc::GameObject>& t : viewer->target) out.push_back(t.get());
    return out;
  }

  game::cam_cs* viewer = nullptr;

 private:
  // Read when the fixture is constructed, before SetUp overwrites the size.
  int saved_[2] = {sc::Screen::width, sc::Screen::height};
};

TEST_F(ViewerSceneTest, ThirteenKnownDinosaursStandOnTheGroundWithOnlyTheFirstDrivenByKeys) {
  ASSERT_NE(viewer, nullptr);
  EXPECT_NE(viewer->GetComponent<sc::Camera>(), nullptr);
  EXPECT_EQ(sc::Camera::main(), viewer->GetComponent<sc::Camera>());
  const std::vector<sc::GameObject*> creatures = Creatures();
  ASSERT_EQ(creatures.size(), 13u);
  std::set<std::string_view> species;
  for (size_t i = 0; i < creatures.size(); ++i) {
    sc::GameObject* c = creatures[i];
    ASSERT_NE(c, nullptr) << i;
    const game::cam_cs::Species* row = game::cam_cs::SpeciesOf(c);
    ASSERT_NE(row, nullptr) << c->name() << ": its first child names no species the viewer knows";
    species.insert(row->child);
    const game::BodyController* body = FindBodyController(c);
    ASSERT_NE(body, nullptr) << c->name();
    // AI is off for index 0, the creature the keys drive, and on for the others.
    EXPECT_EQ(body->AI, i != 0) << c->name();
    const Vector3 p = c->transform().position();
    // The ray starts 1 above the creature and runs 2 down, so the ground may lie up to 1 above or
    // below its position.
    EXPECT_TRUE(sc::Physics::Raycast(p + Vector3(0, 1, 0), Vector3(0, -1, 0), 2.0f, kGroundMask)) << c->name();
  }
  // The set drops duplicates, so 13 entries from 13 creatures means no species repeats.
  EXPECT_EQ(species.size(), 13u) << "one of each";

  std::vector<Vector3> before;
  for (sc::GameObject* c : creatures) before.push_back(c->transform().position());
  world.input().Key(sc::KeyCode::W, true);
  Step(180);
  world.input().Key(sc::KeyCode::W, false);
  EXPECT_GT(sc::math::Distance(creatures[0]->transform().position(), before[0]), 0.5f) << "the raptor walks";
  for (size_t i = 1; i < creatures.size(); ++i)
    EXPECT_LT(sc::math::Distance(creatures[i]->transform().position(), before[i]), 0.01f) << creatures[i]->name();
}

TEST_F(ViewerSceneTest, ChangeDinoWalksTheRowAndShowsEachTitle) {
  ASSERT_NE(viewer, nullptr);
  const std::vector<sc::GameObject*> creatures = Creatures();
  std::set<std::string> titles;
  for (size_t i = 0; i < creatures.size(); ++i) {
    ASSERT_TRUE(viewer->loaded()) << i;
    EXPECT_EQ(viewer->current(), static_cast<int>(i));
    titles.insert(viewer->title());
    ASSERT_NE(Gui().FindWidget(viewer->title()), nullptr) << "the panel's title";
    // The button carries the name of the current creature's first child, and clicking it moves on
    // to the next one. At i = 12 the click wraps round, which is why current() is 0 after the
    // loop.
    ASSERT_TRUE(Gui().Click(creatures[i]->transform().GetChild(0)->gameObject().name()));
    Step(3);
  }
  EXPECT_EQ(titles.size(), 13u);
  EXPECT_EQ(viewer->current(), 0);
  EXPECT_EQ(viewer->title(), "Velociraptor");
}

TEST_F(ViewerSceneTest, ResetWorldLoadsTheFirstSceneOfTheBuild) {
  // The click needs the panel that SetUp opened with the pointer. Loading First drops the viewer
  // scene, so no cam_cs is left to find.
  ASSERT_TRUE(Gui().Click("Reset World"));
  Step(3);
  EXPECT_EQ(world.scenes().GetActiveScene().name(), "First");
  EXPECT_EQ(world.FindObjectOfType<game::cam_cs>(), nullptr);
}

}  // namespace
}  // namespace content
