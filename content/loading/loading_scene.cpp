/*
 * Builds the loading screen in a single build stage: a camera that renders no objects, then a
 * canvas whose root carries the LoadingPage component. Each changing widget is handed to that
 * component as it is created, so the page can later set the tip, the bar, the caption and the
 * percentage. A LoadingCaption on the same root calls back into the page on each update.
 */
#include "content/loading/loading_scene.h"

#include "content/loading/loading_caption.h"
#include "content/loading/tip_list.h"
#include "content/menu/frontend_sprites.h"
#include "content/menu/frontend_style.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"
#include "game/flow/loading_page.h"

namespace content {

namespace {

using namespace frontend;
using sc::UiPlacement;

constexpr sc::Color kBackdrop{0.05f, 0.08f, 0.07f, 1.0f};

void BuildCamera() {
  sc::GameObject* cam = sc::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  auto* camera = cam->AddComponent<sc::Camera>();
  camera->clearFlags = sc::CameraClearFlags::SolidColor;
  camera->backgroundColor = kBackdrop;
  camera->cullingMask = 0;  // nothing 3D in this scene
}

void BuildPage() {
  using L = LoadingLayout;
  sc::Canvas* canvas = sc::UiFactory::CreateCanvas("LoadingCanvas", 0);
  canvas->scaleMode = sc::CanvasScaleMode::Expand;
  sc::GameObject* root = &canvas->gameObject();
  auto* page = root->AddComponent<game::LoadingPage>();
  page->mlist_Facts = LoadTips();

  sc::UiImage* back = sc::UiFactory::CreateImage("Background", root, UiPlacement::Fill(), kBackdrop);
  back->raycastTarget = false;
  sc::UiImage* shade =
      sc::UiFactory::CreateImage("Vignette", root, UiPlacement::Fill(), sc::Color::White(), FrontendSprite("vignette"));
  shade->raycastTarget = false;

  Label("Title", root, UiPlacement::At({0.5f, 1}, {0, -120}, {1400, 130}), "SCOPE & CLAW", TextSize::kHero * 0.8f,
        Palette::kGold);

  sc::UiImage* tipPanel = Panel("TipPanel", root, UiPlacement::At({0.5f, 0.5f}, {0, 40}, L::kTipPanelSize));
  tipPanel->raycastTarget = false;
  sc::GameObject* tip = &tipPanel->gameObject();
  Picture("TipIcon", tip, UiPlacement::At({0, 0.5f}, {130, 0}, {150, 150}), "reticle", Palette::kGold);
  Label("TipHeading", tip, UiPlacement::At({0.5f, 1}, {80, -60}, {1000, 70}), "HUNTER'S TIP", TextSize::kHeading * 0.8f,
        Palette::kGold);
  // The insets keep the tip clear of its neighbours: the icon spans 55 to 205 from the panel's
  // left edge and the text starts at 250, while the heading ends 95 below the top and the text
  // begins at 110.
  sc::Text* fact = Label("Text_Fact", tip, UiPlacement::Fill({250, 40}, {60, 110}), "", TextSize::kBody * 1.1f,
                         Palette::kText, false);
  page->Text_Fact = fact;

  sc::UiImage* track =
      Panel("ProgressTrack", root, UiPlacement::At({0.5f, 0}, {0, L::kBarY}, L::kBarSize), Palette::kPanelLight);
  track->raycastTarget = false;
  sc::UiImage* bar = sc::UiFactory::CreateImage("ProgressBar", &track->gameObject(),
                                                UiPlacement::Fill({10, 10}, {10, 10}), Palette::kGo);
  // Progress shows through fillAmount while the rectangle itself stays at 1380 by 36, the 1400 by
  // 56 track less 10 on each side.
  bar->type = sc::UiImageType::Filled;
  bar->fillMethod = sc::UiFillMethod::Horizontal;
  bar->fillAmount = 0.0f;
  bar->raycastTarget = false;
  page->SetProgressBarSlider(bar);

  // With a bar 1400 wide centred at height 150, textY is 230 and half is 700. The caption, 440
  // wide around -480, starts at -700 and the percentage, 300 wide around 550, ends at 700, so both
  // line up with the bar's ends.
  const float textY = L::kBarY + 80.0f, half = L::kBarSize.x * 0.5f;
  sc::Text* caption = Label("txt_Loading", root, UiPlacement::At({0.5f, 0}, {-half + 220, textY}, {440, 70}), "Loading",
                            TextSize::kHeading * 0.8f);
  caption->alignment = sc::TextAnchor::MiddleLeft;
  page->txt_Loading = caption;
  sc::Text* percent = Label("txt_Loading1", root, UiPlacement::At({0.5f, 0}, {half - 150, textY}, {300, 70}), "0 %",
                            TextSize::kHeading * 0.8f, Palette::kGold);
  percent->alignment = sc::TextAnchor::MiddleRight;
  page->txt_Loading1 = percent;

  root->AddComponent<LoadingCaption>()->page = page;
}

}  // namespace

void BuildLoadingScene(sc::SceneBuild& build) {
  build.Stage([] {
    BuildCamera();
    BuildPage();
  });
}

}  // namespace content
