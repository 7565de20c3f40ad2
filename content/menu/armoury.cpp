// The armoury of the menu scene: the sniper and assault pages of UpgradeManager with the gun's
// name, statistics bars, buy / owned / play buttons and browsing arrows, the shared warning panel,
// hint arrow and X-ray badge, and the turning gun models on the gun camera's stage.
#include <string>

#include "content/menu/armoury_catalogue.h"
#include "content/menu/frontend_sprites.h"
#include "content/menu/frontend_style.h"
#include "content/menu/menu_backdrop.h"
#include "content/menu/menu_build.h"
#include "content/menu/menu_scene.h"
#include "content/menu/tween_in_on_enable.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"
#include "game/frontend/upgrade_manager.h"
#include "game/hud/button_high_light_script.h"
#include "game/hud/page_anim_handler.h"
#include "game/hud/rotate_object.h"

namespace content {

namespace {

using namespace frontend;
using sc::UiPlacement;
using sc::Vector2;
using Effect = game::TweenHandler::e_EffectType;
using Side = game::TweenHandler::e_SlideFrom;
using L = MenuLayout;

constexpr float kTurnSpeed = 40.0f;  // degrees per second
constexpr Vector2 kStatsSize{820.0f, 340.0f};
// Shared by the buy button, the owned badge and the play button, so the first two cover the same
// area and the third lines up beside them.
constexpr Vector2 kActionSize{400.0f, 170.0f};

// The two parts of a row that change with the shown gun; the caption and the track stay as built,
// so Stat does not return them.
struct StatRow {
  sc::Text* value;
  sc::UiImage* bar;
};

// Builds one row of the statistics panel. `name` goes into the object names and `caption` is the
// text on screen; the value starts empty and no fill amount is set here, as both depend on the gun
// being shown.
StatRow Stat(sc::GameObject* panel, const char* name, const char* caption, int row) {
  // Rows step down by 80 from the panel's top edge: rows 0 to 3 sit at -65, -145, -225 and -305.
  // The last one's 60-high text ends at -335, just inside the 340-high panel, so a fifth row needs
  // a taller kStatsSize.
  const float y = -65.0f - 80.0f * static_cast<float>(row);
  sc::Text* label = Label(std::string(name) + "Caption", panel, UiPlacement::At({0, 1}, {155, y}, {250, 60}), caption,
                          TextSize::kSmall);
  label->alignment = sc::TextAnchor::MiddleLeft;
  sc::UiImage* track =
      Panel(std::string(name) + "Track", panel, UiPlacement::At({0, 1}, {470, y}, {330, 30}), Palette::kPanel);
  track->raycastTarget = false;
  sc::UiImage* bar = sc::UiFactory::CreateImage(std::string("im_") + name, &track->gameObject(),
                                                UiPlacement::Fill({5, 5}, {5, 5}), Palette::kGold);
  bar->type = sc::UiImageType::Filled;
  bar->fillMethod = sc::UiFillMethod::Horizontal;
  bar->raycastTarget = false;
  sc::Text* value = Label(std::string("Text_") + name, panel, UiPlacement::At({0, 1}, {722, y}, {170, 60}), "",
                          TextSize::kSmall, Palette::kGold);
  value->alignment = sc::TextAnchor::MiddleRight;
  return {value, bar};
}

// The widgets of one gun type, wired to the type's fields.
struct PageWiring {
  // These are references to the armoury's own fields, so assigning to a member in BuildPage fills
  // the UpgradeManager even though the struct is passed by value. The braced lists in BuildArmoury
  // follow this order, and swapping two neighbours of the same type would still compile while
  // wiring the wrong widget.
  sc::Ref<sc::Text>&name, &accuracy, &fireRate, &reload, &magazine;
  sc::Ref<sc::UiImage>&accuracyBar, &fireRateBar, &reloadBar, &magazineBar;
  sc::Ref<sc::GameObject>&buy, &youtube, &next, &prev, &select;
  sc::Ref<sc::Text>& cost;
  sc::Ref<sc::CanvasGroup>& play;
};

// Builds the page of either gun type. `sniper` only picks the page's object name and its heading;
// the fields to fill come from `w`, so the two arguments must speak of the same type.
void BuildPage(MenuBuild& b, bool sniper, PageWiring w) {
  game::UpgradeManager* a = b.armoury;
  sc::GameObject* page =
      &sc::UiFactory::CreateRect(sniper ? "SniperPage" : "AssaultPage", b.armouryRoot, UiPlacement::Fill())
           ->gameObject();
  // The page starts collapsed to nothing but stays active, unlike the shared widgets, which start
  // switched off.
  page->transform().SetLocalScale(sc::Vector3(0.0f));
  page->AddComponent<game::PageAnimHandler>();
  // The position in this list follows the order of the BuildPage calls: the sniper page is entry 0
  // and the assault page entry 1.
  a->mg_UIObjs.emplace_back(page);

  sc::Text* kind = Label("Kind", page, UiPlacement::At({0.5f, 1}, {0, -185}, {900, 60}),
                         sniper ? "SNIPER RIFLES" : "ASSAULT RIFLES", TextSize::kSmall * 1.1f, Palette::kMuted);
  // The fade acts on a label here, so the tween is told that its target is text; the slides and
  // the scale effect leave the flag alone.
  AddEffect(&kind->gameObject(), Effect::AlphaFade, 0.5f, 0.1f)->mb_IsText = true;
  sc::Text* name =
      Label("GunName", page, UiPlacement::At({0.5f, 1}, {0, -265}, {1200, 100}), "", TextSize::kTitle, Palette::kText);
  AddEffect(&name->gameObject(), Effect::Scale, 0.35f, 0.1f);
  w.name = name;

  // Placement is by centre, so half the size is added to the margin: the centre at (450, 210)
  // leaves 40 free at the left and bottom edges.
  sc::UiImage* stats =
      Panel("Stats", page, UiPlacement::At({0, 0}, {40 + kStatsSize.x * 0.5f, 40 + kStatsSize.y * 0.5f}, kStatsSize));
  stats->raycastTarget = false;
  AddEffect(&stats->gameObject(), Effect::Slide, 0.45f, 0.1f, Side::Left, sc::EaseType::EaseOutCubic);
  const StatRow acc = Stat(&stats->gameObject(), "Accuracy", "ACCURACY", 0);
  const StatRow rate = Stat(&stats->gameObject(), "FireRate", "FIRE RATE", 1);
  const StatRow reload = Stat(&stats->gameObject(), "ReloadTime", "RELOAD", 2);
  const StatRow mag = Stat(&stats->gameObject(), "Magazine", "MAGAZINE", 3);
  w.accuracy = acc.value;
  w.accuracyBar = acc.bar;
  w.fireRate = rate.value;
  w.fireRateBar = rate.bar;
  w.reload = reload.value;
  w.reloadBar = reload.bar;
  w.magazine = mag.value;
  w.magazineBar = mag.bar;

  // Buy (with the price) or the owned badge, then play. The armoury switches the buy, owned and
  // browsing buttons on and off, so they carry no entrance effect (an element switched on resets
  // to its hidden state and only its page could play it in again).
  sc::Button* buy =
      NamedButton("Btn_Buy", page, UiPlacement::At({1, 0}, {-720, 130}, kActionSize), "", Palette::kAction, a);
  // The armoury switches this whole object, so the caption, coin and price under it appear and
  // vanish together.
  sc::GameObject* buyObj = &buy->gameObject();
  Label("Caption", buyObj, UiPlacement::At({0.5f, 1}, {0, -45}, {380, 60}), "BUY", TextSize::kSmall * 1.1f);
  Picture("CoinIcon", buyObj, UiPlacement::At({0.5f, 0}, {-135, 55}, {64, 64}), "coin");
  sc::Text* cost = Label("Text_Cost", buyObj, UiPlacement::At({0.5f, 0}, {40, 55}, {250, 70}), "", TextSize::kButton);
  cost->alignment = sc::TextAnchor::MiddleLeft;
  w.buy = buyObj;
  w.cost = cost;

  sc::UiImage* owned =
      Panel("Img_Owned", page, UiPlacement::At({1, 0}, {-720, 130}, kActionSize), sc::Color(0.12f, 0.30f, 0.16f, 0.9f));
  owned->raycastTarget = false;
  Label("Caption", &owned->gameObject(), UiPlacement::Fill(), "OWNED", TextSize::kButton, Palette::kGo);
  // The `select` field receives the owned badge, a plain panel that takes no clicks, not a button.
  w.select = &owned->gameObject();

  sc::Button* youtube = NamedButton("Btn_Youtube", page, UiPlacement::At({1, 0}, {-720, 330}, {400, 110}), "FREE GUN",
                                    Palette::kDanger, a);
  // Starts switched off; it sits above the buy button, from 275 to 385 over the bottom edge, while
  // the buy button ends at 215.
  youtube->gameObject().SetActive(false);
  w.youtube = &youtube->gameObject();

  sc::Button* play =
      NamedButton("Btn_Play", page, UiPlacement::At({1, 0}, {-260, 130}, kActionSize), "HUNT!", Palette::kGo, a);
  AddEffect(&play->gameObject(), Effect::Slide, 0.45f, 0.2f, Side::Right, sc::EaseType::EaseOutCubic);
  play->gameObject().AddComponent<game::ButtonHighLightScript>()->changeAmount = 0.06f;
  // The armoury is given the button's CanvasGroup here, not its object as with the buy and
  // browsing buttons.
  w.play = play->gameObject().AddComponent<sc::CanvasGroup>();

  sc::Button* prev = IconButton("Btn_PrevUpgrade", page, UiPlacement::At({0.5f, 0.5f}, {-720, 60}, {170, 170}),
                                "chevron_left", Palette::kNeutral, a);
  sc::Button* next = IconButton("Btn_NextUpgrade", page, UiPlacement::At({0.5f, 0.5f}, {720, 60}, {170, 170}),
                                "chevron_right", Palette::kNeutral, a);
  // Both arrows are handed over as objects, so the armoury can switch each one separately. They
  // sit at -720 and 720, mirrored about the page's centre.
  w.prev = &prev->gameObject();
  w.next = &next->gameObject();
}

// Builds the parts that belong to both pages: the title band, the back button and the coin
// counter. The frame is not added to mg_UIObjs and keeps its full scale; its own TweenInOnEnable
// is there to start its effects.
void BuildFrame(MenuBuild& b) {
  sc::GameObject* frame = &sc::UiFactory::CreateRect("ArmouryFrame", b.armouryRoot, UiPlacement::Fill())->gameObject();
  frame->AddComponent<game::PageAnimHandler>();
  frame->AddComponent<TweenInOnEnable>();
  // Centred 110 below the top with a height of 220, the band touches the top edge, and its width
  // of 4000 lets it run past the sides of wide screens.
  sc::UiImage* band = sc::UiFactory::CreateImage("TopBand", frame, UiPlacement::At({0.5f, 1}, {0, -110}, {4000, 220}),
                                                 sc::Color(0.03f, 0.05f, 0.06f, 0.55f));
  band->raycastTarget = false;
  sc::Text* title = Label("Title", frame, UiPlacement::At({0.5f, 1}, {0, -95}, {1000, 110}), "ARMOURY",
                          TextSize::kTitle, Palette::kGold);
  AddEffect(&title->gameObject(), Effect::Slide, 0.45f, 0.0f, Side::Up);
  sc::Button* back = IconButton("Btn_Back", frame, UiPlacement::At({0, 1}, {110, -100}, L::kBackSize), "back",
                                Palette::kNeutral, b.armoury);
  AddEffect(&back->gameObject(), Effect::Slide, 0.4f, 0.05f, Side::Left);
  sc::GameObject* coins = CoinCounter(frame, UiPlacement::At({1, 1}, {-210, -75}, L::kCoinCounterSize));
  AddEffect(coins, Effect::Slide, 0.45f, 0.05f, Side::Right);
}

// Creates the widgets that both gun types share, one of each, and stores them in the armoury. They
// all start switched off and hang from the armoury root, so they do not depend on either page's
// scale.
void BuildSharedWidgets(MenuBuild& b) {
  game::UpgradeManager* a = b.armoury;
  // Under the coin counter, clear of the gun's name and the notice below it.
  sc::UiImage* xray =
      Panel("XRay", b.armouryRoot, UiPlacement::At({1, 1}, {-235, -300}, {390, 86}), Palette::kSniper);
  xray->raycastTarget = false;
  Picture("Icon", &xray->gameObject(), UiPlacement::At({0, 0.5f}, {50, 0}, {62, 62}), "reticle");
  Label("Caption", &xray->gameObject(), UiPlacement::Fill({90, 0}, {10, 0}), "X-RAY SCOPE", TextSize::kSmall);
  xray->gameObject().SetActive(false);
  a->mg_XRay = &xray->gameObject();

  // Spans 420 to 520 above the bottom edge, which leaves a gap of 40 over the statistics panel,
  // whose top is at 380.
  sc::UiImage* warn =
      Panel("WarnPanel", b.armouryRoot, UiPlacement::At({0.5f, 0}, {0, 470}, {1250, 100}), Palette::kAction);
  warn->raycastTarget = false;
  a->Text_Warnmsg =
      Label("Text_Warnmsg", &warn->gameObject(), UiPlacement::Fill({20, 0}, {20, 0}), "", TextSize::kBody);
  warn->gameObject().SetActive(false);
  a->mg_WarnPanel = &warn->gameObject();

  // Spans 325 to 405 below the top edge, just under the gun's name, which ends at 315.
  sc::UiImage* notice =
      Panel("Notice", b.armouryRoot, UiPlacement::At({0.5f, 1}, {0, -365}, {1050, 80}), Palette::kPanel);
  notice->raycastTarget = false;
  a->Text_Notice = Label("Text_Notice", &notice->gameObject(), UiPlacement::Fill({20, 0}, {20, 0}), "",
                         TextSize::kSmall, Palette::kGold);
  notice->gameObject().SetActive(false);
  a->mg_Notice = &notice->gameObject();

  // Shares the buy button's horizontal centre and ends 30 above it (245 against 215), so the arrow
  // points down at the price.
  sc::UiImage* arrow =
      Picture("Arrow", b.armouryRoot, UiPlacement::At({1, 0}, {-720, 300}, {110, 110}), "arrow_down", Palette::kGold);
  arrow->gameObject().AddComponent<game::ButtonHighLightScript>()->delayTime = 0.2f;
  arrow->gameObject().SetActive(false);
  a->_gArrow = &arrow->gameObject();
}

// Creates a display model for each catalogue entry under b.gunStage, which the caller must have
// set. Models are added in catalogue order, so entry i of a gun list matches entry i of the
// statistics lists filled by SetCatalogue.
void BuildModels(MenuBuild& b, const ArmouryCatalogue& catalogue) {
  game::UpgradeManager* a = b.armoury;
  const auto add = [&](bool sniper, size_t count) {
    for (size_t i = 0; i < count; ++i) {
      // Gun numbers start at 1 and list positions at 0: the model for position 0 is gun 1.
      sc::GameObject* model = BuildArmouryModel(sniper, static_cast<int>(i) + 1, b.gunStage);
      model->SetLayerRecursively(kGunDisplayLayer);
      model->AddComponent<game::RotateObject>()->RoteationSpeed = kTurnSpeed;
      // The scale is set after building, because the builder returns the model at unit scale; each
      // model then waits both collapsed and switched off.
      model->transform().SetLocalScale(sc::Vector3(0.0f));
      model->SetActive(false);
      (sniper ? a->mg_SniperGuns : a->mg_AssaultGuns).emplace_back(model);
    }
  };
  add(true, catalogue.snipers.size());
  add(false, catalogue.assaults.size());
}

void SetCatalogue(game::UpgradeManager& a, const ArmouryCatalogue& c) {
  for (const ArmouryGun& g : c.snipers) {
    a.ms_SniperGunNames.push_back(g.name);
    a.mf_SniperAccuracy.push_back(g.accuracy);
    a.mf_SniperFireRate.push_back(g.fireRate);
    a.mf_SniperReloadTime.push_back(g.reloadTime);
    a.mf_SniperMagazine.push_back(g.magazine);
    a.mi_SniperCost.push_back(g.price);
  }
  for (const ArmouryGun& g : c.assaults) {
    a.ms_Assault_GunNames.push_back(g.name);
    a.mf_AssaultAccuracy.push_back(g.accuracy);
    a.mf_AssaultFireRate.push_back(g.fireRate);
    a.mf_AssaultReloadTime.push_back(g.reloadTime);
    a.mf_AssaultMagazine.push_back(g.magazine);
    a.mi_AssaultCost.push_back(g.price);
  }
}

}  // namespace

void BuildArmoury(MenuBuild& b) {
  b.armouryRoot = &sc::UiFactory::CreateRect("Armoury", b.canvas, UiPlacement::Fill())->gameObject();
  b.armoury = b.armouryRoot->AddComponent<game::UpgradeManager>();
  game::UpgradeManager& a = *b.armoury;
  // One loaded catalogue feeds both the statistics and the models, which keeps their counts equal.
  // If it holds no assault rifles, the assault lists stay empty but the assault page is still
  // built.
  const ArmouryCatalogue catalogue = LoadArmouryCatalogue();
  SetCatalogue(a, catalogue);
  BuildModels(b, catalogue);
  BuildFrame(b);
  BuildPage(
      b, true,
      {a.Text_SniperGunName, a.Text_SniperAccuracy, a.Text_SniperFireRate, a.Text_SniperReloadTime,
       a.Text_SniperMagazine, a.im_SniperAccuracy, a.im_SniperFireRate, a.im_SniperReloadTime, a.im_SniperMagazine,
       a.mg_BtnBuy_S, a.mg_BtnYoutube_S, a.mg_BtnNextS, a.mg_BtnPrevS, a.mg_BtnSelectS, a.Text_SniperCost,
       a.cg_BtnPlayS});
  BuildPage(
      b, false,
      {a.Text_AssaultGunName, a.Text_AssaultAccuracy, a.Text_AssaultFireRate, a.Text_AssaultReloadTime,
       a.Text_AssaultMagazine, a.im_AssaultAccuracy, a.im_AssaultFireRate, a.im_AssaultReloadTime, a.im_AssaultMagazine,
       a.mg_BtnBuy_A, a.mg_BtnYoutube_A, a.mg_BtnNextA, a.mg_BtnPrevA, a.mg_BtnSelectA, a.Text_AssaultCost,
       a.cg_BtnPlayA});
  BuildSharedWidgets(b);
  // Switched off last, once all the children exist; opening the armoury means activating this
  // root.
  b.armouryRoot->SetActive(false);
}

}  // namespace content
