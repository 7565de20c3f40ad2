/*
 * Builds interface objects from a name, a parent and a UiPlacement. CreateRect makes the object
 * and its RectTransform, and the image and text builders add a graphic to that same object. The
 * button, slider and scroll view builders assemble their parts from these, then add the
 * controlling component to the root object and hand it the child rects it drives.
 */
#include "engine/ui/ui_factory.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"

namespace sc {

Canvas* UiFactory::CreateCanvas(std::string name, int sortOrder, GameObject* parent) {
  GameObject* obj = GameObject::Create(std::move(name), parent);
  Canvas* canvas = obj->AddComponent<Canvas>();
  canvas->sortOrder = sortOrder;
  return canvas;
}

// size goes into sizeDelta, which is added to the span between the anchors. Fill with insets of 10
// on each side therefore gives a size of -20 and a position of 10 - 10 = 0, leaving the rect 20
// units smaller than its parent.
void UiFactory::Place(RectTransform& rect, const UiPlacement& p) {
  rect.anchorMin = p.anchorMin;
  rect.anchorMax = p.anchorMax;
  rect.pivot = p.pivot;
  rect.sizeDelta = p.size;
  rect.SetAnchoredPosition(p.position);
}

RectTransform* UiFactory::CreateRect(std::string name, GameObject* parent, const UiPlacement& placement) {
  GameObject* obj = GameObject::Create(std::move(name), parent);
  RectTransform* rect = obj->AddComponent<RectTransform>();
  Place(*rect, placement);
  return rect;
}

UiImage* UiFactory::CreateImage(std::string name, GameObject* parent, const UiPlacement& placement, Color color,
                              SpritePtr sprite) {
  RectTransform* rect = CreateRect(std::move(name), parent, placement);
  UiImage* image = rect->gameObject().AddComponent<UiImage>(std::move(sprite));
  image->color = color;
  return image;
}

Text* UiFactory::CreateText(std::string name, GameObject* parent, const UiPlacement& placement, std::string text,
                            float fontSize) {
  RectTransform* rect = CreateRect(std::move(name), parent, placement);
  Text* label = rect->gameObject().AddComponent<Text>(std::move(text));
  label->fontSize = fontSize;
  return label;
}

Button* UiFactory::CreateButton(std::string name, GameObject* parent, const UiPlacement& placement,
                                std::string label, Color color) {
  UiImage* image = CreateImage(std::move(name), parent, placement, color);
  GameObject& obj = image->gameObject();
  Button* button = obj.AddComponent<Button>();
  // The label is a child of the button's own object, so a handler search that starts at the label
  // also climbs to the button.
  if (!label.empty()) CreateText("Text", &obj, UiPlacement::Fill(), std::move(label));
  return button;
}

Slider* UiFactory::CreateSlider(std::string name, GameObject* parent, const UiPlacement& placement,
                                SliderDirection direction) {
  RectTransform* root = CreateRect(std::move(name), parent, placement);
  GameObject* obj = &root->gameObject();
  bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  // Taken from the placement, not from the resolved rect, so it is the real cross size only when
  // the anchors coincide on that axis.
  float thickness = horizontal ? placement.size.y : placement.size.x;
  CreateImage("Background", obj, UiPlacement::Fill(), Color(0.2f, 0.2f, 0.2f, 0.8f));

  RectTransform* fillArea = CreateRect("Fill Area", obj, UiPlacement::Fill());
  UiImage* fill = CreateImage("Fill", &fillArea->gameObject(), UiPlacement::Fill(), Color(0.9f, 0.75f, 0.2f, 1.0f));
  // A touch on the fill falls through to whatever lies behind it.
  fill->raycastTarget = false;

  // The handle's centre travels the whole length; the slide area is inset by half a handle.
  Vector2 inset = horizontal ? Vector2(thickness * 0.5f, 0.0f) : Vector2(0.0f, thickness * 0.5f);
  // A horizontal slider of 300 by 40 gets an inset of 20 at each end, so the slide area is 260
  // wide and the handle's centre runs from 20 to 280.
  RectTransform* slideArea = CreateRect("Handle Slide Area", obj, UiPlacement::Fill(inset, inset));
  UiPlacement handlePlace = UiPlacement::Fill();
  // Zero keeps the handle as thick as the slide area. The other component is added to the anchor
  // span on the travel axis, so the handle is square once the anchors meet there.
  handlePlace.size = horizontal ? Vector2(thickness, 0.0f) : Vector2(0.0f, thickness);
  UiImage* handle = CreateImage("Handle", &slideArea->gameObject(), handlePlace);

  Slider* slider = obj->AddComponent<Slider>();
  slider->direction = direction;
  slider->fillRect = fill->rectTransform();
  slider->handleRect = handle->rectTransform();
  slider->targetGraphic = handle;
  // Comes last because the direction and both rects must be set before the visuals can follow
  // them.
  slider->UpdateVisuals();
  return slider;
}

ScrollRect* UiFactory::CreateScrollView(std::string name, GameObject* parent, const UiPlacement& placement,
                                        Vector2 contentSize) {
  RectTransform* root = CreateRect(std::move(name), parent, placement);
  UiImage* viewport = CreateImage("Viewport", &root->gameObject(), UiPlacement::Fill(), Color::Clear());
  // A clear image emits no quad, so the viewport stays unseen while still taking part in touch
  // tests.
  viewport->raycastWhenTransparent = true;
  // With the pivot at the top-left corner, a later change of size grows the content right and down
  // and leaves that corner in place.
  RectTransform* content =
      CreateRect("Content", &viewport->gameObject(), UiPlacement::At({0, 1}, {0, 0}, contentSize, {0, 1}));
  ScrollRect* scroll = root->gameObject().AddComponent<ScrollRect>();
  scroll->viewport = viewport->rectTransform();
  scroll->content = content;
  return scroll;
}

}  // namespace sc
