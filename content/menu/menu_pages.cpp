// The pages of the main menu: main, settings, about (unused by the menu flows) and mode selection,
// and the quit question that Esc / Back asks on the main page.
#include <array>
#include <string>

#include "content/menu/frontend_sprites.h"
#include "content/menu/frontend_style.h"
#include "content/menu/menu_build.h"
#include "content/menu/menu_scene.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"
#include "game/frontend/menu_handler.h"
#include "game/hud/button_high_light_script.h"
#include "game/hud/page_anim_handler.h"
#include "game/profile/static_variables.h"
#include "game/services/ad_manager.h"
#include "game/services/show_rewarded_ad_button.h"
#include "game/weapons/checkslidervalue.h"

namespace content {

namespace {

using namespace frontend;
using sc::UiPlacement;
using sc::Vector2;
using Effect = game::TweenHandler::e_EffectType;
using Side = game::TweenHandler::e_SlideFrom;
using L = MenuLayout;

const Vector2 kCentre{0.5f};

// Makes a full-size page and adds it to mg_UIObjs. A page's index is therefore its build order:
// main 0, settings 1, about 2, mode selection 3.
sc::GameObject* Page(MenuBuild& b, const char* name, bool dim) {
  sc::GameObject* page = &sc::UiFactory::CreateRect(name, b.menuRoot, UiPlacement::Fill())->gameObject();
  if (dim) page->AddComponent<sc::UiImage>()->color = Palette::kDim;
  // The page stays active at scale zero, unlike the level lists and the quit question, which are
  // switched off with SetActive.
  page->transform().SetLocalScale(sc::Vector3(0.0f));  // pages are shown by scale
  page->AddComponent<game::PageAnimHandler>();
  b.menu->mg_UIObjs.emplace_back(page);
  return page;
}

// Binds the click to the menu's OnBtnClick, which is given the object's name. The name is thus
// part of the behaviour, odd spellings such as Btn_SetingsBack included, and can't be changed here
// alone.
sc::Button* MenuButton(MenuBuild& b, const char* name, sc::GameObject* parent, const UiPlacement& at, const char* label,
                       sc::Color color) {
  return NamedButton(name, parent, at, label, color, b.menu);
}

// The title of a page, sliding down from the top edge.
void PageTitle(sc::GameObject* page, const char* text) {
  sc::Text* title =
      Label("Title", page, UiPlacement::At({0.5f, 1}, {0, -100}, {1300, 110}), text, TextSize::kTitle, Palette::kGold);
  AddEffect(&title->gameObject(), Effect::Slide, 0.45f, 0.0f, Side::Up);
}

// The entrance is staggered by the delays: the title at 0, then Play at 0.15 and the lower buttons
// at 0.25, 0.3 and 0.35 from left to right.
void BuildMainPage(MenuBuild& b) {
  sc::GameObject* page = Page(b, "MainPage", false);
  // At 2600 the shade is wider than the 1920 canvas, so its side edges stay out of view on wider
  // screens too.
  sc::UiImage* glow = sc::UiFactory::CreateImage("Shade", page, UiPlacement::At({0.5f, 0}, {0, 300}, {2600, 600}),
                                                 sc::Color(0, 0, 0, 0.45f), FrontendSprite("gradient_up"));
  // The shade is decoration and must not take touches.
  glow->raycastTarget = false;

  sc::Text* title = Label("Title", page, UiPlacement::At(kCentre, {0, 330}, {1700, 170}), "SCOPE & CLAW",
                          TextSize::kHero * 1.15f, Palette::kGold);
  AddEffect(&title->gameObject(), Effect::Slide, 0.55f, 0.0f, Side::Up);
  sc::Text* subtitle = Label("Subtitle", page, UiPlacement::At(kCentre, {0, 215}, {1400, 70}),
                             "HUNT DINOSAURS AND WILD BEASTS", TextSize::kHeading * 0.75f, Palette::kText);
  game::TweenHandler* fade = AddEffect(&subtitle->gameObject(), Effect::AlphaFade, 0.6f, 0.35f);
  // Set because the element being faded is a Text and not an image.
  fade->mb_IsText = true;

  sc::Button* play =
      MenuButton(b, "Btn_Play", page, UiPlacement::At(kCentre, {0, -10}, L::kPlaySize), "PLAY", Palette::kGo);
  // NamedButton takes no font size, so the finished label is changed instead: 120 * 0.65 = 78.
  ButtonLabel(play)->fontSize = TextSize::kHero * 0.65f;
  AddEffect(&play->gameObject(), Effect::Slide, 0.5f, 0.15f, Side::Down);
  auto* pulse = play->gameObject().AddComponent<game::ButtonHighLightScript>();
  pulse->changeAmount = 0.06f;
  pulse->totalTime = 0.4f;
  pulse->delayTime = 1.5f;

  // Three equal buttons with the middle one centred. The outer centres are w + gap away, which
  // leaves exactly the gap of 40 between neighbouring edges.
  const float y = -255.0f, w = L::kSecondarySize.x, gap = 40.0f;
  sc::Button* settings =
      MenuButton(b, "Btn_Settings", page, UiPlacement::At(kCentre, {-(w + gap), y}, L::kSecondarySize), "SETTINGS",
                 Palette::kNeutral);
  AddEffect(&settings->gameObject(), Effect::Slide, 0.5f, 0.25f, Side::Down);
  sc::Button* cash = MenuButton(b, "Btn_FreeCash", page, UiPlacement::At(kCentre, {0, y}, L::kSecondarySize),
                                "FREE COINS", Palette::kAction);
  // Works beside the binding made by MenuButton, so the menu still receives this button's name on
  // a click.
  cash->gameObject().AddComponent<game::ShowRewardedAdButton>();
  AddEffect(&cash->gameObject(), Effect::Slide, 0.5f, 0.3f, Side::Down);
  sc::Button* rate = MenuButton(b, "Btn_RateUs", page, UiPlacement::At(kCentre, {w + gap, y}, L::kSecondarySize),
                                "RATE US", Palette::kNeutral);
  // The binding is made only if the ad manager already exists when the menu is built. Without it
  // the click still reaches the menu by name, but RateUS is not called.
  if (game::AdManager* ads = game::AdManager::Instance()) rate->onClick.Add(ads, "RateUS");
  AddEffect(&rate->gameObject(), Effect::Slide, 0.5f, 0.35f, Side::Down);

  sc::GameObject* coins = CoinCounter(page, UiPlacement::At({1, 1}, {-210, -75}, L::kCoinCounterSize));
  AddEffect(coins, Effect::Slide, 0.45f, 0.2f, Side::Right);
}

void BuildSettingsPage(MenuBuild& b) {
  sc::GameObject* page = Page(b, "SettingsPage", true);
  sc::UiImage* panel = Panel("Panel", page, UiPlacement::At(kCentre, {0, 0}, {1100, 1000}), Palette::kPanelLight);
  sc::GameObject* p = &panel->gameObject();
  AddEffect(p, Effect::Scale, 0.35f, 0.0f);
  Label("Title", p, UiPlacement::At({0.5f, 1}, {0, -85}, {1000, 100}), "SETTINGS", TextSize::kTitle, Palette::kGold);

  // Sound: the button shows ON or OFF (MenuHandler switches the two labels).
  Picture("SoundIcon", p, UiPlacement::At({0, 1}, {140, -230}, {110, 110}), "speaker");
  Label("SoundCaption", p, UiPlacement::At({0, 1}, {420, -230}, {400, 80}), "SOUND", TextSize::kHeading)->alignment =
      sc::TextAnchor::MiddleLeft;
  // The button's own label is left empty because the two state labels below take its place.
  sc::Button* sound =
      MenuButton(b, "Btn_Sound", p, UiPlacement::At({1, 1}, {-300, -230}, {400, kButtonHeight}), "", Palette::kNeutral);
  // Both labels fill the same button, one on top of the other, so only one of them should be
  // active at a time. The menu keeps both objects for that switch.
  b.menu->Text_SoundOn =
      &Label("Text_SoundOn", &sound->gameObject(), UiPlacement::Fill(), "ON", TextSize::kButton, Palette::kGo)
           ->gameObject();
  b.menu->Text_SoundOff =
      &Label("Text_SoundOff", &sound->gameObject(), UiPlacement::Fill(), "OFF", TextSize::kButton, Palette::kDanger)
           ->gameObject();

  // Left-handed HUD and x-ray colours: each button shows its current choice (MenuHandler switches the labels).
  struct Choice {
    const char* caption;
    const char* button;
    const char* first;
    const char* second;
    // Addresses of the MenuHandler fields that receive the new labels, which lets one loop fill
    // different fields.
    sc::Ref<sc::GameObject>* firstLabel;
    sc::Ref<sc::GameObject>* secondLabel;
  };
  const Choice choices[] = {
      {"LEFT-HANDED", "Btn_LeftHanded", "ON", "OFF", &b.menu->Text_LeftHandedOn, &b.menu->Text_LeftHandedOff},
      {"X-RAY COLOURS", "Btn_XRayPalette", "HIGH CONTRAST", "STANDARD", &b.menu->Text_XRayHighContrast,
       &b.menu->Text_XRayStandard},
  };
  // The rows carry on below the sound row at -230 in steps of 140, so they sit at -370 and -510.
  // Buttons 130 high leave 10 between rows, and a third row would run into the sensitivity caption
  // at -630.
  float rowY = -370.0f;
  for (const Choice& c : choices) {
    // The caption's object name is built from the button's, so the two rows don't share one.
    Label(std::string(c.button) + "Caption", p, UiPlacement::At({0, 1}, {345, rowY}, {520, 80}), c.caption,
          TextSize::kHeading)
        ->alignment = sc::TextAnchor::MiddleLeft;
    sc::Button* btn =
        MenuButton(b, c.button, p, UiPlacement::At({1, 1}, {-300, rowY}, {400, kButtonHeight}), "", Palette::kNeutral);
    *c.firstLabel = &Label("Text_On", &btn->gameObject(), UiPlacement::Fill(), c.first, TextSize::kButton * 0.8f,
                           Palette::kGo)
                         ->gameObject();
    *c.secondLabel = &Label("Text_Off", &btn->gameObject(), UiPlacement::Fill(), c.second,
                            TextSize::kButton * 0.8f, Palette::kText)
                          ->gameObject();
    rowY -= 140.0f;
  }

  // Look sensitivity, 0 to 10.
  Label("SensitivityCaption", p, UiPlacement::At({0.5f, 1}, {0, -630}, {900, 70}), "LOOK SENSITIVITY",
        TextSize::kHeading * 0.85f);
  sc::Slider* slider =
      sc::UiFactory::CreateSlider("Slider_Sensitivity", p, UiPlacement::At({0.5f, 1}, {0, -720}, {760, 70}));
  slider->minValue = 0.0f;
  slider->maxValue = 10.0f;
  // Whole steps from 0 to 10 give eleven settings, in line with the whole number the value is
  // loaded from.
  slider->wholeNumbers = true;
  // Set after the range, so the value is judged against 0 to 10, and without a notification,
  // because showing the stored value is not a change made by the player.
  slider->SetValueWithoutNotify(static_cast<float>(game::StaticVariables::_iSensitivityVal));
  sc::GameObject* s = &slider->gameObject();
  // The paths name the parts that CreateSlider makes. A part that isn't found is skipped and keeps
  // its default look; one that is found is expected to carry a UiImage.
  if (sc::Transform* bg = s->transform().Find("Background")) {
    auto* img = bg->gameObject().GetComponent<sc::UiImage>();
    img->color = Palette::kPanel;
  }
  if (sc::Transform* fill = s->transform().Find("Fill Area/Fill"))
    fill->gameObject().GetComponent<sc::UiImage>()->color = Palette::kGold;
  if (sc::Transform* handle = s->transform().Find("Handle Slide Area/Handle")) {
    auto* img = handle->gameObject().GetComponent<sc::UiImage>();
    img->sprite = FrontendSprite("circle");
    img->color = Palette::kText;
  }
  // The component is given its slider before it is bound to the event, so the first change already
  // finds it set.
  auto* check = s->AddComponent<game::Checkslidervalue>();
  check->_Slidervalue = slider;
  slider->onValueChanged.Add(check, "CheckSlidervaluefunc");
  Label("Low", p, UiPlacement::At({0.5f, 1}, {-470, -720}, {140, 60}), "LOW", TextSize::kSmall, Palette::kMuted);
  Label("High", p, UiPlacement::At({0.5f, 1}, {470, -720}, {140, 60}), "HIGH", TextSize::kSmall, Palette::kMuted);

  // This name differs from the Btn_SetBack of the about and mode pages, so the menu can tell
  // leaving the settings from leaving those.
  MenuButton(b, "Btn_SetingsBack", p, UiPlacement::At({0.5f, 0}, {0, 95}, {420, kButtonHeight}), "BACK", Palette::kGo);
}

// Page 2: nothing in the menu opens it; it holds the credits and a way back.
void BuildAboutPage(MenuBuild& b) {
  // The page has to be built even though it stays closed: without it the mode page would move from
  // index 3 to 2 in mg_UIObjs.
  sc::GameObject* page = Page(b, "AboutPage", true);
  sc::UiImage* panel = Panel("Panel", page, UiPlacement::At(kCentre, {0, 0}, {1100, 640}), Palette::kPanelLight);
  sc::GameObject* p = &panel->gameObject();
  AddEffect(p, Effect::Scale, 0.35f, 0.0f);
  Label("Title", p, UiPlacement::At({0.5f, 1}, {0, -85}, {1000, 100}), "ABOUT", TextSize::kTitle, Palette::kGold);
  Label("Body", p, UiPlacement::At(kCentre, {0, 30}, {950, 260}),
        "Scope & Claw: a hunting game of dinosaurs and wild beasts, built with its own engine.", TextSize::kBody,
        Palette::kText, false);
  MenuButton(b, "Btn_SetBack", p, UiPlacement::At({0.5f, 0}, {0, 110}, {420, kButtonHeight}), "BACK", Palette::kGo);
}

// What sets one mode card apart from the next; the position in the array gives the mode's index.
struct ModeCard {
  const char* button;
  const char* title;
  const char* sprite;
  sc::Color color;
};

void BuildModePage(MenuBuild& b) {
  sc::GameObject* page = Page(b, "ModePage", false);
  PageTitle(page, "CHOOSE YOUR HUNT");
  // The order is the mode index used below for SelectMode and HuntModeOf, so entries can't be
  // swapped for looks alone.
  const std::array<ModeCard, 4> cards{{
      {kModeButtons[0], "DINO", "silhouette_dino", {0.30f, 0.50f, 0.28f, 0.95f}},
      {kModeButtons[1], "DEER", "silhouette_deer", {0.50f, 0.40f, 0.26f, 0.95f}},
      {kModeButtons[2], "WILD", "silhouette_wild", {0.62f, 0.46f, 0.18f, 0.95f}},
      {kModeButtons[3], "FREE WORLD", "compass", {0.24f, 0.40f, 0.56f, 0.95f}},
  }};
  // A card's width plus a gap of 40. Taking m - 1.5 steps puts the four cards at -1.5, -0.5, 0.5
  // and 1.5, centred on the page.
  const float step = L::kModeCardSize.x + 40.0f;
  for (int m = 0; m < 4; ++m) {
    const ModeCard& c = cards[static_cast<size_t>(m)];
    // No target is given, so a card doesn't report its name to OnBtnClick; its click calls
    // SelectMode with the index instead.
    sc::Button* card =
        NamedButton(c.button, page, UiPlacement::At(kCentre, {(m - 1.5f) * step, -30}, L::kModeCardSize), "", c.color);
    card->onClick.Add(b.menu, "SelectMode", m);
    sc::GameObject* obj = &card->gameObject();
    Picture("Art", obj, UiPlacement::At({0.5f, 1}, {0, -190}, {360, 240}), c.sprite,
            sc::Color(0.05f, 0.07f, 0.06f, 0.85f));
    Label("Name", obj, UiPlacement::At({0.5f, 0}, {0, 200}, {390, 90}), c.title, TextSize::kHeading * 0.85f);
    // Stays as it is for a mode that isn't a campaign, which has no levels to count. Campaign
    // modes replace it with their progress, for example "5 / 30 unlocked".
    std::string line = "Free roam hunt";
    if (const game::HuntMode mode = game::HuntModeOf(m); game::IsCampaignMode(mode)) {
      const int unlocked = game::StaticVariables::UnlockedLevelsKey(mode).get();
      line = std::to_string(unlocked) + " / " + std::to_string(game::StaticVariables::mi_TotalLevels) + " unlocked";
    }
    Label("Progress", obj, UiPlacement::At({0.5f, 0}, {0, 120}, {380, 60}), line, TextSize::kSmall, Palette::kText,
          false);
    // The cards grow in one after another from the left, with delays of 0.08, 0.15, 0.22 and 0.29.
    AddEffect(obj, Effect::Scale, 0.35f, 0.08f + 0.07f * m);
  }
  // Shares its name with the about page's back button, so the menu receives the same name from
  // both.
  sc::Button* back = IconButton("Btn_SetBack", page, UiPlacement::At({0, 1}, {110, -100}, L::kBackSize), "back",
                                Palette::kNeutral, b.menu);
  AddEffect(&back->gameObject(), Effect::Slide, 0.4f, 0.1f, Side::Left);
  sc::GameObject* coins = CoinCounter(page, UiPlacement::At({1, 1}, {-210, -75}, L::kCoinCounterSize));
  AddEffect(coins, Effect::Slide, 0.45f, 0.1f, Side::Right);
}

// Over the pages, off until Esc / Back on the main page: a dim that takes every touch and a small
// panel asking whether to quit.
void BuildQuitConfirm(MenuBuild& b) {
  // Placed directly under menuRoot and not made with Page, so it gets no index in mg_UIObjs and is
  // shown with SetActive rather than by scale.
  sc::GameObject* dim =
      &sc::UiFactory::CreateImage("QuitConfirm", b.menuRoot, UiPlacement::Fill(), Palette::kDim)->gameObject();
  // Opaque, and between the main page's subtitle and its lower buttons, so nothing of the page
  // shows through it or is cut by its edge.
  sc::UiImage* panel = Panel("Panel", dim, UiPlacement::At(kCentre, {0, 0}, {1040, 340}), Palette::kPanelSolid);
  sc::GameObject* p = &panel->gameObject();
  Label("Title", p, UiPlacement::At({0.5f, 1}, {0, -85}, {800, 110}), "QUIT THE GAME?", TextSize::kTitle * 0.8f,
        Palette::kGold);
  MenuButton(b, "Btn_QuitNo", p, UiPlacement::At({0.5f, 0}, {-235, 95}, L::kSecondarySize), "STAY",
             Palette::kGo);
  MenuButton(b, "Btn_QuitYes", p, UiPlacement::At({0.5f, 0}, {235, 95}, L::kSecondarySize), "QUIT",
             Palette::kNeutral);
  // The menu reaches the question only through this pointer, since the object is not among the
  // pages.
  b.menu->mg_QuitConfirm = dim;
  dim->SetActive(false);
}

}  // namespace

// Needs b.menu and b.menuRoot to be set. The order of the first four calls fixes the page indexes,
// and the quit question comes last so that it lies over the pages.
void BuildMenuPages(MenuBuild& b) {
  BuildMainPage(b);
  BuildSettingsPage(b);
  BuildAboutPage(b);
  BuildModePage(b);
  BuildQuitConfirm(b);
}

}  // namespace content
