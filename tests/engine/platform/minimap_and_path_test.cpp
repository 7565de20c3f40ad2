/*
 * Tests a minimap that turns scene markers into blips relative to the node it follows, and a mover
 * that carries an object along waypoints and calls methods by name when it reaches them. Both are
 * driven by stepping frames of a headless world. The mover's events find their target through the
 * method table of a small component on the same object, which records the calls or stops the mover
 * from inside one.
 */
#include <gtest/gtest.h>

#include "engine/platform/minimap.h"
#include "engine/platform/minimap_marker.h"
#include "engine/platform/waypoint_path_mover.h"
#include "engine/ui/sprite.h"
#include "tests/support/headless_world.h"

namespace sc {
namespace {

// Receives the mover's events. It has to sit on the same object as the mover, because Halt looks
// the mover up among its own object's components.
class Reached : public Component {
  SC_DECLARE_METHODS;

 public:
  void OnWaypoint(float v) { calls.push_back(v); }
  void Halt() { GetComponent<WaypointPathMover>()->Stop(); }
  std::vector<float> calls;
};
// Lists the methods under their names, which is how the strings given to AddEvent lead to them.
SC_DEFINE_METHODS(Reached, Component, SC_METHOD(Reached, OnWaypoint), SC_METHOD(Reached, Halt));

class PlatformPieces : public test::HeadlessWorldTest {};

TEST_F(PlatformPieces, MiniMapFollowsItsNodeAndShowsLiveMarkersInRange) {
  GameObject* player = Make("Player");
  player->transform().SetPosition({10, 0, 10});
  player->transform().SetEulerAngles({0, 90, 0});  // facing +X
  auto* map = Make("MiniMap")->AddComponent<MiniMap>();
  map->range = 100.0f;
  map->Follow(player);
  auto marker = [&](Vector3 p) {
    auto* m = Make("Marker")->AddComponent<MiniMapMarker>();
    m->transform().SetPosition(p);
    m->sprite = MakeSprite(nullptr, "dot");
    return m;
  };
  MiniMapMarker* ahead = marker({60, 0, 10});
  MiniMapMarker* far = marker({300, 0, 10});
  // 30 m from the player, well inside the range of 100, so being retired is the one thing that
  // keeps it off the map.
  MiniMapMarker* retired = marker({10, 0, 40});
  retired->Retire();
  EXPECT_FALSE(retired->isActive);
  EXPECT_EQ(retired->sprite, nullptr);

  std::vector<MiniMap::Blip> blips = map->Blips();
  ASSERT_EQ(blips.size(), 1u);
  EXPECT_EQ(blips[0].marker, ahead);
  // The map turns with the player. Facing +X, a marker 50 m further along X lies straight up, at
  // 50 / 100 = 0.5 of the range.
  EXPECT_NEAR(blips[0].position.x, 0.0f, 1e-5f);
  EXPECT_NEAR(blips[0].position.y, 0.5f, 1e-5f) << "ahead of the player is up";

  // Now the first marker is 190 m away and the far one 50 m. The centre holds world x and z, and
  // is checked after a frame has run.
  player->transform().SetPosition({250, 0, 10});
  Step();
  EXPECT_EQ(map->center(), Vector2(250, 10));
  blips = map->Blips();
  ASSERT_EQ(blips.size(), 1u);
  EXPECT_EQ(blips[0].marker, far) << "the first marker is now out of range";
}

TEST_F(PlatformPieces, PathMoverRunsItsWaypointsAtSpeedAndCallsAtTheChosenOne) {
  GameObject* flyer = Make("Flyer");
  auto* reached = flyer->AddComponent<Reached>();
  auto* mover = flyer->AddComponent<WaypointPathMover>();
  mover->speed = 6.0f;
  for (Vector3 p : {Vector3(0, 0, 3), Vector3(0, 0, 6), Vector3(4, 0, 6)}) {
    mover->waypoints.emplace_back(Make("WP"));
    mover->waypoints.back()->transform().SetPosition(p);
  }
  // Waypoints count from 0, so index 1 is the corner at (0, 0, 6).
  mover->AddEvent(1, "OnWaypoint", 2.5f);
  Step(30);  // 0.5 s: 3 m
  EXPECT_NEAR(flyer->transform().position().z, 3.0f, 1e-4f);
  EXPECT_TRUE(reached->calls.empty());
  // 35 frames at 0.1 m each make 3.5 m: 3 m to the corner and the remaining 0.5 m along the next
  // leg, so no travel is lost at the turn.
  Step(35);  // past the second waypoint, 0.5 m on toward the third
  ASSERT_EQ(reached->calls.size(), 1u);
  EXPECT_EQ(reached->calls[0], 2.5f);
  EXPECT_NEAR(math::Distance(flyer->transform().position(), {0.5f, 0, 6}), 0.0f, 1e-3f);
  EXPECT_NEAR(math::Distance(flyer->transform().forward(), {1, 0, 0}), 0.0f, 1e-4f) << "faces the way it goes";

  mover->SetEnabled(false);  // switched off: stands still
  Step(30);
  EXPECT_NEAR(math::Distance(flyer->transform().position(), {0.5f, 0, 6}), 0.0f, 1e-3f);
  mover->SetEnabled(true);
  // 6 m of travel for the 3.5 m left. The exact comparison shows the mover ends on the last
  // waypoint and does not run past it.
  Step(60);
  EXPECT_EQ(flyer->transform().position(), Vector3(4, 0, 6));
  EXPECT_FALSE(mover->isMoving()) << "the end of a path that does not loop";
}

TEST_F(PlatformPieces, PathMoverStopsFromItsOwnEvent) {
  GameObject* flyer = Make("Flyer");
  flyer->AddComponent<Reached>();
  auto* mover = flyer->AddComponent<WaypointPathMover>();
  mover->speed = 100.0f;
  mover->loop = true;
  for (Vector3 p : {Vector3(1, 0, 0), Vector3(2, 0, 0), Vector3(3, 0, 0)}) {
    mover->waypoints.emplace_back(Make("WP"));
    mover->waypoints.back()->transform().SetPosition(p);
  }
  mover->AddEvent(1, "Halt");
  Step();  // 1.67 m in one frame passes the first waypoint, then the second halts it
  // The path loops, so without the halt these frames would carry the flyer on. In the second frame
  // just 0.33 m is used to reach x = 2, and the other 1.33 m is dropped.
  Step(10);
  EXPECT_FALSE(mover->isMoving());
  EXPECT_EQ(flyer->transform().position(), Vector3(2, 0, 0));
}

}  // namespace
}  // namespace sc
