/*
 * Exercises the component behind a level button: which picture it shows, when it opens its mission
 * brief, and how a choice changes the stored level, the gun kind and the highlight. The buttons a
 * test builds share one mission panel, so the panel shows the brief that was written last.
 * Progress lives in StaticVariables, and tests that depend on it set it before the first Step.
 */
#include "game/frontend/level_details.h"

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "tests/game/frontend/menu_scene.h"

namespace game {
namespace {

class LevelDetailsTest : public test::FrontendTest {
 protected:
  LevelDetailsTest() {
    locked_ = std::make_shared<sc::Sprite>();
    unlocked_ = std::make_shared<sc::Sprite>();
    panel_ = Make("MissionPanel");
    panelImage_ = panel_->AddComponent<sc::UiImage>();
    group_ = panel_->AddComponent<sc::CanvasGroup>();
    // Starting fully transparent makes the fade measurable from the moment a brief opens.
    group_->alpha = 0.0f;
    difficulty_ = Make("Difficulty", panel_)->AddComponent<sc::Text>();
  }

  // A level button under its level picture, as on the Dino list.
  LevelDetails* Button(int level) {
    // The picture sits on the parent and the component on the child. mg_Level is left unset here,
    // and a test checks that it ends up pointing to this parent.
    sc::GameObject* picture = Make("Level_" + std::to_string(level));
    picture->AddComponent<sc::UiImage>();
    sc::GameObject* button = Make("Btn", picture);
    // The enabled flag of the animator stands for the highlight. It begins off, so an enabled one
    // shows that the tested code switched it on.
    button->AddComponent<sc::Animator>()->SetEnabled(false);
    auto* d = button->AddComponent<LevelDetails>();
    d->mi_LevelNum = level;
    d->spr_Locked = locked_;
    d->spr_Unlocked = unlocked_;
    d->mg_MissionPanel = panel_;
    // These three labels are made anew for each button, so a test can read one button's texts even
    // after others were built. The difficulty label is shared.
    d->Text_LevelNum = Make("LevelNum", panel_)->AddComponent<sc::Text>();
    d->Text_ReqFireRate = Make("FireRate", panel_)->AddComponent<sc::Text>();
    d->Text_Rewards = Make("Rewards", panel_)->AddComponent<sc::Text>();
    d->Text_Difficulty = difficulty_;
    d->mi_FireRate = 70;
    d->mi_Rewards = 120;
    d->ms_Difficulty = "Medium";
    d->clr_Sniper = sc::Color(0.9f, 0.2f, 0.1f, 1.0f);
    d->clr_Assault = sc::Color(0.1f, 0.3f, 0.9f, 1.0f);
    return d;
  }
  static const sc::SpritePtr& PictureOf(const LevelDetails& d) {
    return d.gameObject().parent()->GetComponent<sc::UiImage>()->sprite;
  }
  static bool Highlighted(const LevelDetails& d) { return d.GetComponent<sc::Animator>()->enabled(); }

