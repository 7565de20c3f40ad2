// The layout check the screen-shape tests rely on: it reports what a player would see as wrong and
// nothing else.
#include "tests/support/ui_layout_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_test_fixture.h"

namespace sc::test {
namespace {

using LayoutCheckTest = UiTest;

// True when exactly one problem is reported and it names `what`.
testing::AssertionResult OneProblemAbout(const std::vector<std::string>& problems, const std::string& what) {
  if (problems.size() == 1 && problems[0].find(what) != std::string::npos) return testing::AssertionSuccess();
  testing::AssertionResult r = testing::AssertionFailure() << problems.size() << " problems:";
  // On failure the whole list is printed, so an extra problem is as visible as a missing one.
  for (const std::string& p : problems) r << "\n  " << p;
  return r;
}

TEST_F(LayoutCheckTest, ReportsOverlapsOffScreenWidgetsAndSpillingTextOnly) {
  struct Case {
    const char* name;
    // Runs inside the loop rather than when the table is made, so a case's widgets exist just for
    // its own check.
    std::function<void()> build;
    const char* problem;  // empty: a tidy layout
  };
  const Case cases[] = {
      {"apart", [this] { MakeButton("A", {400, 500}), MakeButton("B", {700, 500}); }, ""},
      {"overlapping", [this] { MakeButton("A", {400, 500}), MakeButton("B", {550, 520}); },
       "overlaps"},
      {"off the right edge", [this] { MakeButton("A", {1880, 500}); }, "leaves the screen"},
      {"a label over another button",
       [this] {
         MakeButton("A", {400, 500});
         // Centred on the same point as the button, so the two are sure to intersect.
         UiFactory::CreateText("Caption", hud(), UiPlacement::At({0, 0}, {400, 500}, {300, 60}), "SCORE", 40);
       },
       "overlaps"},
      {"a label too long for its rect",
       [this] {
         Text* label = UiFactory::CreateText("Caption", hud(), UiPlacement::At({0, 0}, {400, 500}, {120, 50}),
                                             "A MUCH TOO LONG CAPTION", 40);
         // Without wrapping the caption stays on one line and has to spill out of its 120-unit
         // width.
         label->wrap = false;
       },
       "overflows its rect"},
      {"a label leaving its panel",
       [this] {
         UiImage* panel = UiFactory::CreateImage("Panel", hud(), UiPlacement::At({0, 0}, {400, 500}, {300, 100}));
         // The panel spans x 250 to 550. The label's centre is 200 units right of the panel's, so
         // it spans 450 to 750 and sticks out by 200.
         UiFactory::CreateText("Caption", &panel->gameObject(), UiPlacement::At({0.5f, 0.5f}, {200, 0}, {300, 60}),
                               "OUT", 40);
       },
       "leaves its panel"},
      {"a picture over part of a label",
       [this] {
         UiFactory::CreateText("Caption", hud(), UiPlacement::At({0, 0}, {400, 500}, {300, 60}), "SCORE", 40);
         // The badge covers x 400 to 500 of a label that spans 250 to 550. It takes no touches,
         // unlike the dim in the next case, so the label still counts as part of the live screen.
         UiFactory::CreateImage("Badge", hud(), UiPlacement::At({0, 0}, {450, 500}, {100, 100}))->raycastTarget =
             false;
       },
       "lies under"},
      {"buttons under a dim that takes the touches",
       [this] {
         // The same positions as in the overlapping case. The dim is created after them and covers
         // the screen, so their overlap is no longer reported.
         MakeButton("A", {400, 500}), MakeButton("B", {550, 520});
         UiFactory::CreateImage("Dim", hud(), UiPlacement::Fill(), Color(0, 0, 0, 0.6f));
       },
       ""},
      {"overlapping buttons hidden by scale",
       [this] {
         GameObject* page = &UiFactory::CreateRect("Page", hud(), UiPlacement::Fill())->gameObject();
         // Again the overlapping positions, but under a page whose zero scale leaves nothing to
         // see.
         MakeButton("A", {400, 500}, page), MakeButton("B", {550, 520}, page);
         page->transform().SetLocalScale(Vector3(0.0f));
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.build();
    Step();
    const std::vector<std::string> problems = LayoutProblems(world);
    if (*c.problem) {
      EXPECT_TRUE(OneProblemAbout(problems, c.problem));
    } else {
      // front() is evaluated when the expectation fails, which means the list has an entry to
      // show.
      EXPECT_TRUE(problems.empty()) << problems.front();
    }
    // The list is copied because destroying a child changes the parent's own list during the loop.
    const std::vector<Transform*> built = hud()->transform().children();
    // The cases share one canvas, so widgets left behind would be reported in the next case.
    for (Transform* t : built) world.DestroyImmediate(&t->gameObject());
  }
}

}  // namespace
}  // namespace sc::test
