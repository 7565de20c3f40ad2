// The HUD prefab: it builds wired, a player reaches every screen's buttons by touch, and the
// controls sit where thumbs reach them on a landscape phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/prefab.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_bindings.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/hud/fade_in_out.h"
#include "game/weapons/zoom_slider.h"
#include "content/startup/advert_overlay.h"
#include "game/services/ad_manager.h"
#include "tests/game/hud/hud_scene.h"
#include "tests/support/ui_layout_check.h"

namespace game::test {
namespace {

using L = content::MissionHudLayout;

// "Btn_Begin" darkens the screen and clears it again within 1.2 seconds.
constexpr float kFadeOver = 1.3f;

// Unlike InGameUITest, most steps here go through Tap, which succeeds only if the button can
// really be reached on the laid-out screen. A hidden page, a covering panel or a misplaced control
// therefore fails the test even when the button's action works.
class MissionHudTest : public HudScene {
 protected:
  // Distance from the screen's centre to the nearest point of a widget's screen rect.
  static float DistanceFromCentre(const sc::RectTransform& r) {
    // The bounds are taken over all four corners, so the result does not depend on their order.
    const auto c = r.GetWorldCorners();
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const sc::Vector2& p : c) {
      minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const sc::Vector2 centre(sc::Screen::width * 0.5f, sc::Screen::height * 0.5f);
    // On each axis the gap is zero when the centre lies within the rect's span. On a 1920 wide
    // screen a rect from x = 1600 to 1800 gives max(1600 - 960, 0, 960 - 1800) = 640. If both gaps
    // are zero the rect covers the centre and the distance is 0.
    const float dx = std::max({minX - centre.x, 0.0f, centre.x - maxX});
    const float dy = std::max({minY - centre.y, 0.0f, centre.y - maxY});
    return std::hypot(dx, dy);
  }
};

TEST_F(MissionHudTest, PrefabBuildsAWiredHud) {
  // This local root is the HUD itself and hides the fixture's mission root. Build is not called,
  // so the prefab has to come up wired without a mission controller.
  sc::GameObject* root = sc::Instantiate(content::MissionHudPrefab());
  ASSERT_NE(root, nullptr);
  auto* handler = root->GetComponent<InGameUIHandler>();
  ASSERT_NE(handler, nullptr);
  // Other code reaches the HUD through these static instances, so they must point at the parts of
  // the HUD just made.
  EXPECT_EQ(InGameUIHandler::_instance.get(), handler);
  EXPECT_EQ(FadeInOut::_instance.get(), root->GetComponent<FadeInOut>());
  // Each reference is turned into a bool, true when it points at something. A new reference on the
  // handler has to be added here by hand to be covered.
  for (bool wired : {bool(handler->mg_Objective), bool(handler->mg_PlayArea), bool(handler->mg_LC),
                     bool(handler->mg_LF), bool(handler->mg_Pause), bool(handler->mg_BtnZoom), bool(handler->mg_Slider),
                     bool(handler->Text_Objective), bool(handler->Text_DisplayName), bool(handler->Text_ShotName),
                     bool(handler->Text_BulletCount), bool(handler->im_XRayFill), bool(handler->Text_Headshots),
                     bool(handler->Text_Lungshots), bool(handler->Text_Brainshots), bool(handler->Text_HeartShots),
                     bool(handler->Text_BodyShots), bool(handler->Text_Kills),
                     bool(handler->Text_LevelRewards), bool(handler->Text_TotalRewards), bool(handler->mg_BtnDbleReward),
                     bool(handler->Text_LFRewards), bool(handler->Text_LFReason), bool(handler->mg_WKPt),
                     bool(handler->Text_TtlTargets), bool(handler->Text_CurrentTargets), bool(handler->mg_TargetPanel),
                     bool(handler->_gXRayPopup), bool(handler->_gBtnShoot), bool(handler->im_Scratch),
                     bool(handler->mg_XRayTuto), bool(handler->_gScreenRot), bool(handler->_gShootBtnTuto),
                     bool(handler->_gZoomTuto)})
    EXPECT_TRUE(wired);
  ASSERT_EQ(handler->mg_Tuto.size(), 2u);
  EXPECT_EQ(handler->spr_scratches.size(), 3u);
  EXPECT_EQ(handler->mg_Objective->Tween_Objs.size(), 3u) << "page, title and Begin button";
  EXPECT_EQ(handler->mg_Objective->transform().localScale().x, 0.0f) << "pages start hidden";
  EXPECT_EQ(ZoomSlider::myScript.get(), handler->mg_Slider->GetComponent<ZoomSlider>());
  // The next mission's HUD shows the same pictures: they are drawn once per process.
  const std::vector<sc::SpritePtr> scratches = handler->spr_scratches;
  sc::GameObject* again = sc::Instantiate(content::MissionHudPrefab());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetComponent<InGameUIHandler>()->spr_scratches, scratches);
}

TEST_F(MissionHudTest, APlayerTapsThroughObjectivePauseAndFailure) {
  Build();
  // Build passes the controller in the HUD settings, and building the HUD fills in the
  // controller's own references to the scope image and the two buttons.
  EXPECT_EQ(gm->im_Scope.get(), ui.scopeImage);
  EXPECT_EQ(gm->mg_BtnReload.get(), ui.btnReload);
  EXPECT_EQ(gm->mg_BtnXRay.get(), ui.btnXRay);
  StepSeconds(0.5f);
  // Tap reports false when the button cannot be reached, so the negative checks in this test prove
  // that a screen is really out of the way.
  EXPECT_FALSE(Tap("Btn_Pause")) << "the play area is still hidden";
  ASSERT_TRUE(Tap("Btn_Begin"));
  Step(2);
  EXPECT_EQ(gm->m_GameState, State::GamePlay);
  // Half a second lands in the middle of the 1.2 second fade, when the screen is still more than
  // half dark.
  StepSeconds(0.5f);
  const auto* fade = ui.fade->FadeImage->GetComponent<sc::Graphic>();
  ASSERT_NE(fade, nullptr);
  EXPECT_GT(fade->color.a, 0.5f) << "the screen is fading";
  EXPECT_FALSE(fade->raycastTarget) << "a press while the screen fades reaches the controls and the look";
  StepSeconds(kFadeOver);
  EXPECT_FALSE(Tap("Btn_Begin")) << "the objective screen has gone";

  // The fire button holds the controller's fire while pressed (its tutorial pointer goes).
  sc::PointerBindings* fire = ui.fire;
  // The size is asserted before the first binding is read. The binding names its target and method
  // as data, so a renamed CheckFire would have to be changed there too.
  ASSERT_EQ(fire->onPress.bindings.size(), 1u);
  EXPECT_EQ(fire->onPress.bindings[0].target.get(), gm);
  EXPECT_EQ(fire->onPress.bindings[0].method, "CheckFire");
  EXPECT_EQ(fire->onRelease.bindings[0].arg, sc::Value(false));
  // Switched on by hand so that the press below has something to put away.
  hud->_gShootBtnTuto->SetActive(true);
  auto* fireRect = hud->_gBtnShoot->GetComponent<sc::RectTransform>();
  // Pointer 1 stays down until Lift is called with the same number, which allows the held state to
  // be checked in between.
  ASSERT_TRUE(sc::UiTestInput::Press(world, *fireRect, 1));
  Step();
  EXPECT_TRUE(fire->isPressed());
  EXPECT_FALSE(hud->_gShootBtnTuto->activeSelf());
  sc::UiTestInput::Lift(world, 1, fireRect->screenCentre());
  Step();
  EXPECT_FALSE(fire->isPressed());

  ASSERT_TRUE(Tap("Btn_Pause"));
  Step(2);
  EXPECT_EQ(gm->m_GameState, State::Pause);
  EXPECT_EQ(sc::Time::timeScale, 0.0f);
  // The fire button is still active under the pause page; what makes it untappable is the page
  // lying over it.
  EXPECT_FALSE(sc::UiTestInput::CanTap(world, *fireRect)) << "the pause screen covers the controls";
  ASSERT_TRUE(Tap("Btn_Resume"));
  Step(2);
  EXPECT_EQ(gm->m_GameState, State::GamePlay);
  ASSERT_TRUE(Tap("Btn_Pause"));
  Step(2);
  ASSERT_TRUE(Tap("Btn_PauseRetry"));
  Step(2);
  // One second covers the 0.1 seconds until the failure screen opens and the 0.5 seconds until the
  // 50 coins are paid and shown.
  StepSeconds(1.0f);
  EXPECT_EQ(gm->m_GameState, State::LF);
  EXPECT_EQ(hud->Text_LFRewards->text, "50");
  // The complete page's button must stay out of reach while the failure page is up.
  EXPECT_FALSE(Tap("Btn_NextLevel"));
  ASSERT_TRUE(Tap("Btn_LFRetry"));
  Step(2);
  EXPECT_TRUE(SV::mb_ShowLevelsel);
  EXPECT_EQ(world.activeScene().name(), "LoadingScene");
}

TEST_F(MissionHudTest, CompleteScreenLeadsBackToTheLevelList) {
  // Level 3 is not a multiple of four, so the next button leads to the level list and not to the
  // mode selection.
  Build(0, 3);
  hud->OnBtnClick("Btn_Begin");
  // Waits out the fade started by "Btn_Begin", so the taps below meet a settled screen.
  StepSeconds(kFadeOver);
  Complete();
  StepSeconds(0.5f);
  EXPECT_FALSE(Tap("Btn_Pause"));
  ASSERT_TRUE(Tap("Btn_NextLevel"));
  Step(2);
  EXPECT_TRUE(SV::mb_ShowLevelsel);
  EXPECT_FALSE(SV::mb_ShowModeSel);
  EXPECT_EQ(world.activeScene().name(), "LoadingScene");
}

TEST_F(MissionHudTest, TutorialAndPopupButtonsAreReachable) {
  // Level 1 of mode 0 with the sniper gun is the combination that holds back the fire button and
  // opens the tutorial.
  Build(0, 1);
  hud->OnBtnClick("Btn_Begin");
  StepSeconds(kFadeOver);
  ASSERT_TRUE(hud->mg_Tuto[0]->activeSelf()) << "level 1 opens the sniper tutorial";
  ASSERT_TRUE(Tap("Btn_SniperTuto"));
  Step(2);
  EXPECT_FALSE(hud->mg_Tuto[0]->activeSelf());
  // The first Dino level keeps the fire button back until the scope is used: the next hint
  // points at the zoom slider, and touching the slider puts it away.
  EXPECT_FALSE(hud->_gBtnShoot->activeSelf());
  EXPECT_TRUE(hud->_gZoomTuto->activeSelf());
  // Calls the slider's touch handler directly in place of a drag; the call with false below ends
  // the touch again.
  ui.zoom->SliderState(true);
  EXPECT_FALSE(hud->_gZoomTuto->activeSelf());
  ui.zoom->SliderState(false);

  gm->StartCoroutine(hud->Show_XRayPopup(0.0f, true));
  Step(2);
  ASSERT_TRUE(Tap("Btn_ContinueXRay"));
  Step(2);
  EXPECT_FALSE(hud->_gXRayPopup->activeSelf());
  EXPECT_EQ(sc::Time::timeScale, 1.0f);

  // The test shows the button and fills the meter itself, because the toggle is refused at half a
  // charge or less.
  ui.btnXRay->SetActive(true);
  hud->im_XRayFill->fillAmount = 1.0f;
  ASSERT_TRUE(Tap("Btn_XRay"));
  Step(2);
  EXPECT_TRUE(gm->mb_XRayOn);
}

TEST_F(MissionHudTest, ThumbControlsSitBottomRightAndKeepTheScopeCentreClear) {
  // The height stays at 1080, so only the shape of the screen changes from case to case.
  for (int width : {1440, 1920, 2400}) {  // a 4:3 tablet, a 16:9 phone and a 20:9 one
    SCOPED_TRACE(width);
    sc::Screen::width = width;
    Build();
    hud->OnBtnClick("Btn_Begin");
    StepSeconds(kFadeOver);
    for (sc::GameObject* g : {ui.btnXRay, ui.btnReload}) g->SetActive(true);  // the zoom toggle stands in for the slider

    const auto* fire = hud->_gBtnShoot->GetComponent<sc::RectTransform>();
    // Corners run from bottom left to bottom right to top right: 0 to 1 spans the width, 1 to 2
    // the height. Screen y grows upwards, so a small y is near the bottom edge.
    const auto fc = fire->GetWorldCorners();
    EXPECT_GE(fc[1].x - fc[0].x, 160.0f);
    // On a 1920 wide screen the centre must lie right of x = 1536 and, by the next check, below y
    // = 378.
    EXPECT_GT(fire->screenCentre().x, width * 0.8f);
    EXPECT_LT(fire->screenCentre().y, 1080 * 0.35f);
    EXPECT_TRUE(sc::UiTestInput::CanTap(world, *fire));

    const auto* slider = hud->mg_Slider->GetComponent<sc::RectTransform>();
    const auto sc_ = slider->GetWorldCorners();
    EXPECT_GT(sc_[1].x, width - 60.0f) << "on the right edge";
    // At 1440 pixels for 1920 units a unit is 0.75 pixels, so the lower limit of 320 pixels still
    // asks for about 427 units of slider.
    EXPECT_GT(sc_[2].y - sc_[1].y, width == 1440 ? 320.0f : 400.0f);  // 4:3 lays out 1920 units across
    EXPECT_LT(sc_[2].y, 1080 * 0.85f) << "within the thumb's reach";
    EXPECT_TRUE(sc::UiTestInput::CanTap(world, *slider));

    // No control and no fixed label near the middle of the screen.
    for (auto* b : ui.root->GetComponentsInChildren<sc::Button>()) {
      // Only the play area counts here, since the other pages may put buttons in the middle. The
      // search skips inactive objects, which is why the x-ray and reload buttons were switched on
      // above.
      if (!b->transform().IsChildOf(hud->mg_PlayArea->transform())) continue;
      EXPECT_GT(DistanceFromCentre(*b->GetComponent<sc::RectTransform>()), L::kClearRadius) << b->name();
    }
    EXPECT_GT(DistanceFromCentre(*fire), L::kClearRadius);
    EXPECT_GT(DistanceFromCentre(*slider), L::kClearRadius);
    EXPECT_GT(DistanceFromCentre(*hud->Text_DisplayName->GetComponent<sc::RectTransform>()), L::kClearRadius);

    // Passing true includes inactive objects, so the texts of the hidden pages are checked as
    // well.
    for (auto* t : ui.root->GetComponentsInChildren<sc::Text>(true)) {
      EXPECT_TRUE(t->outline) << t->name();
    }
    // Removed at once, so the next width starts without the previous mission and its HUD.
    world.DestroyImmediate(root);
    world.DestroyImmediate(ui.root);
  }
}

// Thumb controls of either hand: the left-handed HUD (chosen in the profile) is the mirror image of
// the right-handed one, and on every width no two controls touch and none leaves the screen.
TEST_F(MissionHudTest, ThumbControlsMirrorForTheLeftHandWithoutOverlapping) {
  struct Control {
    const char* name;
    sc::Vector2 centre;
    sc::Vector2 half;
    bool round;
  };
  // Round controls measure as discs (plus `ring`); a negative ring marks a box, shrunk by it.
  auto measure = [](const char* name, const sc::GameObject* g, float ring = 0.0f) {
    // Corners 0 and 2 are opposite each other, so their midpoint is the centre and half their
    // difference the half size.
    const auto c = g->GetComponent<sc::RectTransform>()->GetWorldCorners();
    const sc::Vector2 half((c[2].x - c[0].x) * 0.5f + ring, (c[2].y - c[0].y) * 0.5f + ring);
    // The sign of ring does two jobs: it changes the half size and decides the shape. With -1 a
    // box loses one pixel on every side, so boxes that just meet a neighbour are not reported.
    return Control{name, (c[0] + c[2]) * 0.5f, half, ring >= 0.0f};
  };
  auto overlap = [](const Control& a, const Control& b) {
    // For discs, half.x is the radius. The comparison is strict, so two discs that exactly touch
    // do not overlap.
    if (a.round && b.round) return glm::length(a.centre - b.centre) < a.half.x + b.half.x;
    const Control& disc = a.round ? a : b;
    const Control& box = a.round ? b : a;
    // Per axis, this is how far the disc's centre lies outside the box, or 0 within its span. For
    // a box with half size (50, 20) and a disc of radius 40 centred 80 to its right, d is (30, 0),
    // and 30 < 40 means overlap.
    const sc::Vector2 d = glm::max(glm::abs(disc.centre - box.centre) - box.half, sc::Vector2(0.0f));
    return glm::length(d) < disc.half.x;
  };
  // Filled by width during the right-handed pass, which must run first because the left-handed
  // pass compares against it.
  std::map<int, std::vector<Control>> rightHanded;
  for (bool left : {false, true}) {
    for (int width : {1440, 1920, 2400}) {
      SCOPED_TRACE(testing::Message() << (left ? "left" : "right") << " " << width);
      sc::Screen::width = width;
      // Has to be set before Build, since the HUD takes its side when it is built.
      SV::mi_LeftHanded = left ? 1 : 0;
      Build();
      ASSERT_EQ(ui.leftHanded, left);
      hud->OnBtnClick("Btn_Begin");
      StepSeconds(kFadeOver);
      for (sc::GameObject* g : {ui.btnXRay, ui.btnReload}) g->SetActive(true);

      // The size cancels out and leaves 18, so the x-ray button is measured as a disc 18 wider in
      // radius than its rect.
      const float ring = (L::kXRaySize + 36 - L::kXRaySize) * 0.5f;
      // The order matters: the panel check below takes the first five entries as the controls a
      // thumb presses, and the mirror check pairs entries by index.
      std::vector<Control> controls{
          measure("fire", hud->_gBtnShoot.get()),
          measure("slider", hud->mg_Slider.get(), -1.0f),
          measure("zoom", hud->mg_BtnZoom.get()),
          measure("xray", ui.btnXRay, ring),
          measure("reload", ui.btnReload),
          measure("rounds", &hud->Text_BulletCount->gameObject(), -1.0f),
          measure("fireArrow", hud->_gShootBtnTuto.get(), -1.0f),
          measure("zoomArrow", hud->_gZoomTuto.get(), -1.0f),
          measure("xrayArrow", hud->mg_XRayTuto.get(), -1.0f),
      };
      for (const Control& c : controls) {
        // One pixel of tolerance absorbs rounding at the screen edges.
        EXPECT_GE(c.centre.x - c.half.x, -1.0f) << c.name;
        EXPECT_LE(c.centre.x + c.half.x, width + 1.0f) << c.name;
        EXPECT_GE(c.centre.y - c.half.y, -1.0f) << c.name;
        // Exactly one side is right for each hand: at width 1440 a left-handed control has its
        // centre below x = 720, a right-handed one at or above it.
        EXPECT_EQ(c.centre.x < width * 0.5f, left) << c.name << " on the thumb's side";
      }
      // The controls a thumb presses (the slider and the zoom toggle share a place; one shows).
      const char* pressed[] = {"fire", "slider", "xray", "reload"};
      const char* pressedAssault[] = {"fire", "zoom", "xray", "reload"};
      // The names in the two sets must match those given to measure above, because the result of
      // the search is used directly.
      auto find = [&](const char* n) {
        return *std::find_if(controls.begin(), controls.end(), [&](const Control& c) { return std::string(c.name) == n; });
      };
      // Four controls make six pairs per set. Slider and zoom toggle are in different sets, so
      // they are not compared with each other.
      for (const auto& set : {pressed, pressedAssault})
        for (size_t i = 0; i < 4; ++i)
          for (size_t j = i + 1; j < 4; ++j)
            EXPECT_FALSE(overlap(find(set[i]), find(set[j]))) << set[i] << " and " << set[j];
      // Nothing a thumb presses sits under the tutorial panel or the targets panel.
      for (const sc::GameObject* panel : {hud->mg_Tuto[0].get(), hud->mg_TargetPanel.get()}) {
        // Panels are measured as boxes. The tutorial panel is included even though it need not be
        // showing at this moment.
        const Control p = measure("panel", panel, -1.0f);
        for (size_t i = 0; i < 5; ++i)
          EXPECT_FALSE(overlap(controls[i], p)) << controls[i].name << " under " << panel->name();
      }
      if (!left) {
        rightHanded[width] = controls;
      } else {
        const std::vector<Control>& mirror = rightHanded[width];
        for (size_t i = 0; i < controls.size(); ++i) {
          // A centre at x = 1700 on a 1920 wide screen must come back at 220 for the other hand,
          // at the same height.
          EXPECT_NEAR(controls[i].centre.x, width - mirror[i].centre.x, 0.5f) << controls[i].name;
          EXPECT_NEAR(controls[i].centre.y, mirror[i].centre.y, 0.5f) << controls[i].name;
        }
      }
      world.DestroyImmediate(root);
      world.DestroyImmediate(ui.root);
    }
  }
}

// Every screen of the mission on every landscape shape, from a 4:3 tablet to a 21:9 phone, for
// either hand: nothing seen or tapped overlaps, leaves the screen or spills out of its panel.
TEST_F(MissionHudTest, EveryScreenFitsEveryShape) {
  struct Shape {
    const char* name;
    int width, height;
  };
  // Width and height both change here, so the layout has to cope with different pixel scales as
  // well as different shapes.
  const Shape shapes[] = {{"900x700", 900, 700}, {"4:3", 1024, 768},      {"16:9", 1280, 720}, {"19.5:9", 2340, 1080},
                          {"20:9", 1600, 720},     {"21:9", 2560, 1080}};
  // `screen` is shown when its button `shownBy` can be tapped.
  const auto expectTidy = [&](const std::string& screen, const char* shownBy) {
    // Without this check a page that failed to open would pass, because the layout of some other
    // screen would be examined. An assertion inside a lambda ends only the lambda, so the
    // remaining screens are still tried.
    ASSERT_TRUE(sc::UiTestInput::CanTap(world, *Widget(shownBy)->GetComponent<sc::RectTransform>())) << screen;
    for (const Shape& s : shapes) {
      SCOPED_TRACE(screen + " at " + s.name);
      sc::Screen::width = s.width;
      sc::Screen::height = s.height;
      Step();
      // Problems are added as non-fatal failures, so one run lists them for every shape.
      for (const std::string& problem : sc::test::LayoutProblems(world)) ADD_FAILURE() << problem;
    }
    sc::Screen::width = 1920;
    sc::Screen::height = 1080;
    Step();
  };
  // The advert overlay's mini-advert panel comes up beside the result screens.
  world.BeginStaging();
  // Built once, outside the mission root, so the overlay outlives the missions that the loops
  // below build and destroy.
  const content::AdvertOverlay adverts = content::BuildAdvertOverlay(nullptr);
  world.EndStaging(adverts.root);
  adverts.ads->miniadnum = "1";
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "left-handed" : "right-handed");
    SV::mi_LeftHanded = left ? 1 : 0;
    for (int gunType : {1, 2}) {
      // Level 2 is used for the sniper because level 1 would hold back the fire button and leave
      // it out of the layout check.
      Build(0, gunType == 1 ? 2 : 6, gunType);
      StepSeconds(1.0f);
      expectTidy("objective", "Btn_Begin");
      Click("Btn_Begin");
      StepSeconds(kFadeOver);
      // Switched on by hand so that the fullest set of controls is laid out together.
      for (sc::GameObject* g : {ui.btnXRay, ui.btnReload}) g->SetActive(true);
      expectTidy(gunType == 1 ? "sniper play area" : "assault play area", "Btn_Pause");
      Click("Btn_Pause");
      StepSeconds(1.0f);
      expectTidy("pause", "Btn_Resume");
      Click("Btn_PauseRetry");
      // Long enough for the failure page to open and its reward to be paid and shown.
      StepSeconds(1.5f);
      ASSERT_EQ(gm->m_GameState, State::LF);
      expectTidy("mission failed", "Btn_LFRetry");
      world.DestroyImmediate(root);
      world.DestroyImmediate(ui.root);
    }
    // The complete screen needs a fresh mission, as the ones above have ended in failure. It is
    // checked once per hand, with the default gun.
    Build(0, 3);
    Click("Btn_Begin");
    StepSeconds(kFadeOver);
    Complete();
    StepSeconds(2.0f);  // the figures have counted up
    // Confirms that the mini-advert panel is really up; otherwise the layout check would pass
    // without having looked at the two side by side.
    ASSERT_TRUE(adverts.ads->Miniad->activeInHierarchy());
    expectTidy("mission complete", "Btn_NextLevel");
    world.DestroyImmediate(root);
    world.DestroyImmediate(ui.root);
  }
}

TEST_F(MissionHudTest, CrossHairStartsHiddenAtTheCentreAndTakesNoTouches) {
  Build();
  ASSERT_NE(ui.crosshair, nullptr);
  EXPECT_FALSE(ui.crosshair->activeSelf());
  EXPECT_TRUE(ui.crosshair->transform().IsChildOf(hud->mg_PlayArea->transform())) << "slides with the play area";
  hud->OnBtnClick("Btn_Begin");
  StepSeconds(kFadeOver);
  // Must be active before the search below, which skips inactive objects. The HUD itself leaves it
  // off at first.
  ui.crosshair->SetActive(true);
  // The distance is 0 for a rect that covers the centre, so this holds whatever the size of the
  // cross-hair.
  EXPECT_LT(DistanceFromCentre(*ui.crosshair->GetComponent<sc::RectTransform>()), 1.0f);
  const auto images = ui.crosshair->GetComponentsInChildren<sc::UiImage>();
  EXPECT_GE(images.size(), 4u);
  // An image that took touches in the middle of the screen would catch the presses meant for
  // looking around.
  for (const sc::UiImage* img : images) EXPECT_FALSE(img->raycastTarget) << img->name();
}

}  // namespace
}  // namespace game::test
