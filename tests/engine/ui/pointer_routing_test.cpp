// Hit-testing and routing of touches and the mouse to buttons and press bindings.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_bindings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_pointer_driver.h"
#include "tests/engine/ui/ui_test_fixture.h"

namespace sc::test {
namespace {

using Calls = std::vector<std::string>;

// Adds a fire button to the UiTest canvas, covering x 1600 to 1800 and y 100 to 300. Tests send
// touches or mouse input, step the world, then compare the recorder's ordered list of calls.
class PointerRoutingTest : public UiTest {
 protected:
  void SetUp() override {
    // Has to run first, since hud() and recorder are used right below.
    UiTest::SetUp();
    fire = UiFactory::CreateImage("Btn_Shoot", hud(), UiPlacement::At({0, 0}, {1700, 200}, {200, 200}));
    auto* bindings = fire->gameObject().AddComponent<PointerBindings>();
    // Both bindings call the same method. The stored argument tells them apart, giving "fire:on"
    // for a press and "fire:off" for a release.
    bindings->onPress.Add(recorder, "SetFire", true);
    bindings->onRelease.Add(recorder, "SetFire", false);
  }
  UiImage* fire = nullptr;
};

TEST_F(PointerRoutingTest, TwoFingersHoldFireAndTapAnotherButton) {
  MakeButton("Btn_Pause", {1800, 1000});
  input().TouchBegin(0, {1700, 200});
  Step();
  EXPECT_EQ(recorder->calls, Calls{"fire:on"});
  EXPECT_TRUE(ui().IsPointerOverUi(0));

  // The second finger goes down and up before the next step, so a tap shorter than a frame must
  // still click.
  input().TouchBegin(1, {1790, 990});
  input().TouchEnd(1, {1790, 990});
  Step(2);
  EXPECT_EQ(recorder->calls, (Calls{"fire:on", "click:Btn_Pause"}));
  // The other finger's tap must not take the hold away from finger 0.
  EXPECT_EQ(ui().pressedObject(0), &fire->gameObject());

  // A third finger on open ground is not over the interface; the look camera may use it.
  input().TouchBegin(2, {900, 500});
  Step();
  EXPECT_FALSE(ui().IsPointerOverUi(2));
  EXPECT_FALSE(ui().PressBeganOnUi(2));

  input().TouchEnd(0, {1700, 200});
  Step();
  EXPECT_EQ(recorder->calls, (Calls{"fire:on", "click:Btn_Pause", "fire:off"}));
}

TEST_F(PointerRoutingTest, ClickNeedsPressAndReleaseOnTheSameWidget) {
  MakeButton("A", {400, 500});
  MakeButton("B", {800, 500});
  struct Case {
    const char* name;
    std::vector<Vector2> path;  // press at the first point, move through the rest, release at the last
    Calls expected;
  };
  const Case cases[] = {
      {"tap", {{400, 500}}, {"click:A"}},
      {"press on A, release on B", {{400, 500}, {800, 500}}, {}},
      {"press on A, release on open ground", {{400, 500}, {400, 900}}, {}},
      {"press on open ground, release on A", {{400, 900}, {400, 500}}, {}},
      {"slide off A and back", {{400, 500}, {400, 900}, {420, 510}}, {"click:A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder is shared by the cases, so calls from the one before are dropped.
    recorder->calls.clear();
    input().TouchBegin(0, c.path.front());
    Step();
    // Starts at 1 because the first point was the press. A plain tap has one point and skips the
    // loop.
    for (size_t i = 1; i < c.path.size(); ++i) {
      input().TouchMove(0, c.path[i]);
      Step();
    }
    EXPECT_TRUE(recorder->calls.empty()) << "no click before the release";
    // Lifts where the finger already is. In the last case that is (420, 510) rather than the press
    // point: the click depends on the widget, not on the exact position.
    input().TouchEnd(0, c.path.back());
    Step(2);
    EXPECT_EQ(recorder->calls, c.expected);
  }
}

TEST_F(PointerRoutingTest, FireButtonReleasesOnceWhereverTheFingerLifts) {
  input().TouchBegin(0, {1700, 200});
  Step();
  input().TouchMove(0, {1000, 600});  // slides off the button while held
  Step(3);
  EXPECT_EQ(recorder->calls, Calls{"fire:on"});
  // The two queries differ on purpose: this one follows the finger, the next remembers where its
  // press began.
  EXPECT_FALSE(ui().IsPointerOverUi(0));
  EXPECT_TRUE(ui().PressBeganOnUi(0));
  input().TouchEnd(0, {1000, 600});
  Step(2);
  EXPECT_EQ(recorder->calls, (Calls{"fire:on", "fire:off"}));

  // Switched off while held: released at once, and not again when the finger lifts.
  recorder->calls.clear();
  input().TouchBegin(3, {1700, 200});
  Step();
  // No step comes between this call and the check, so the release has to be sent from within
  // SetActive.
  fire->gameObject().SetActive(false);
  EXPECT_EQ(recorder->calls, (Calls{"fire:on", "fire:off"}));
  input().TouchEnd(3, {1700, 200});
  Step(2);
  EXPECT_EQ(recorder->calls, (Calls{"fire:on", "fire:off"}));
}

TEST_F(PointerRoutingTest, HiddenWidgetsReceiveNothingAndDrawNothing) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, as the lambdas below capture nothing.
    void (*hide)(GameObject& page, Button& button);
  };
  const Case cases[] = {
      {"page at zero scale", [](GameObject& page, Button&) { page.transform().SetLocalScale(Vector3(0.0f)); }},
      {"page scaled flat on x", [](GameObject& page, Button&) { page.transform().SetLocalScale({0, 1, 1}); }},
      {"page switched off", [](GameObject& page, Button&) { page.SetActive(false); }},
      {"button image disabled", [](GameObject&, Button& b) { b.GetComponent<UiImage>()->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's fire button would otherwise be drawn, and the check for an empty draw list
    // could not hold.
    fire->gameObject().SetActive(false);
    RectTransform* page = UiFactory::CreateRect(std::string("Page ") + c.name, hud(), UiPlacement::Fill());
    Button* button = MakeButton("Btn_Menu", {960, 540}, &page->gameObject());
    c.hide(page->gameObject(), *button);
    recorder->calls.clear();

    // The helper reports that it cannot tap a hidden widget. The raw touch that follows tests the
    // routing itself at the same place.
    EXPECT_FALSE(UiTestInput::TapWidget(world, *button->GetComponent<RectTransform>()));
    input().TouchBegin(0, {960, 540});
    input().TouchEnd(0, {960, 540});
    Step(2);
    EXPECT_TRUE(recorder->calls.empty());
    EXPECT_TRUE(Draw().order.empty());
    // Removed at once so that the page is gone before the next case builds its own.
    world.DestroyImmediate(&page->gameObject());
  }
}

TEST_F(PointerRoutingTest, TopmostGraphicTakesTheTouch) {
  MakeButton("Under", {960, 540});
  // The canvas has the highest order but is empty until "Over" is added, so the first taps pass it
  // by.
  Canvas* popup = UiFactory::CreateCanvas("Popup", 5);
  Canvas* back = UiFactory::CreateCanvas("Back", -1);
  UiFactory::CreateButton("Behind", &back->gameObject(), UiPlacement::At({0, 0}, {960, 540}, {200, 100}))
      ->onClick.Add(recorder, "OnBtnClick", std::string("Behind"));
  // Clears the record first, so the result holds the calls of this one tap.
  auto tap = [&] {
    recorder->calls.clear();
    input().TouchBegin(0, {960, 540});
    input().TouchEnd(0, {960, 540});
    Step(2);
    return recorder->calls;
  };
  EXPECT_EQ(tap(), Calls{"click:Under"}) << "higher sort order wins";

  // A later sibling lies on top, even one without a handler.
  UiImage* cover = UiFactory::CreateImage("Cover", hud(), UiPlacement::At({0, 0}, {960, 540}, {400, 400}));
  EXPECT_EQ(tap(), Calls{});
  cover->color.a = 0.0f;  // a faded-out overlay lets touches through
  EXPECT_EQ(tap(), Calls{"click:Under"});
  // The alpha is restored first, so that raycastTarget alone explains why the next tap goes
  // through.
  cover->color.a = 1.0f;
  cover->raycastTarget = false;
  EXPECT_EQ(tap(), Calls{"click:Under"});

  // A higher canvas covers everything below it, unless its group lets touches pass.
  UiFactory::CreateButton("Over", &popup->gameObject(), UiPlacement::At({0, 0}, {960, 540}, {200, 100}))
      ->onClick.Add(recorder, "OnBtnClick", std::string("Over"));
  EXPECT_EQ(tap(), Calls{"click:Over"});
  popup->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(tap(), Calls{"click:Under"});
}

TEST_F(PointerRoutingTest, NonInteractableButtonsDoNotClick) {
  Button* b = MakeButton("Btn_Buy", {400, 500});
  auto* group = hud()->AddComponent<CanvasGroup>();
  // The first pass switches off the button and leaves the group on; the second does the reverse.
  // Either flag alone must stop the click.
  for (bool viaGroup : {false, true}) {
    b->interactable = viaGroup;
    group->interactable = !viaGroup;
    recorder->calls.clear();
    // The tap must reach the button. Being non-interactable blocks the click, not the hit, unlike
    // a hidden widget.
    ASSERT_TRUE(UiTestInput::TapWidget(world, *b->GetComponent<RectTransform>()));
    Step(2);
    EXPECT_TRUE(recorder->calls.empty());
  }
}

TEST_F(PointerRoutingTest, PressTintsTheButtonWhileHeld) {
  Button* b = MakeButton("Btn_Play", {400, 500});
  UiImage* face = b->GetComponent<UiImage>();
  // Holds finger 0 down without lifting it, so the pressed state lasts until Lift below.
  ASSERT_TRUE(UiTestInput::Press(world, *b->GetComponent<RectTransform>(), 0));
  Step();
  Draw();
  EXPECT_EQ(face->stateTint, b->colors.pressed);
  EXPECT_EQ(face->color, Color::White()) << "the tint never overwrites the colour";
  UiTestInput::Lift(world, 0, {400, 500});
  Step();
  Draw();
  EXPECT_EQ(face->stateTint, b->colors.normal);
}

TEST_F(PointerRoutingTest, MouseClicksWhenNoTouchIsDown) {
  MakeButton("Btn_Settings", {400, 500});
  input().PointerMove({400, 500});
  input().PointerButton(0, true);
  input().PointerButton(0, false);
  Step(2);
  EXPECT_EQ(recorder->calls, Calls{"click:Btn_Settings"});
  // Called without a finger id, this asks about the mouse, which still rests on the button.
  EXPECT_TRUE(ui().IsPointerOverUi());

  // While a finger is down the mouse is not routed.
  recorder->calls.clear();
  // The finger is on open ground and the mouse has not moved off the button, so a click would be
  // recorded if the mouse were still routed.
  input().TouchBegin(4, {100, 1000});
  Step();
  input().PointerButton(0, true);
  input().PointerButton(0, false);
  Step(2);
  EXPECT_TRUE(recorder->calls.empty());
}

}  // namespace
}  // namespace sc::test
