/*
 * Assembles the first scene: a camera, the splash canvas, and the objects for adverts, sound,
 * quality settings, reminders and promotions. The work is handed to the scene build as a single
 * stage. Within it the splash comes before the advert overlay, which needs the loading caption,
 * and its canvas also serves as parent of the promotion panel.
 */
#include "content/startup/startup_scene.h"

#include "content/menu/frontend_sprites.h"
#include "content/menu/frontend_style.h"
#include "content/startup/advert_overlay.h"
#include "content/startup/promo_panel.h"
#include "content/startup/sound_bank.h"
#include "engine/core/game_object.h"
#include "engine/platform/deployment_settings.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"
#include "game/flow/quality_settings_in_game.h"

namespace content {

namespace {

using namespace frontend;
using sc::UiPlacement;

// Used both for the camera's clear colour and for the splash background, so the screen has the
// same colour with or without the canvas drawn.
constexpr sc::Color kSplash{0.04f, 0.06f, 0.06f, 1.0f};
constexpr int kSplashSortOrder = 20;

void BuildCamera() {
  sc::GameObject* cam = sc::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<sc::Camera>();
  camera->clearFlags = sc::CameraClearFlags::SolidColor;
  camera->backgroundColor = kSplash;
  // An empty mask means that the camera draws no layer and only clears the screen; what the player
  // sees comes from the canvases.
  camera->cullingMask = 0;
}

// The title on a dark panel; returns the "Loading" caption.
sc::GameObject* BuildSplash(sc::GameObject* root) {
  // The pieces are created from back to front: background, silhouettes, vignette, then reticle and
  // texts. Moving the vignette to the end would darken the title as well.
  sc::UiImage* back = sc::UiFactory::CreateImage("Background", root, UiPlacement::Fill(), kSplash);
  back->raycastTarget = false;
  // The low alpha lets the background show through, so the silhouettes stay faint behind the
  // title.
  Picture("Dino", root, UiPlacement::At({0.5f, 0.5f}, {-520, -170}, {720, 450}), "silhouette_dino",
          sc::Color(0.25f, 0.4f, 0.3f, 0.35f));
  Picture("Deer", root, UiPlacement::At({0.5f, 0.5f}, {560, -200}, {520, 325}), "silhouette_deer",
          sc::Color(0.25f, 0.4f, 0.3f, 0.3f));
  sc::UiImage* shade =
      sc::UiFactory::CreateImage("Vignette", root, UiPlacement::Fill(), sc::Color::White(), FrontendSprite("vignette"));
  shade->raycastTarget = false;
  Picture("Reticle", root, UiPlacement::At({0.5f, 0.5f}, {0, 250}, {200, 200}), "reticle", Palette::kGold);
  Label("Title", root, UiPlacement::At({0.5f, 0.5f}, {0, 60}, {1600, 170}), "SCOPE & CLAW", TextSize::kHero * 1.2f,
        Palette::kGold);
  Label("Subtitle", root, UiPlacement::At({0.5f, 0.5f}, {0, -60}, {1400, 80}), "HUNT DINOSAURS AND WILD BEASTS",
        TextSize::kHeading * 0.8f, Palette::kMuted);
  sc::Text* loading = Label("Loadingpopup", root, UiPlacement::At({0.5f, 0}, {0, 120}, {800, 80}), "Loading...",
                            TextSize::kHeading * 0.8f);
  // The caption's object is returned, not its text, because the advert manager needs something it
  // can switch off.
  return &loading->gameObject();
}

void BuildReminders() {
  auto* reminders = sc::GameObject::Create("NotificationManager")->AddComponent<game::NotificationManager>();
  // The name comes from the deployment settings, so it follows the product name set there.
  reminders->_gameName = sc::DeploymentSettings::Get().productName;
  reminders->_notifications = ReminderMessages();
}

}  // namespace

const std::vector<game::Notification>& ReminderMessages() {
  // The number beside each text is the delay in hours, as the last row shows: 7 * 24 = 168 for the
  // message about a week. The rows are in rising order of delay.
  static const std::vector<game::Notification> messages = {
      {"The herd is back at the river. Your rifle is waiting!", 24},
      {"A T-Rex was spotted at the forest edge. Ready for the hunt?", 48},
      {"Fresh missions await, hunter. Earn coins for a sharper scope!", 72},
      {"It has been a week. The dinosaurs are growing bold...", 168},
  };
  return messages;
}

void BuildStartUpScene(sc::SceneBuild& build) {
  // The lambda captures nothing, so it does not depend on any local of this function still being
  // alive when the stage runs.
  build.Stage([] {
    BuildCamera();
    sc::Canvas* canvas = sc::UiFactory::CreateCanvas("SplashCanvas", kSplashSortOrder);
    canvas->scaleMode = sc::CanvasScaleMode::Expand;
    // The returned caption must exist before the overlay is built, since AdManager stores the
    // pointer.
    sc::GameObject* loading = BuildSplash(&canvas->gameObject());
    BuildAdvertOverlay(loading);
    BuildSoundManager();
    sc::GameObject::Create("QualitySettings")->AddComponent<game::QualitySettingsInGame>();
    BuildReminders();
    // Built last on the splash canvas, so the panel comes after the splash pictures among the
    // canvas's children.
    BuildPromoLoader(&canvas->gameObject());
  });
}

}  // namespace content
