#pragma once
// The look of the front-end screens (start-up, menu, armoury, loading): one palette, rounded
// panels, bold labels with a dark outline, and buttons that report their own object name to a
// handler's OnBtnClick. Sizes are canvas units of the 1920×1080 landscape canvas.
#include <string>

#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_factory.h"
#include "game/hud/tween_handler.h"

namespace sc {
class Button;
class Component;
class GameObject;
class Text;
class UiImage;
}  // namespace sc

namespace content::frontend {

struct Palette {
  static constexpr sc::Color kPanel{0.08f, 0.11f, 0.14f, 0.88f};
  static constexpr sc::Color kPanelLight{0.16f, 0.21f, 0.26f, 0.94f};
  static constexpr sc::Color kPanelSolid{0.16f, 0.21f, 0.26f, 1.0f};  // a question over a page
  static constexpr sc::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
  static constexpr sc::Color kGo{0.25f, 0.68f, 0.30f, 1.0f};
  static constexpr sc::Color kAction{0.93f, 0.56f, 0.13f, 1.0f};
  static constexpr sc::Color kNeutral{0.27f, 0.34f, 0.42f, 1.0f};
  static constexpr sc::Color kDanger{0.85f, 0.25f, 0.2f, 1.0f};
  static constexpr sc::Color kGold{1.0f, 0.82f, 0.25f, 1.0f};
  static constexpr sc::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr sc::Color kMuted{0.72f, 0.78f, 0.82f, 1.0f};
  static constexpr sc::Color kSniper{0.22f, 0.47f, 0.78f, 0.95f};
  static constexpr sc::Color kAssault{0.80f, 0.38f, 0.16f, 0.95f};
};

struct TextSize {
  static constexpr float kHero = 120.0f;
  static constexpr float kTitle = 76.0f;
  static constexpr float kHeading = 54.0f;
  static constexpr float kButton = 50.0f;
  static constexpr float kBody = 40.0f;
  static constexpr float kSmall = 32.0f;
};

// Height of the buttons of main actions and of secondary ones.
inline constexpr float kMainButtonHeight = 170.0f;
inline constexpr float kButtonHeight = 130.0f;

// A rounded panel (nine-sliced).
sc::UiImage* Panel(const std::string& name, sc::GameObject* parent, const sc::UiPlacement& at,
                   sc::Color color = Palette::kPanel);
// A picture from the front-end sprite set; touches pass through it.
sc::UiImage* Picture(const std::string& name, sc::GameObject* parent, const sc::UiPlacement& at, const char* sprite,
                     sc::Color color = Palette::kText);
// A bold, outlined label.
sc::Text* Label(const std::string& name, sc::GameObject* parent, const sc::UiPlacement& at, std::string text,
                float size = TextSize::kBody, sc::Color color = Palette::kText, bool bold = true);
// A rounded button with a label; a click calls `method` on `target` with the button's name
// (when `target` is given).
sc::Button* NamedButton(const std::string& name, sc::GameObject* parent, const sc::UiPlacement& at, std::string label,
                        sc::Color color, sc::Component* target = nullptr, const char* method = "OnBtnClick");
// A round button showing an icon (and no label); the same binding.
sc::Button* IconButton(const std::string& name, sc::GameObject* parent, const sc::UiPlacement& at, const char* sprite,
                       sc::Color color, sc::Component* target = nullptr, const char* method = "OnBtnClick");
// The label object of a button built above.
sc::Text* ButtonLabel(sc::Button* button);

// An entrance effect played with the page the element belongs to.
game::TweenHandler* AddEffect(sc::GameObject* obj, game::TweenHandler::e_EffectType effect, float time, float delay,
                              game::TweenHandler::e_SlideFrom side = game::TweenHandler::e_SlideFrom::None,
                              sc::EaseType ease = sc::EaseType::EaseOutBack);
// A coin icon with the live balance beside it (UpdateCoinCount).
sc::GameObject* CoinCounter(sc::GameObject* parent, const sc::UiPlacement& at);

}  // namespace content::frontend
