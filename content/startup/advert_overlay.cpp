/*
 * Builds the advert layer as one canvas object that carries the AdManager, with the mini-advert
 * panel, the rate prompt and the link notice as its children. The builders create the widgets and
 * store pointers to them in the fields of the game components, which do the work at run time.
 * AdManager is therefore added before the parts that register themselves with it. Widgets that
 * should appear only later are switched off as they are built.
 */
#include "content/startup/advert_overlay.h"

#include <string>

#include "content/menu/frontend_sprites.h"
#include "content/menu/frontend_style.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"
#include "game/services/ad_manager.h"
#include "game/services/link_notice.h"
#include "game/services/promo_app.h"
#include "game/services/rate_pop_handler.h"

namespace content {

namespace {

using namespace frontend;
using sc::UiPlacement;
using sc::Vector2;

const Vector2 kCentre{0.5f};

// One promotion button of the mini-advert panel: its picture comes with the promotion list.
sc::GameObject* MiniAdButton(sc::GameObject* panel, int index, const char* placeholder) {
  // The index only makes the object name unique. The placement is the same for each button, so the
  // three lie on top of one another and no more than one should be active at a time.
  sc::Button* b = sc::UiFactory::CreateButton("Btn_MiniAd" + std::to_string(index), panel,
                                              UiPlacement::At({0.5f, 0}, {0, 200}, {280, 280}), {}, sc::Color::White());
  auto* img = b->gameObject().GetComponent<sc::UiImage>();
  // The placeholder gives the button a picture until PromoApp, which is handed this same image
  // below, has one to show.
  img->sprite = FrontendSprite(placeholder);
  img->preserveAspect = true;
  auto* promo = b->gameObject().AddComponent<game::PromoApp>();
  promo->_image = img;
  // Starts hidden; AdManager holds the pointer through which it can be switched on.
  b->gameObject().SetActive(false);
  return &b->gameObject();
}

// On the right edge, clear of the result screens' panels in the middle.
void BuildMiniAd(game::AdManager& ads, sc::GameObject* root) {
  sc::UiImage* panel = Panel("Miniad", root, UiPlacement::At({1, 0.5f}, {-185, 0}, {330, 480}));
  sc::GameObject* p = &panel->gameObject();
  Label("Title", p, UiPlacement::At({0.5f, 1}, {0, -60}, {300, 70}), "MORE GAMES", TextSize::kSmall * 1.1f,
        Palette::kGold);
  Label("Hint", p, UiPlacement::At({0.5f, 0}, {0, 30}, {300, 50}), "tap to play", TextSize::kSmall * 0.8f,
        Palette::kMuted, false);
  // AdManager gets the panel and the buttons separately, so the panel can be shown or hidden as a
  // whole and the choice of button made on its own.
  ads.Miniad = p;
  ads.MiniadButton1 = MiniAdButton(p, 1, "silhouette_dino");
  ads.MiniadButton2 = MiniAdButton(p, 2, "silhouette_deer");
  ads.MiniadButton3 = MiniAdButton(p, 3, "silhouette_wild");
}

game::RatePopHandler* BuildRatePrompt(game::AdManager& ads, sc::GameObject* root) {
  // The dimmed full-screen image is the root of the prompt and carries the handler, while the box
  // inside it is what the handler knows as PopUp. Switching the root off takes the dimming, the
  // box and the buttons with it.
  sc::UiImage* dim = sc::UiFactory::CreateImage("Ratepopup", root, UiPlacement::Fill(), Palette::kDim);
  sc::GameObject* prompt = &dim->gameObject();
  auto* rate = prompt->AddComponent<game::RatePopHandler>();
  ads.Ratepopup = prompt;

  sc::UiImage* box = Panel("PopUp", prompt, UiPlacement::At(kCentre, {0, 0}, {1100, 720}), Palette::kPanelLight);
  sc::GameObject* b = &box->gameObject();
  rate->PopUp = b;
  Label("Title", b, UiPlacement::At({0.5f, 1}, {0, -80}, {1000, 90}), "ENJOYING THE HUNT?", TextSize::kTitle * 0.85f,
        Palette::kGold);
  // Created empty, as no wording is set here; the handler keeps the label so that the text can be
  // filled in later.
  rate->Desc =
      Label("Desc", b, UiPlacement::At(kCentre, {0, 130}, {960, 130}), "", TextSize::kBody, Palette::kText, false);
  for (int i = 0; i < 5; ++i) {
    // Five stars, 180 apart and centred on the box: the offsets run -360, -180, 0, 180, 360, and a
    // width of 160 leaves gaps of 20.
    sc::Button* star = sc::UiFactory::CreateButton("Btn_Star" + std::to_string(i + 1), b,
                                                   UiPlacement::At(kCentre, {-360.0f + 180.0f * i, -40}, {160, 160}),
                                                   {}, sc::Color::White());
    auto* img = star->gameObject().GetComponent<sc::UiImage>();
    img->sprite = FrontendSprite("star_outline");
    img->preserveAspect = true;
    // The handler is bound by its name as a string, so renaming the method means changing this
    // text as well. The argument counts from 1, whereas FillStars below counts from 0.
    star->onClick.Add(rate, "StarClick", i + 1);
    // The filled star is a child that covers the outlined button, so switching it on or off
    // changes the look without touching the button's own image.
    sc::UiImage* fill = Picture("FillStar", &star->gameObject(), UiPlacement::Fill(), "star");
    fill->gameObject().SetActive(false);
    rate->FillStars.emplace_back(&fill->gameObject());
  }
  // This button and Btn_RateNow share one placement and both start hidden. Whichever is shown
  // takes the spot, and showing both would stack them.
  sc::Button* thanks = NamedButton("Btn_ThankYou", b, UiPlacement::At({0.5f, 0}, {0, 120}, {460, kButtonHeight}),
                                   "THANK YOU", Palette::kNeutral, rate, "ThankYouClick");
  thanks->gameObject().SetActive(false);
  rate->ThankYouBtn = &thanks->gameObject();
  sc::Button* rateNow = NamedButton("Btn_RateNow", b, UiPlacement::At({0.5f, 0}, {0, 120}, {460, kButtonHeight}),
                                    "RATE NOW", Palette::kGo, rate, "RateClick");
  rateNow->gameObject().SetActive(false);
  rate->RateBtn = &rateNow->gameObject();
  IconButton("Btn_RateLater", b, UiPlacement::At({1, 1}, {-40, -40}, {110, 110}), "close", Palette::kNeutral, rate,
             "Close");
  return rate;
}

// Near the bottom edge, over every scene and taking no touches: the line that a link could not be
// opened.
void BuildLinkNotice(sc::GameObject* root) {
  sc::UiImage* panel = Panel("LinkNotice", root, UiPlacement::At({0.5f, 0}, {0, 90}, {1100, 90}), Palette::kPanel);
  // Without this the panel would catch taps meant for whatever lies beneath it.
  panel->raycastTarget = false;
  sc::Text* line =
      Label("Text_Notice", &panel->gameObject(), UiPlacement::Fill({20, 0}, {20, 0}), "", TextSize::kSmall,
            Palette::kGold);
  // The component sits on the canvas object and not on the panel it controls, so the panel's
  // active state does not affect the object that carries it.
  auto* notice = root->AddComponent<game::LinkNotice>();
  notice->panel = &panel->gameObject();
  notice->label = line;
}

}  // namespace

// The loading caption belongs to the caller's scene; only a pointer to it is passed on to
// AdManager.
AdvertOverlay BuildAdvertOverlay(sc::GameObject* loadingPopup) {
  AdvertOverlay out;
  // The sort order of 50 puts this canvas above the start-up splash, which uses 20.
  sc::Canvas* canvas = sc::UiFactory::CreateCanvas("AdManager", kAdvertCanvasSortOrder);
  canvas->scaleMode = sc::CanvasScaleMode::Expand;
  out.root = &canvas->gameObject();
  out.ads = out.root->AddComponent<game::AdManager>();
  out.ads->Loadingpopup = loadingPopup;
  out.ads->Ratetext = "Tell other hunters what you think: five stars keep the dinosaurs coming!";
  BuildMiniAd(*out.ads, out.root);
  out.rate = BuildRatePrompt(*out.ads, out.root);
  BuildLinkNotice(out.root);
  return out;
}

}  // namespace content
