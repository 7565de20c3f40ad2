// Scroll views: dragging the content, clipping, and buttons inside the view.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_pointer_driver.h"
#include "tests/engine/ui/ui_test_fixture.h"

namespace sc::test {
namespace {

using Calls = std::vector<std::string>;

class ScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // A 1000×300 view at (200, 400)-(1200, 700) over a row of ten 200-unit items.
    view = UiFactory::CreateScrollView("Levels", hud(), UiPlacement::At({0, 0}, {200, 400}, {1000, 300}, {0, 0}),
                                       {2000, 300});
    view->vertical = false;
    for (int i = 0; i < 10; ++i) {
      std::string name = "Level" + std::to_string(i + 1);
      Button* b = UiFactory::CreateButton(name, &view->content->gameObject(),
                                          UiPlacement::At({0, 0.5f}, {100.0f + 200.0f * i, 0}, {180, 200}));
      b->onClick.Add(recorder, "OnBtnClick", name);
    }
  }
  ScrollRect* view = nullptr;
};

TEST_F(ScrollRectTest, DraggingScrollsInsteadOfClicking) {
  input().TouchBegin(0, {700, 550});  // on Level3
  Step();
  input().TouchMove(0, {400, 560});
  Step();
  input().TouchMove(0, {300, 560});
  Step();
  input().TouchEnd(0, {300, 560});
  Step(2);
  EXPECT_TRUE(recorder->calls.empty()) << "the drag took the press";
  EXPECT_EQ(view->content->anchoredPosition(), Vector2(-400, 0)) << "horizontal only";
  EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.4f, 1e-5f);

  // Dragged far to the left: clamped at the content's right edge.
  input().TouchBegin(0, {1100, 550});
  Step();
  input().TouchMove(0, {-2000, 550});
  Step();
  input().TouchEnd(0, {-2000, 550});
  Step(2);
  EXPECT_EQ(view->content->anchoredPosition(), Vector2(-1000, 0));
  EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), 1.0f);

  view->SetHorizontalNormalizedPosition(0.0f);
  EXPECT_EQ(view->content->anchoredPosition(), Vector2(0, 0));
}

TEST_F(ScrollRectTest, ContentIsClippedToTheViewport) {
  UiDrawList list = Draw();
  // Viewport is invisible; items 1-6 reach into the view; the rest lie wholly outside it.
  for (const UiQuad& q : list.quads) {
    ASSERT_TRUE(q.clip.has_value());
    EXPECT_FLOAT_EQ(q.clip->x, 200);
    EXPECT_FLOAT_EQ(q.clip->width, 1000);
    EXPECT_FLOAT_EQ(q.clip->height, 300);
  }
  EXPECT_EQ(list.quads.size(), 10u) << "clipping is the renderer's scissor; items are all listed";

  // A touch outside the viewport does not reach an item drawn there.
  ASSERT_NE(UiTestInput::Find(hud(), "Level7"), nullptr);
  EXPECT_FALSE(UiTestInput::TapButton(world, hud(), "Level7"));
  EXPECT_TRUE(UiTestInput::TapButton(world, hud(), "Level2"));
  Step(2);
  EXPECT_EQ(recorder->calls, Calls{"click:Level2"});

  view->SetHorizontalNormalizedPosition(1.0f);
  EXPECT_TRUE(UiTestInput::TapButton(world, hud(), "Level7"));
  Step(2);
  EXPECT_EQ(recorder->calls, (Calls{"click:Level2", "click:Level7"}));
}

}  // namespace
}  // namespace sc::test