  sc::SpritePtr locked_, unlocked_;
  sc::GameObject* panel_;
  sc::UiImage* panelImage_;
  sc::CanvasGroup* group_;
  sc::Text* difficulty_;
};

TEST_F(LevelDetailsTest, TheNewestLevelOpensItsBriefAtStart) {
  // With three levels unlocked, level 3 is the newest and opens itself, while level 5 stays
  // locked.
  StaticVariables::mi_UnlockedLevels = 3;
  // Starts as the sniper kind, so the assault kind expected below has to come from opening the
  // brief.
  StaticVariables::mi_Guntype = game::GunKindOf(1);
  LevelDetails* newest = Button(3);
  LevelDetails* locked = Button(5);
  Step();
  EXPECT_EQ(PictureOf(*newest), unlocked_);
  EXPECT_EQ(PictureOf(*locked), locked_);
  EXPECT_EQ(newest->mg_Level.get(), newest->gameObject().parent());
  EXPECT_TRUE(Highlighted(*newest));
  EXPECT_FALSE(Highlighted(*locked));
  EXPECT_EQ(StaticVariables::mi_CurrentLevel, 3);
  EXPECT_EQ(StaticVariables::mi_Guntype, game::GunKindOf(2)) << "Dino level 3 is an assault mission";
  EXPECT_EQ(panelImage_->color, newest->clr_Assault);
  EXPECT_EQ(newest->Text_LevelNum->text, "Mission 3");
  EXPECT_EQ(newest->Text_ReqFireRate->text, "70 %");
  EXPECT_EQ(newest->Text_Rewards->text, "120 %");
  EXPECT_EQ(difficulty_->text, "Medium");
  EXPECT_EQ(difficulty_->color, LevelDetails::kMediumColor);
  StepSeconds(0.5f);
  EXPECT_NEAR(group_->alpha, 0.5f, 0.03f);
  // This makes 1.1 seconds in total, past the end of the fade. The exact comparison with 1 also
  // shows that alpha stops there instead of overshooting.
  StepSeconds(0.6f);
  EXPECT_EQ(group_->alpha, 1.0f);
}

TEST_F(LevelDetailsTest, DifficultyWordsColourTheLabelAndOthersKeepItsColour) {
  LevelDetails* d = Button(1);
  const sc::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
  const std::pair<const char*, sc::Color> cases[] = {{"Basic", sc::Color::Green()},
                                                     {"Medium", LevelDetails::kMediumColor},
                                                     {"Hard", sc::Color::Red()},
                                                     {"Extreme", grey},
                                                     {"", grey}};
  for (auto [word, colour] : cases) {
    // The label is reset for each word. Without this, "Extreme" would be compared with the red
    // that "Hard" left behind.
    difficulty_->color = grey;
    d->ms_Difficulty = word;
    // No Step runs in this test, so the call itself has to fill the panel.
    d->Call_DetailsPanel();
    EXPECT_EQ(difficulty_->text, word);
    EXPECT_EQ(difficulty_->color, colour) << word;
  }
  EXPECT_EQ(panelImage_->color, d->clr_Sniper) << "Dino level 1 is a sniper mission";
}

TEST_F(LevelDetailsTest, ChoosingALevelMovesTheHighlightAndALockedOneOnlyDecidesTheGun) {
  StaticVariables::mi_UnlockedLevels = 3;
  sc::GameObject* menuObj = Make("Menu");
  auto* menu = menuObj->AddComponent<MenuHandler>();
  LevelDetails* newest = Button(3);
  LevelDetails* second = Button(2);
  LevelDetails* locked = Button(9);
  // Nothing else in this setup fills the menu's animator list, so it is done by hand. The checks
  // below expect one highlight to go off as another comes on.
  for (LevelDetails* d : {newest, second, locked}) menu->animators.emplace_back(d->GetComponent<sc::Animator>());
  Step();
  ASSERT_TRUE(Highlighted(*newest));

  // The locked choice keeps level 3 and its highlight, but the gun kind still changes, from
  // assault for level 3 to sniper for level 9.
  locked->SelectLevel();
  EXPECT_EQ(StaticVariables::mi_CurrentLevel, 3);
  EXPECT_EQ(StaticVariables::mi_Guntype, game::GunKindOf(1)) << "Dino level 9 is a sniper mission";
  EXPECT_TRUE(Highlighted(*newest));
  EXPECT_FALSE(Highlighted(*locked));

  // Level 2 is unlocked, so the same call now also stores the level, moves the highlight and
  // rewrites the brief.
  second->SelectLevel();
  EXPECT_EQ(StaticVariables::mi_CurrentLevel, 2);
  EXPECT_EQ(StaticVariables::mi_Guntype, game::GunKindOf(2));
  EXPECT_FALSE(Highlighted(*newest));
  EXPECT_TRUE(Highlighted(*second));
  EXPECT_EQ(second->Text_LevelNum->text, "Mission 2");
}

TEST_F(LevelDetailsTest, ADeerCardUsesTheDeerCountsTablesAndMissionTexts) {
  StaticVariables::mi_UnlockedLevels = 1;
  // The two counts differ on purpose of the check: a card that read the Dino count of 1 would show
  // level 9 as locked.
  StaticVariables::mi_UnlockedDeerLevels = 9;
  StaticVariables::mi_CurrentLevel = 1;
  // Level 9 also tells the gun tables apart, being a sniper mission for Dino and an assault
  // mission for Deer.
  LevelDetails* newest = Button(9);
  // Set before the first Step, so the mode is in place when the card starts.
  newest->mode = HuntMode::Deer;
  newest->Text_Kind = Make("Kind", panel_)->AddComponent<sc::Text>();
  newest->ms_Kind = "ASSAULT";
  LevelDetails* locked = Button(10);
  locked->mode = HuntMode::Deer;
  Step();
  EXPECT_EQ(PictureOf(*newest), unlocked_);
  EXPECT_EQ(PictureOf(*locked), locked_);
  EXPECT_TRUE(Highlighted(*newest));
  EXPECT_EQ(StaticVariables::mi_CurrentDeerLevel, 9);
  EXPECT_EQ(StaticVariables::mi_CurrentLevel, 1) << "the Dino level stays";
  EXPECT_EQ(StaticVariables::mi_Guntype, game::GunKindOf(2)) << "Deer level 9 is an assault mission";
  EXPECT_EQ(panelImage_->color, newest->clr_Assault);
  EXPECT_EQ(newest->Text_Kind->text, "ASSAULT");
}

}  // namespace
}  // namespace game
