/*
 * Tests the zoom controls and the sensitivity setting by calling their handlers or feeding input,
 * stepping the world, and reading back fields, active flags and static variables. ZoomTest
 * supplies a slider wired to a ZoomSlider and, on request, a HUD whose panels show which hints
 * were switched on. SensitivityTest builds a settings slider whose change event reaches
 * Checkslidervalue. Components generally need one Step after they are made before a test uses
 * them, and level and mode statics are set before that Step.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_factory.h"
#include "game/weapons/checkslidervalue.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/generic_shooter_assault.h"
#include "game/weapons/zoom_script.h"
#include "game/weapons/zoom_slider.h"
#include "tests/game/weapons/look_view_fixture.h"

namespace game::test {
namespace {

using SV = StaticVariables;

class ZoomTest : public LookViewTest {
 protected:
  // Only the slider and its ZoomSlider are common to the tests. Weapons, HUD and camera are added
  // by the tests that need them, so hud stays null until BuildHud runs.
  void SetUp() override {
    canvas = sc::UiFactory::CreateCanvas("HUD", 10);
    slider = sc::UiFactory::CreateSlider("Slider_Zoom", &canvas->gameObject(),
                                         sc::UiPlacement::At({1, 0.5f}, {-100, 0}, {60, 600}),
                                         sc::SliderDirection::BottomToTop);
    slider->minValue = 0.0f;
    slider->maxValue = 4.0f;
    zoom = Make("ZoomSlider")->AddComponent<ZoomSlider>();
    zoom->MySlider = &slider->gameObject();
  }

  // A HUD with the two tutorial panels, the turn hint, the fire button and its hint.
  InGameUIHandler* BuildHud() {
    hud = Make("InGameUI")->AddComponent<InGameUIHandler>();
    // The order matters because the tests read the panels by index: 0 is the sniper panel and 1
    // the assault panel.
    for (const char* name : {"Tuto_Sniper", "Tuto_Assault"}) hud->mg_Tuto.emplace_back(Make(name));
    hud->_gScreenRot = Make("ScreenRot");
    hud->_gBtnShoot = Make("Btn_Shoot");
    hud->_gShootBtnTuto = Make("ShootBtnTuto");
    // These three start hidden, so a test that finds one active knows the code under test switched
    // it on.
    hud->_gScreenRot->SetActive(false);
    hud->_gBtnShoot->SetActive(false);
    hud->_gShootBtnTuto->SetActive(false);
    return hud;
  }

  sc::Canvas* canvas = nullptr;
  sc::Slider* slider = nullptr;
  ZoomSlider* zoom = nullptr;
  InGameUIHandler* hud = nullptr;
};

TEST_F(ZoomTest, SliderValueSetsTheScopeFieldOfView) {
  // The rifle is not handed to ZoomSlider, so a passing test also shows that the slider finds the
  // weapon by itself.
  auto* rifle = Make("Sniper_1")->AddComponent<genericShooter>();
  rifle->ZoomMiltiplier = 5.0f;
  Step();
  const struct {
    // Each expected value is 45 - value * 5, with 5 from ZoomMiltiplier: a slider at 2.5 gives 45
    // - 12.5 = 32.5.
    float value, aimFOV;
  } cases[] = {{0.0f, 45.0f}, {1.0f, 40.0f}, {2.5f, 32.5f}, {4.0f, 25.0f}};
  for (const auto& c : cases) {
    slider->SetValue(c.value);
    // SetValue only places the slider; the field of view is checked after the touch is reported
    // through SliderState.
    zoom->SliderState(true);
    EXPECT_TRUE(zoom->Is_AtSlider);
    EXPECT_FLOAT_EQ(rifle->aimFOV, c.aimFOV) << "slider at " << c.value;
    zoom->SliderState(false);
    EXPECT_FALSE(zoom->Is_AtSlider);
  }
}

TEST_F(ZoomTest, FirstTouchInTheFirstLevelShowsTheTurnHintForThreeSeconds) {
  BuildHud();
  // Mode and level are set before the first Step, so the components already see them when they
  // start.
  SV::_iSelectedMode = game::HuntModeOf(1);
  SV::mi_CurrentDeerLevel = 1;
  Step();
  EXPECT_FALSE(InGameUIHandler::_isCamRot);

  zoom->SliderState(true);
  // Touching the sniper slider hides the sniper panel and leaves the assault panel alone. The
  // assault button test below expects the reverse.
  EXPECT_FALSE(hud->mg_Tuto[0]->activeSelf());
  EXPECT_TRUE(hud->mg_Tuto[1]->activeSelf());
  EXPECT_TRUE(InGameUIHandler::_isCamRot);
  EXPECT_TRUE(hud->_gScreenRot->activeSelf());
  zoom->SliderState(false);

  // The two waits bracket the three second mark: 2.9 seconds is 174 frames and the next 0.2 adds
  // 12, ending at 3.1 seconds. A changed hint time needs both waits changed.
  StepSeconds(2.9f);
  EXPECT_TRUE(hud->_gScreenRot->activeSelf());
  EXPECT_FALSE(hud->_gBtnShoot->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(hud->_gScreenRot->activeSelf());
  EXPECT_TRUE(hud->_gBtnShoot->activeSelf());
  EXPECT_TRUE(hud->_gShootBtnTuto->activeSelf());

  // Shown once per scene.
  zoom->SliderState(true);
  EXPECT_FALSE(hud->_gScreenRot->activeSelf());
}

TEST_F(ZoomTest, NoTurnHintAfterTheFirstLevel) {
  BuildHud();
  // This mode is paired with mi_CurrentLevel, while the test above pairs its mode with
  // mi_CurrentDeerLevel. Setting the other counter would not test the same condition.
  SV::_iSelectedMode = game::HuntModeOf(0);
  SV::mi_CurrentLevel = 2;
  Step();
  zoom->SliderState(true);
  EXPECT_FALSE(InGameUIHandler::_isCamRot);
  EXPECT_FALSE(hud->_gScreenRot->activeSelf());
}

TEST_F(ZoomTest, SliderUnlocksTheFirstDinoLevelCamera) {
  BuildHud();
  GameVar::GameControlles = GameVar::kTouchDrag;
  StartGamePlay();
  CameraController* look = BuildLookCamera();
  // The drag before the slider is used must not turn the camera. It is the control for the
  // identical drag at the end, which turns it by 90 degrees.
  TouchDrag(0, {300, 360}, {940, 360});
  EXPECT_EQ(look->rotationX, 0.0f);
  // Ending the touch and stepping once lets the later drag with the same finger id count as a new
  // touch.
  input().TouchEnd(0, {940, 360});
  Step();

  zoom->SliderState(true);
  zoom->SliderState(false);
  TouchDrag(0, {300, 360}, {940, 360});
  EXPECT_FLOAT_EQ(look->rotationX, 90.0f);
}

TEST_F(ZoomTest, AssaultZoomButtonTogglesTheRifleZoom) {
  BuildHud();
  auto* rifle = Make("Assault_1")->AddComponent<GenericShooter_Assault>();
  rifle->ZoomMiltiplier = 2.0f;
  rifle->aimFOV = 45.0f;
  Step();
  zoom->Btn_Zoom();
  EXPECT_TRUE(rifle->Is_ZoomMode);
  EXPECT_FLOAT_EQ(rifle->aimFOV, 25.0f);
  EXPECT_TRUE(hud->mg_Tuto[0]->activeSelf());
  EXPECT_FALSE(hud->mg_Tuto[1]->activeSelf());
  // The second press leaves zoom mode but keeps aimFOV at 25, so Is_ZoomMode is what tells the two
  // states apart.
  zoom->Btn_Zoom();
  EXPECT_FALSE(rifle->Is_ZoomMode);
  EXPECT_FLOAT_EQ(rifle->aimFOV, 25.0f);
}

TEST_F(ZoomTest, ZoomToggleAndStripSetTheTargetFieldOfView) {
  CameraController* look = BuildLookCamera();
  // Base for the strip's results: the target field of view is 50 minus the whole number in
  // ZoomValue.
  look->_targetZoomVal = 50;
  auto* strip = Make("ZoomStrip")->AddComponent<ZoomScript>();
  sc::GameObject* knob = Make("Knob");
  strip->SliderObj = knob;
  strip->Height_Min = 0.2f;
  strip->Height_Max = 0.8f;
  knob->transform().SetPosition({0.9f, 0.38f, 10.0f});
  Step();
  // The height is derived from the limits, 0.8 - 0.2, and is read after a Step because the strip
  // works it out itself.
  EXPECT_FLOAT_EQ(strip->Height_Total, 0.6f);

  // Inactive until enabled: nothing moves.
  input().PointerMove({1200, 0.55f * kHeight});
  Step();
  EXPECT_EQ(strip->ZoomValue, 0);

  // The value comes from the knob before its move: (0.38 - 0.2) / 0.6 * 0.8 * 20 = 4.8.
  strip->Touch_Enable = true;
  Step();
  EXPECT_EQ(strip->ZoomValue, 4);
  // 4.8 is cut to 4, not rounded, and 50 - 4 = 46.
  EXPECT_FLOAT_EQ(CameraController::_targetFieldOfView, 46.0f);
  // The knob takes the pointer's height as a fraction of the screen. Since the value is read
  // before this move, ZoomValue trails the pointer by one frame.
  EXPECT_FLOAT_EQ(knob->transform().position().y, 0.55f);
  Step();
  EXPECT_EQ(strip->ZoomValue, 9);  // (0.55 - 0.2) / 0.6 * 16 = 9.33

  look->ZoomCamera();
  EXPECT_TRUE(look->isZoomMode());
  // Zooming in uses the strip's value, 50 - 9 = 41. Zooming out again gives 40, which does not
  // come from the strip.
  EXPECT_FLOAT_EQ(CameraController::_targetFieldOfView, 41.0f);
  look->ZoomCamera();
  EXPECT_FLOAT_EQ(CameraController::_targetFieldOfView, 40.0f);

  // Off the strip the value stays; the first release switches the strip off.
  input().PointerMove({1200, 0.9f * kHeight});
  // Press and release each get their own Step, so the strip sees the button down in one frame and
  // let go in the next.
  input().PointerButton(0, true);
  Step();
  input().PointerButton(0, false);
  Step();
  EXPECT_EQ(strip->ZoomValue, 9);
  EXPECT_FALSE(strip->Touch_Enable);
}

TEST_F(ZoomTest, ImmediateZoomButtonSwapsItsTextureOnlyWhenHit) {
  CameraController* look = BuildLookCamera();
  look->Tex_Zoom1 = sc::MakeSprite(nullptr, "zoom_in");
  look->Tex_Zoom2 = sc::MakeSprite(nullptr, "zoom_out");
  // The rectangle spans x 1100 to 1200 and y 50 to 150, so (10, 10) misses it and (1150, 100) hits
  // its centre.
  look->Btn_Zoom = {.x = 1100, .y = 50, .width = 100, .height = 100, .texture = look->Tex_Zoom1};
  look->ButtonEventDown({10, 10});
  EXPECT_FALSE(look->isZoomMode());
  look->ButtonEventDown({1150, 100});
  EXPECT_TRUE(look->isZoomMode());
  EXPECT_EQ(look->Btn_Zoom.texture, look->Tex_Zoom2);
  look->ButtonEventDown({1150, 100});
  EXPECT_FALSE(look->isZoomMode());
  EXPECT_EQ(look->Btn_Zoom.texture, look->Tex_Zoom1);
}

class SensitivityTest : public LookViewTest {
 protected:
  // Builds the slider with a range of 0 to 10 and returns after one Step, when the component has
  // already loaded the stored value. A test that wants another starting value must set
  // _iSensitivityVal before calling this.
  Checkslidervalue* BuildSettings() {
    // Staged, so the component is wired to its slider before it wakes.
    world.BeginStaging();
    sc::Canvas* canvas = sc::UiFactory::CreateCanvas("Settings");
    slider = sc::UiFactory::CreateSlider("Slider_Sensitivity", &canvas->gameObject(),
                                         sc::UiPlacement::At({0.5f, 0.5f}, {0, 0}, {600, 60}));
    slider->minValue = 0.0f;
    slider->maxValue = 10.0f;
    auto* check = slider->gameObject().AddComponent<Checkslidervalue>();
    check->_Slidervalue = slider;
    // The handler is bound by its name as a string, so renaming the method means changing this
    // text as well.
    slider->onValueChanged.Add(check, "CheckSlidervaluefunc");
    world.EndStaging(&canvas->gameObject());
    Step();
    return check;
  }
  sc::Slider* slider = nullptr;
};

TEST_F(SensitivityTest, SliderStoresItsValueRoundedUp) {
  BuildSettings();
  // With nothing stored by the test, the setting starts at 5.
  EXPECT_EQ(Checkslidervalue::Sensitivityvalue, 5);
  EXPECT_FLOAT_EQ(slider->value(), 5.0f);

  const struct {
    float value;
    int stored;
  } cases[] = {{4.2f, 5}, {0.0f, 0}, {9.01f, 10}, {7.0f, 7}};
  for (const auto& c : cases) {
    slider->SetValue(c.value);
    EXPECT_EQ(SV::_iSensitivityVal, c.stored) << c.value;
    EXPECT_EQ(Checkslidervalue::Sensitivityvalue, c.stored) << c.value;
  }
}

TEST_F(SensitivityTest, ShowsTheStoredValueWithoutCorrectingIt) {
  SV::_iSensitivityVal = 8;
  BuildSettings();
  EXPECT_FLOAT_EQ(slider->value(), 8.0f);
  EXPECT_EQ(Checkslidervalue::Sensitivityvalue, 8);

  // 12 lies above the slider's maximum of 10. Switching the object off and on makes the component
  // read the stored value again, and both statics must keep 12 instead of being pulled down to 10.
  SV::_iSensitivityVal = 12;
  slider->gameObject().SetActive(false);
  slider->gameObject().SetActive(true);
  EXPECT_EQ(Checkslidervalue::Sensitivityvalue, 12);
  EXPECT_EQ(SV::_iSensitivityVal, 12);
}

}  // namespace
}  // namespace game::test
