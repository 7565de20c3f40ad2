/*
 * Builds the free hunt's set-up panel as a tree of UI objects and wires its buttons to a handler
 * on the full-screen backdrop. Clicks reach the handler by method name, with an argument telling
 * it which button was pressed, and the handler is also given the widgets and the two sprites. The
 * sprites drawn at the start show the first difficulty as chosen. The screen is switched off once
 * everything is linked and returned for the caller to store.
 */
#include "content/missions/free_hunt_setup_screen.h"

#include <array>
#include <string>

#include "content/hud/hud_sprites.h"
#include "content/sprites/sprite_library.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"
#include "game/mission/free_world_ui_handler.h"

namespace content {
namespace {

using sc::Color;
using sc::UiFactory;
using sc::UiPlacement;
using sc::Vector2;
using L = MissionHudLayout;

using P = MissionHudPalette;
constexpr Color kPanel = P::kPanel, kGo = P::kGo, kNeutral = P::kNeutral, kFigure = P::kFigure;
// Lighter than the HUD's dim: the forest stays in view behind the set-up screen.
constexpr Color kDim{0.0f, 0.0f, 0.0f, 0.35f};
const Vector2 kCentre{0.5f};

// 1300 canvas units wide: inside a 4:3 screen (1440 at the canvas's 1080 height).
constexpr Vector2 kPanelSize{1300.0f, 820.0f};

struct Difficulty {
  const char* name;
  const char* label;
  Color color;
};
// The order is the difficulty index: a button's place here decides its position on screen, the
// number its click sends and its slot in mlist_DiffBtns. It has to match the easy-first order of
// the creatures in the plan.
constexpr std::array<Difficulty, 3> kDifficulties{{
    {"Btn_Easy", "EASY", {0.28f, 0.62f, 0.30f, 1.0f}},
    {"Btn_Medium", "MEDIUM", {0.86f, 0.58f, 0.16f, 1.0f}},
    {"Btn_Hard", "HARD", {0.84f, 0.24f, 0.18f, 1.0f}},
}};

sc::Text* Label(const char* name, sc::GameObject* parent, const UiPlacement& at, std::string text, float size,
                Color color = Color::White()) {
  sc::Text* t = UiFactory::CreateText(name, parent, at, std::move(text), size);
  t->color = color;
  t->alignment = sc::TextAnchor::MiddleCenter;
  return t;
}

// The factory's button is restyled after it is made: the sliced sprite keeps its rounded corners
// undistorted at any button size, and the caption takes the HUD's button text size. A button
// without a child named "Text" keeps just the new sprite.
sc::Button* RoundedButton(const char* name, sc::GameObject* parent, const UiPlacement& at, std::string label,
                          Color color, const sc::SpritePtr& sprite) {
  sc::Button* b = UiFactory::CreateButton(name, parent, at, std::move(label), color);
  auto* img = b->gameObject().GetComponent<sc::UiImage>();
  img->sprite = sprite;
  img->type = sc::UiImageType::Sliced;
  if (auto* t = b->gameObject().transform().Find("Text")) {
    auto* text = t->gameObject().GetComponent<sc::Text>();
    text->fontSize = L::kButtonTextSize;
    text->bold = true;
  }
  return b;
}

}  // namespace

game::FreeWorldUIHandler* BuildFreeHuntSetupScreen(const MissionHud& hud) {
  const HudSprites& sprites = MissionHudSprites();
  const sc::SpritePtr selected = sprites.panel;
  const sc::SpritePtr dimmed = SpriteNamed("rounded_panel_dim");

  // A light dim: the forest stays in view behind the panel.
  sc::GameObject* screen = &UiFactory::CreateImage("FreeWorldSetup", hud.root, UiPlacement::Fill(), kDim)->gameObject();
  auto* ui = screen->AddComponent<game::FreeWorldUIHandler>();
  // The same two sprites draw the difficulty buttons' first state below, so the handler and the
  // builder agree on how chosen and unchosen look.
  ui->spr_Sel = selected;
  ui->spr_DSel = dimmed;

  sc::UiImage* panel = UiFactory::CreateImage("Panel", screen, UiPlacement::At(kCentre, {0, 0}, kPanelSize), kPanel, selected);
  panel->type = sc::UiImageType::Sliced;
  sc::GameObject* p = &panel->gameObject();
  Label("Title", p, UiPlacement::At({0.5f, 1}, {0, -75}, {1200, 90}), "FREE HUNT", L::kTitleSize)->bold = true;
  Label("Hint", p, UiPlacement::At({0.5f, 1}, {0, -140}, {1200, 50}), "Hunt as many as you choose, from every side.",
        34.0f, Color(0.85f, 0.88f, 0.9f, 1.0f));

  // The count between its arrows.
  Label("CountCaption", p, UiPlacement::At(kCentre, {0, 175}, {700, 56}), "CREATURES", L::kBodySize);
  sc::Button* prev = RoundedButton("Btn_Prev", p, UiPlacement::At(kCentre, {-230, 85}, {130, 130}), "", kNeutral, selected);
  // The method is bound by its name, so renaming it in the handler means changing the string here
  // too. The argument lets one method serve both arrows.
  prev->onClick.Add(ui, "OnBtnClick", std::string("Btn_Prev"));
  sc::Button* next = RoundedButton("Btn_Next", p, UiPlacement::At(kCentre, {230, 85}, {130, 130}), "", kNeutral, selected);
  next->onClick.Add(ui, "OnBtnClick", std::string("Btn_Next"));
  for (auto [button, chevron] : {std::pair{prev, "chevron_left"}, std::pair{next, "chevron_right"}}) {
    sc::UiImage* arrow = UiFactory::CreateImage("Arrow", &button->gameObject(), UiPlacement::At(kCentre, {0, 0}, {80, 80}),
                                                Color::White(), SpriteNamed(chevron));
    // The picture covers the middle of its button, and without this it would be the topmost target
    // under the pointer there.
    arrow->raycastTarget = false;
  }
  ui->Btn_Prev = prev;
  ui->Btn_Next = next;
  // The "5" is only the text first shown; no count is passed to the handler here.
  sc::Text* count = Label("Text_DinoNum", p, UiPlacement::At(kCentre, {0, 85}, {260, 130}), "5", 96.0f, kFigure);
  count->bold = true;
  ui->Text_DinoNum = count;

  // The difficulty buttons, difficulty 0 first.
  Label("DifficultyCaption", p, UiPlacement::At(kCentre, {0, -40}, {700, 56}), "DIFFICULTY", L::kBodySize);
  for (int i = 0; i < static_cast<int>(kDifficulties.size()); ++i) {
    const Difficulty& d = kDifficulties[static_cast<size_t>(i)];
    // Offsets of -380, 0 and 380 with a width of 340 leave gaps of 40 between the buttons. The row
    // spans -550 to 550, inside the panel's half width of 650.
    sc::Button* b = RoundedButton(d.name, p, UiPlacement::At(kCentre, {(i - 1) * 380.0f, -130}, {340, 120}), d.label,
                                  d.color, i == 0 ? selected : dimmed);
    b->onClick.Add(ui, "Check_Difficulty", i);
    // Added in loop order, so the image at index i belongs to the button that sends i.
    ui->mlist_DiffBtns.emplace_back(b->gameObject().GetComponent<sc::UiImage>());
  }

  sc::Button* start = RoundedButton("Btn_Select", p, UiPlacement::At({0.5f, 0}, {0, 95}, {440, 130}), "HUNT!", kGo, selected);
  start->onClick.Add(ui, "Btn_Select");
  screen->SetActive(false);
  return ui;
}

}  // namespace content
