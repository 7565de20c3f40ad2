/*
 * Drives the level lists inside the full menu scene of the shared fixture. SelectMode opens a
 * list, which is expected to rebuild its item lists, unlock buttons up to the stored count, pulse
 * the newest one and scroll to it. Choosing a level then either just clicks, when it is locked, or
 * stores the level and gun kind and opens the armoury. The unlocked count is set before a list is
 * opened.
 */
#include "game/frontend/level_selection_handler.h"

#include <gtest/gtest.h>

#include "engine/tween/tween.h"
#include "tests/game/frontend/menu_scene.h"

namespace game {
namespace {

class LevelSelectionTest : public test::FrontendTest {
 protected:
  LevelSelectionHandler& list(int mode) { return *lists_[static_cast<size_t>(mode)]; }
  // Levels count from 1 and the vector from 0, so level 1 is entry 0. Level 0 would turn into a
  // huge index.
  sc::GameObject* SelectButton(int mode, int level) {
    return list(mode).mlist_BtnSelect[static_cast<size_t>(level - 1)].get();
  }
};

struct ListCase {
  int unlocked;
  float contentX;
};

// One list opened again and again with more levels unlocked, as after missions.
TEST_F(LevelSelectionTest, OpeningUnlocksPulsesAndScrollsToTheNewestLevel) {
  OpenMenu();
  const ListCase cases[] = {{1, 0.0f}, {9, -2378.0f}, {30, -6589.0f}};
  for (const ListCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.unlocked << " unlocked");
    SetUnlocked(0, c.unlocked);
    menu_->Call_LvlSel(false);
    menu_->SelectMode(0);
    LevelSelectionHandler& l = list(0);
    ASSERT_EQ(LevelSelectionHandler::_instance.get(), &l);
    ASSERT_EQ(l.mlist_Levels.size(), 30u) << "the lists are rebuilt, not appended to";
    EXPECT_EQ(l.mlist_LevelNum[0]->text, "MISSION 1");
    EXPECT_EQ(l.mlist_LevelNum[29]->text, "MISSION 30");
    for (int level = 1; level <= 30; ++level) {
      const bool open = level <= c.unlocked;
      EXPECT_EQ(l.mlist_Locks[static_cast<size_t>(level - 1)]->enabled(), !open) << "level " << level;
      EXPECT_EQ(SelectButton(0, level)->activeSelf(), open) << "level " << level;
      // Exactly one button may pulse. In the second round this also covers level 1, whose pulse
      // from the first round must have ended once level 9 is the newest.
      EXPECT_EQ(sc::Tween::HasRunning(SelectButton(0, level)), level == c.unlocked) << "level " << level;
    }
    EXPECT_EQ(l._content->transform().localPosition().x, c.contentX);
    EXPECT_EQ(l.mlist_Levels[0]->transform().localScale().x, 0.0f);
    StepSeconds(0.5f);
    // The first and the last item are checked at the same moment, so the entrance of all 30 has to
    // fit into half a second.
    EXPECT_FLOAT_EQ(l.mlist_Levels[0]->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(l.mlist_Levels[29]->transform().localScale().x, 1.0f);
    StepSeconds(0.25f);
    EXPECT_LT(SelectButton(0, c.unlocked)->transform().localScale().x, 0.95f) << "pulsing";
  }
  EXPECT_EQ(SelectButton(0, 1)->transform().localScale().x, 1.0f) << "an old pulse is stopped at rest";
}

TEST_F(LevelSelectionTest, ScrollOffsetsFollowTheBandsOfFourLevels) {
  // 5 and 8 are the two ends of one band, 12 closes the next and 13 opens the one after. 29 opens
  // the last band, whose offset the test above also expects for level 30.
  const std::pair<int, float> bands[] = {{5, -1450}, {8, -1450}, {12, -2378}, {13, -3316}, {17, -4245},
                                         {21, -5179}, {25, -6100}, {28, -6100}, {29, -6589}};
  // Level 4 lies below the first band and has no offset, which is reported as NaN. NaN is unequal
  // even to itself, so this needs isnan instead of EXPECT_EQ.
  EXPECT_TRUE(std::isnan(LevelSelectionHandler::ScrollOffsetFor(4)));
  for (auto [n, x] : bands) EXPECT_EQ(LevelSelectionHandler::ScrollOffsetFor(n), x) << n;
}

TEST_F(LevelSelectionTest, ALockedLevelOnlyClicks) {
  OpenMenu();
  SetUnlocked(0, 3);
  menu_->SelectMode(0);
  StepSeconds(0.6f);
  EXPECT_FALSE(sc::UiTestInput::TapButton(world, levelPanels_[0], "Btn_Level_5")) << "its button stays off";
  // Discards any click still playing, so the next TookClick reports only what Select_Level does.
  TookClick();
  // Called on the list directly, because the inactive button cannot be tapped.
  list(0).Select_Level(5);
  EXPECT_TRUE(TookClick());
  EXPECT_EQ(StaticVariables::mi_CurrentLevel, 1);
  EXPECT_FALSE(armouryRoot_->activeSelf());
  EXPECT_TRUE(levelPanels_[0]->activeSelf());
}

struct ChoiceCase {
  int mode;
  int gunType;
};

TEST_F(LevelSelectionTest, LevelNineIsSniperForDinoAndAssaultForDeer) {
  OpenMenu();
  for (ChoiceCase c : {ChoiceCase{1, 2}, ChoiceCase{0, 1}}) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    // 3 - gunType is the other kind (1 gives 2, 2 gives 1), so the expected gun cannot be a
    // leftover.
    StaticVariables::mi_Guntype = game::GunKindOf(3 - c.gunType);
    SetUnlocked(c.mode, 9);
    menu_->Check_PageEnable();
    menu_->SelectMode(c.mode);
    StepSeconds(0.6f);
    Tap(levelPanels_[static_cast<size_t>(c.mode)], "Btn_Level_9");
    EXPECT_EQ(StaticVariables::CurrentLevelKey(game::HuntModeOf(c.mode)).get(), 9);
    EXPECT_EQ(StaticVariables::mi_Guntype, game::GunKindOf(c.gunType));
    EXPECT_TRUE(armouryRoot_->activeSelf());
    EXPECT_EQ(ListsOn(), (std::array<bool, 3>{false, false, false}));
  }
}

}  // namespace
}  // namespace game
