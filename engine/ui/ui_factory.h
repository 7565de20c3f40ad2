#pragma once
// Builders for interface objects with the usual child layout, for scene builders and tests.
//
//   Canvas* hud = UiFactory::CreateCanvas("HUD", 10);
//   Button* pause = UiFactory::CreateButton("Btn_Pause", hud->gameObject(),
//       UiPlacement::At({1, 1}, {-80, -80}, {120, 120}), "II");
//   pause->onClick.Add(handler, "OnBtnClick", std::string("Btn_Pause"));
#include <string>

#include "engine/core/math.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"

namespace sc {

class Button;
class Canvas;
class GameObject;
class UiImage;
class RectTransform;
class ScrollRect;
class Text;

// Anchors, pivot, anchored position and size of a new rect.
struct UiPlacement {
  Vector2 anchorMin{0.5f};
  Vector2 anchorMax{0.5f};
  Vector2 pivot{0.5f};
  Vector2 position{0.0f};
  Vector2 size{100.0f, 100.0f};

  // A fixed-size rect whose pivot sits `position` units from the anchor point.
  static UiPlacement At(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot = Vector2(0.5f)) {
    return {anchor, anchor, pivot, position, size};
  }
  // Stretched over the parent, inset by `insetMin` (left, bottom) and `insetMax` (right, top).
  static UiPlacement Fill(Vector2 insetMin = Vector2(0.0f), Vector2 insetMax = Vector2(0.0f)) {
    Vector2 size = -(insetMin + insetMax);
    return {Vector2(0.0f), Vector2(1.0f), Vector2(0.5f), insetMin + size * 0.5f, size};
  }
};

class UiFactory {
 public:
  static Canvas* CreateCanvas(std::string name, int sortOrder = 0, GameObject* parent = nullptr);
  static RectTransform* CreateRect(std::string name, GameObject* parent, const UiPlacement& placement);
  static void Place(RectTransform& rect, const UiPlacement& placement);
  static UiImage* CreateImage(std::string name, GameObject* parent, const UiPlacement& placement,
                            Color color = Color::White(), SpritePtr sprite = {});
  static Text* CreateText(std::string name, GameObject* parent, const UiPlacement& placement, std::string text,
                          float fontSize = 30.0f);
  // An image with a Button, and a child "Text" label filling it when `label` is not empty.
  static Button* CreateButton(std::string name, GameObject* parent, const UiPlacement& placement,
                              std::string label = {}, Color color = Color::White());
  // Children: "Background" (image), "Fill Area"/"Fill" (image), "Handle Slide Area"/"Handle"
  // (image, as thick as the slider).
  static Slider* CreateSlider(std::string name, GameObject* parent, const UiPlacement& placement,
                              SliderDirection direction = SliderDirection::LeftToRight);
  // A ScrollRect whose child "Viewport" (an invisible image that catches drags) holds "Content",
  // a rect of `contentSize` pinned to the viewport's top-left corner.
  static ScrollRect* CreateScrollView(std::string name, GameObject* parent, const UiPlacement& placement,
                                      Vector2 contentSize);
};

}  // namespace sc
