// Canvas scaling, anchored layout, and what the draw list receives.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_test_fixture.h"

namespace sc::test {
namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

using CanvasLayoutTest = UiTest;

TEST_F(CanvasLayoutTest, AnchoredWidgetsFollowTheWindowSize) {
  // 200×100 units, pinned by its top-right corner 20 units left of and 30 below the canvas corner.
  RectTransform* corner = UiFactory::CreateRect("Pause", hud(), UiPlacement::At({1, 1}, {-20, -30}, {200, 100}, {1, 1}));
  RectTransform* centre = UiFactory::CreateRect("Cross", hud(), UiPlacement::At({0.5f, 0.5f}, {0, 0}, {100, 100}));
  // Stretched along the bottom edge with 10-unit margins, 80 units tall.
  RectTransform* bar = UiFactory::CreateRect("Bar", hud(), {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-20, 80}});
  struct Case {
    int width, height;
    float match;
    float scale;
    Vector2 cornerBottomLeft, cornerTopRight;
    CanvasScaleMode mode = CanvasScaleMode::ScaleWithScreenSize;
  };
  const Case cases[] = {
      {1920, 1080, 1.0f, 1.0f, {1700, 950}, {1900, 1050}},
      {1280, 720, 1.0f, 2.0f / 3.0f, {1280 - 220 * 2 / 3.0f, 720 - 130 * 2 / 3.0f}, {1280 - 20 * 2 / 3.0f, 700}},
      // Wider than 16:9, matching the height: the canvas is 2400 units wide at scale 1.
      {2400, 1080, 1.0f, 1.0f, {2180, 950}, {2380, 1050}},
      // Matching the width instead: scale 1.25.
      {2400, 1080, 0.0f, 1.25f, {2400 - 275, 1080 - 162.5f}, {2400 - 25, 1080 - 37.5f}},
      // Expand: the smaller ratio, so 4:3 matches the width (a 1920×1440-unit canvas) ...
      {1024, 768, 1.0f, 1024 / 1920.0f, {1024 - 220 * 1024 / 1920.0f, 768 - 130 * 1024 / 1920.0f},
       {1024 - 20 * 1024 / 1920.0f, 768 - 30 * 1024 / 1920.0f}, CanvasScaleMode::Expand},
      // ... and 20:9 the height, whatever matchWidthOrHeight says.
      {2400, 1080, 0.0f, 1.0f, {2180, 950}, {2380, 1050}, CanvasScaleMode::Expand},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
    SetScreen(c.width, c.height);
    canvas->matchWidthOrHeight = c.match;
    canvas->scaleMode = c.mode;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
    auto k = corner->GetWorldCorners();
    ExpectNear(k[0], c.cornerBottomLeft);
    ExpectNear(k[2], c.cornerTopRight);
    ExpectNear(centre->screenCentre(), {c.width * 0.5f, c.height * 0.5f});
    auto b = bar->GetWorldCorners();
    ExpectNear(b[0], {10 * c.scale, 0});
    ExpectNear(b[2], {c.width - 10 * c.scale, 80 * c.scale});
    EXPECT_NEAR(bar->size().x, c.width / c.scale - 20, 0.01f);
  }
}

TEST_F(CanvasLayoutTest, LocalPositionScaleAndRotationApplyAboutThePivot) {
  RectTransform* panel = UiFactory::CreateRect("Panel", hud(), UiPlacement::At({0, 0}, {500, 500}, {200, 100}));
  RectTransform* child = UiFactory::CreateRect("Child", &panel->gameObject(), UiPlacement::At({1, 1}, {0, 0}, {20, 20}));
  // The anchored position is the Transform's localPosition: a tween of it moves the widget.
  panel->transform().SetLocalPosition({600, 500, 7});
  EXPECT_EQ(panel->anchoredPosition(), Vector2(600, 500));
  ExpectNear(panel->screenCentre(), {600, 500});
  ExpectNear(child->screenCentre(), {700, 550});

  panel->transform().SetLocalScale({2, 2, 1});
  ExpectNear(panel->GetWorldCorners()[0], {400, 400});
  ExpectNear(child->screenCentre(), {800, 600});

  panel->transform().SetLocalEulerAngles({0, 0, 90});  // counter-clockwise about the pivot
  ExpectNear(child->screenCentre(), {600 - 100, 500 + 200});
  EXPECT_TRUE(panel->Contains({600 - 90, 500 + 190}));
  EXPECT_FALSE(panel->Contains({600 + 190, 500 + 90}));
}

TEST_F(CanvasLayoutTest, DrawListIsBackToFrontWithGroupAlpha) {
  Canvas* top = UiFactory::CreateCanvas("Top", 3);
  UiFactory::CreateImage("Over", &top->gameObject(), UiPlacement::Fill(), Color::Red());
  RectTransform* panel = UiFactory::CreateRect("Panel", hud(), UiPlacement::Fill());
  panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  UiImage* back = UiFactory::CreateImage("Back", &panel->gameObject(), UiPlacement::Fill(), Color(1, 1, 1, 0.8f));
  RectTransform* inner = UiFactory::CreateRect("Inner", &panel->gameObject(), UiPlacement::Fill());
  inner->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  UiFactory::CreateText("Label", &inner->gameObject(), UiPlacement::At({0.5f, 0.5f}, {0, 0}, {400, 60}),
                                      "MISSION 1", 40);
  UiFactory::CreateImage("Gone", &inner->gameObject(), UiPlacement::Fill(), Color(1, 1, 1, 0));

  UiDrawList list = Draw();
  ASSERT_EQ(list.order.size(), 3u) << "the transparent image is left out";
  EXPECT_EQ(list.order[0].kind, UiDrawList::Item::Kind::Quad);
  EXPECT_EQ(list.order[1].kind, UiDrawList::Item::Kind::Text);
  EXPECT_EQ(list.order[2].kind, UiDrawList::Item::Kind::Quad);
  EXPECT_FLOAT_EQ(list.quads[list.order[0].index].color.a, 0.4f);
  EXPECT_EQ(list.quads[list.order[2].index].color, Color::Red()) << "the higher canvas draws last";
  const UiText& t = list.texts[list.order[1].index];
  EXPECT_FLOAT_EQ(t.color.a, 0.25f);
  EXPECT_EQ(t.text, "MISSION 1");
  EXPECT_FLOAT_EQ(t.pixelSize, 40.0f);
  EXPECT_FLOAT_EQ(t.rect.x, 960 - 200);
  EXPECT_FLOAT_EQ(t.rect.width, 400);

  // Canvas units become pixels: at 1280×720 the label shrinks by 2/3 and the quad still covers the screen.
  SetScreen(1280, 720);
  back->SetEnabled(false);
  list = Draw();
  ASSERT_EQ(list.order.size(), 2u);
  EXPECT_NEAR(list.texts[0].pixelSize, 40.0f * 2 / 3, 1e-4f);
  ExpectNear(list.quads[0].corners[2], {1280, 720});
}

}  // namespace
}  // namespace sc::test
