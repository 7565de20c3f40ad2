#pragma once
// Drives widgets through the real input path, for tests and the autoplay bot. Everything here
// only injects touches into the world's InputState; the caller steps the world. A press and its
// release injected together are seen on two frames, so a tap needs two steps.
//
//   ASSERT_TRUE(UiTestInput::TapButton(world, hud, "Btn_Pause"));
//   Step(2);
#include <string_view>

#include "engine/core/math.h"

namespace sc {

class GameObject;
class RectTransform;
class World;

class UiTestInput {
 public:
  // A finger id unlikely to clash with the game's own fingers.
  static constexpr int kTapFinger = 9;

  // The first object called `name` in hierarchy order under `root` (root included, inactive ones
  // too) that has a RectTransform.
  static RectTransform* Find(GameObject* root, std::string_view name);
  // The widget is switched on, shown, and a touch at its centre would reach it (or a child)
  // rather than something covering it.
  static bool CanTap(World& world, const RectTransform& widget);
  // Press and release at the widget's centre; false (and nothing injected) when it cannot be tapped.
  static bool TapWidget(World& world, const RectTransform& widget, int fingerId = kTapFinger);
  // Taps the first tappable object called `name` under `root`.
  static bool TapButton(World& world, GameObject* root, std::string_view name, int fingerId = kTapFinger);

  // Holding: press at the widget's centre, move the finger, lift it.
  static bool Press(World& world, const RectTransform& widget, int fingerId);
  static void MoveFinger(World& world, int fingerId, Vector2 to);
  static void Lift(World& world, int fingerId, Vector2 at);
};

}  // namespace sc
