// Slider values from touches, whole numbers, and the enter / leave bindings.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "tests/engine/ui/ui_test_fixture.h"

namespace sc::test {
namespace {

using Calls = std::vector<std::string>;

// Every test gets a new slider on the HUD canvas, wired to the recorder. Entering and leaving go
// to its calls, value changes to its values, so each log can be checked without the other.
class SliderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    slider = UiFactory::CreateSlider("Zoom", hud(), UiPlacement::At({0, 0}, {960, 300}, {800, 80}));
    slider->onPointerEnter.Add(recorder, "SliderState", true);
    slider->onPointerExit.Add(recorder, "SliderState", false);
    // No argument is bound here, unlike the enter and leave entries, so the recorder receives the
    // slider's new value.
    slider->onValueChanged.Add(recorder, "ValueChanged");
  }
  // The screen point at fraction t of the handle's travel, on the slider's mid line.
  Vector2 At(float t) const {
    // The handle's parent spans the handle's whole travel, so its corners turn a fraction into a
    // screen x. A t outside 0 to 1 extrapolates past the ends, which the clamping check relies on.
    auto c = slider->handleRect->gameObject().parent()->GetComponent<RectTransform>()->GetWorldCorners();
    return {c[0].x + (c[1].x - c[0].x) * t, (c[0].y + c[2].y) * 0.5f};
  }
  Slider* slider = nullptr;
};

TEST_F(SliderTest, DragSetsTheValueAndEnterLeaveFollowTheFinger) {
  slider->maxValue = 10.0f;
  input().TouchBegin(0, At(0.25f));
  Step();
  EXPECT_EQ(recorder->calls, Calls{"slider:in"});
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);

  input().TouchMove(0, At(0.75f));
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  // The handle sits under the finger.
  EXPECT_NEAR(slider->handleRect->screenCentre().x, At(0.75f).x, 0.01f);

  // Sliding off (above) the slider while held: left, but the drag still steers the value.
  input().TouchMove(0, At(0.5f) + Vector2(0, 300));
  // The slider is only 80 units high, so a finger 300 above the mid line is outside it, yet x
  // still gives 0.5 × 10 = 5.
  Step();
  EXPECT_EQ(recorder->calls, (Calls{"slider:in", "slider:out"}));
  EXPECT_FLOAT_EQ(slider->value(), 5.0f);

  // Unclamped, this would be 1.4 × 10 = 14.
  input().TouchMove(0, At(1.4f) + Vector2(0, 300));
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 10.0f) << "clamped to the range";
  input().TouchEnd(0, At(1.4f));
  Step(2);
  EXPECT_EQ(recorder->calls, (Calls{"slider:in", "slider:out"})) << "one leave per visit";
  // One entry for each step that changed the value; the release adds none.
  EXPECT_EQ(recorder->values, (std::vector<float>{2.5f, 7.5f, 5.0f, 10.0f}));
}

TEST_F(SliderTest, PressingTheHandleKeepsItsOffset) {
  slider->SetValue(0.5f);
  // A press on the handle must not move it: the 20-unit offset is kept through the drag, so moving
  // to 0.6 plus the same 20 gives 0.6.
  input().TouchBegin(0, At(0.5f) + Vector2(20, 0));  // on the handle, right of its centre
  Step();
  EXPECT_FLOAT_EQ(slider->value(), 0.5f);
  input().TouchMove(0, At(0.6f) + Vector2(20, 0));
  Step();
  EXPECT_NEAR(slider->value(), 0.6f, 1e-5f);
}

TEST_F(SliderTest, WholeNumbersRoundToTheNearestInteger) {
  slider->maxValue = 4.0f;
  slider->wholeNumbers = true;
  struct Case {
    float fraction;
    float expected;
  };
  // On a range of 4 the raw values are 2.4, 2.6, 3.8 and 0.4, which covers rounding both up and
  // down.
  for (Case c : {Case{0.6f, 2.0f}, Case{0.65f, 3.0f}, Case{0.95f, 4.0f}, Case{0.1f, 0.0f}}) {
    // Press and release both arrive before the next step, so a tap shorter than a frame still has
    // to set the value.
    input().TouchBegin(0, At(c.fraction));
    input().TouchEnd(0, At(c.fraction));
    Step(2);
    EXPECT_EQ(slider->value(), c.expected) << "at " << c.fraction;
  }
  slider->SetValue(2.5f);
  EXPECT_EQ(slider->value(), 2.0f) << "halves go to even";
  recorder->values.clear();
  // 2.2 rounds to the 2 already held.
  slider->SetValue(2.2f);
  EXPECT_TRUE(recorder->values.empty()) << "no change, no event";
}

TEST_F(SliderTest, VerticalSliderFillsFromTheBottom) {
  Slider* v = UiFactory::CreateSlider("Strip", hud(), UiPlacement::At({0, 0}, {200, 540}, {80, 600}),
                                      SliderDirection::BottomToTop);
  auto area = v->handleRect->gameObject().parent()->GetComponent<RectTransform>()->GetWorldCorners();
  // Corner 0 is the bottom and corner 2 the top, so this touches 30% of the way up; the fill
  // should then be 600 × 0.3 = 180 units high.
  input().TouchBegin(0, {200, area[0].y + (area[2].y - area[0].y) * 0.3f});
  Step();
  EXPECT_NEAR(v->value(), 0.3f, 1e-5f);
  auto fill = v->fillRect->GetWorldCorners();
  EXPECT_NEAR(fill[2].y - fill[0].y, 600.0f * 0.3f, 0.01f);
}

}  // namespace
}  // namespace sc::test
