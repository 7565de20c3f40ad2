/*
 * Creates the front-end's widgets through UiFactory and then applies the common sprites, text
 * style and click wiring. CoinCounter is assembled from the smaller helpers, while AddEffect
 * attaches a tween to an object that already exists. The placement's size also shapes the content,
 * setting a button's font, an icon's size and the coin counter's proportions.
 */
#include "content/menu/frontend_style.h"

#include <utility>

#include "content/menu/frontend_sprites.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/hud/update_coin_count.h"

namespace content::frontend {

// Sliced drawing keeps the rounded corners in shape, so one sprite serves both a thin track and a
// large panel.
sc::UiImage* Panel(const std::string& name, sc::GameObject* parent, const sc::UiPlacement& at, sc::Color color) {
  sc::UiImage* img = sc::UiFactory::CreateImage(name, parent, at, color, FrontendSprite("panel"));
  img->type = sc::UiImageType::Sliced;
  return img;
}

sc::UiImage* Picture(const std::string& name, sc::GameObject* parent, const sc::UiPlacement& at, const char* sprite,
                     sc::Color color) {
  sc::UiImage* img = sc::UiFactory::CreateImage(name, parent, at, color, FrontendSprite(sprite));
  img->preserveAspect = true;
  img->raycastTarget = false;
  return img;
}

sc::Text* Label(const std::string& name, sc::GameObject* parent, const sc::UiPlacement& at, std::string text,
                float size, sc::Color color, bool bold) {
  sc::Text* t = sc::UiFactory::CreateText(name, parent, at, std::move(text), size);
  t->color = color;
  t->bold = bold;
  t->outline = true;
  return t;
}

sc::Button* NamedButton(const std::string& name, sc::GameObject* parent, const sc::UiPlacement& at, std::string label,
                        sc::Color color, sc::Component* target, const char* method) {
  sc::Button* b = sc::UiFactory::CreateButton(name, parent, at, std::move(label), color);
  auto* img = b->gameObject().GetComponent<sc::UiImage>();
  img->sprite = FrontendSprite("button");
  img->type = sc::UiImageType::Sliced;
  if (sc::Text* text = ButtonLabel(b)) {
    text->fontSize = at.size.y >= kMainButtonHeight ? TextSize::kButton * 1.2f : TextSize::kButton;
    text->bold = true;
  }
  // The button's name is registered with the target and method, so renaming a button also changes
  // what its click is bound to. Without a target the button stays unwired.
  if (target) b->onClick.Add(target, method, name);
  return b;
}

sc::Button* IconButton(const std::string& name, sc::GameObject* parent, const sc::UiPlacement& at, const char* sprite,
                       sc::Color color, sc::Component* target, const char* method) {
  sc::Button* b = sc::UiFactory::CreateButton(name, parent, at, {}, color);
  b->gameObject().GetComponent<sc::UiImage>()->sprite = FrontendSprite("button_round");
  // A 170 by 170 button gets an icon of 98.6 by 98.6, centred.
  const sc::Vector2 icon = at.size * 0.58f;
  Picture("Icon", &b->gameObject(), sc::UiPlacement::At({0.5f, 0.5f}, {0, 0}, icon), sprite);
  if (target) b->onClick.Add(target, method, name);
  return b;
}

// Finds the label by its child name "Text". A null button, a missing child or a child without a
// Text component gives null, so callers must test the result.
sc::Text* ButtonLabel(sc::Button* button) {
  if (!button) return nullptr;
  sc::Transform* t = button->gameObject().transform().Find("Text");
  return t ? t->gameObject().GetComponent<sc::Text>() : nullptr;
}

// Adds a new TweenHandler on each call and returns it, so the caller can set further fields.
game::TweenHandler* AddEffect(sc::GameObject* obj, game::TweenHandler::e_EffectType effect, float time, float delay,
                              game::TweenHandler::e_SlideFrom side, sc::EaseType ease) {
  auto* t = obj->AddComponent<game::TweenHandler>();
  t->m_EffectType = effect;
  t->m_SlideFrom = side;
  t->mf_Time = time;
  t->mf_Delay = delay;
  t->effectType = ease;
  return t;
}

sc::GameObject* CoinCounter(sc::GameObject* parent, const sc::UiPlacement& at) {
  sc::UiImage* back = Panel("CoinCounter", parent, at, Palette::kPanel);
  back->raycastTarget = false;
  sc::GameObject* obj = &back->gameObject();
  // Everything scales with the height: at 100, the icon spans 15 to 95 and the number starts at
  // 105 in size 60.
  const float h = at.size.y;
  Picture("CoinIcon", obj, sc::UiPlacement::At({0, 0.5f}, {h * 0.55f, 0}, {h * 0.8f, h * 0.8f}), "coin");
  sc::Text* value =
      Label("Text_Coins", obj, sc::UiPlacement::Fill({h * 1.05f, 0}, {h * 0.3f, 0}), "0", h * 0.6f, Palette::kGold);
  value->alignment = sc::TextAnchor::MiddleRight;
  auto* counter = obj->AddComponent<game::UpdateCoinCount>();
  counter->_CoinText = value;
  return obj;
}

}  // namespace content::frontend
