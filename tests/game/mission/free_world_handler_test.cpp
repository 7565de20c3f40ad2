// The free-world hunt: its spawners, batches of at most ten, the kill count and completion, the
// guards against a finished mission, a short spawner list and a missing template, the shot alert,
// and the set-up screen with its stored count and difficulty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/creatures/create_dino.h"
#include "game/mission/free_world_handler.h"
#include "game/mission/free_world_ui_handler.h"
#include "tests/game/mission/mission_scene.h"

namespace game::test {
namespace {

// An assault mission scene in the free-world mode with a hunt of `spawners` spawn points, each
// offering an "Easy" and a "Hard" creature template.
class FreeHuntScene : public MissionScene {
 protected:
  // Lays the hunt over an assault scene, since the creatures are later checked to hunt the assault
  // rig. The default of 20 spawners matches the largest count a hunt accepts, so tests that want a
  // shortage pass a smaller number. Spawner i stands at x = 100 + 10 * i, so the last of 20 is at
  // x = 290.
  void BuildHunt(int spawners = 20) {
    Build(2);
    SV::_iSelectedMode = HuntMode::FreeWorld;
    hunt = Make("FreeWorld", root)->AddComponent<FreeWorldHandler>();
    hunt->_camera = Make("SetupCamera", root);
    for (int i = 0; i < spawners; ++i) {
      sc::GameObject* obj = Make("Spawner" + std::to_string(i), root);
      obj->transform().SetPosition({100.0f + 10.0f * i, 0.0f, 200.0f});
      // The spawner goes off before CreateDino is added, because a spawner creates its creature
      // when it comes on. Left on, it would add creatures while the scene is still being built and
      // Created() would start above zero.
      obj->SetActive(false);
      auto* spawner = obj->AddComponent<CreateDino>();
      // The stored difficulty is the index into this list: 0 picks "Easy", 1 picks "Hard", and 2
      // is already out of range.
      spawner->_gDinoObj = {Template("Easy"), Template("Hard")};
      hunt->mlist_Dinos.emplace_back(spawner);
    }
  }

  // Wraps a builder that makes a new creature each time it runs, so spawners given the same name
  // do not share an object. The name is captured by value because the builder runs long after this
  // call has returned.
  sc::Prefab Template(const std::string& name) {
    return sc::Prefab(name, [this, name] {
      sc::GameObject* obj = Make(name);
      auto controller = std::make_shared<sc::AnimatorController>(name);
      controller->AddInt("AnimCount");
      controller->AddState("Idle", nullptr);
      obj->AddComponent<sc::Animator>(controller);
      // Health of 50 is far below the 1000 damage KillOne deals, so one hit is enough.
      obj->AddComponent<DinoBehaviourHandler>()->mf_HealthVal = 50.0f;
      return obj;
    });
  }

  // Starts a hunt of `count` creatures and waits for the first batch.
  void StartHunt(int count) {
    // The count has to be stored before Set_FreeWorld, which takes the hunt's size from it. The
    // extra 0.1 s steps past the delay, so the batch is out when this returns.
    SV::_iFreeWorldDinoCount = count;
    hunt->Set_FreeWorld();
    StepSeconds(FreeWorldHandler::kFirstBatchDelay + 0.1f);
  }

  // Spawners switched on so far; each creates its creature as it comes on.
  int Created() const {
    // Counts switched-on spawners and not living creatures, so a kill does not lower the number.
    // That lets the tests compare it with batch sizes at any point of a hunt.
    int n = 0;
    for (const auto& spawner : hunt->mlist_Dinos) n += spawner->gameObject().activeSelf() ? 1 : 0;
    return n;
  }

  // Kills the first creature still alive with a head shot.
  void KillOne() {
    // A fatal assertion in a helper leaves only the helper. The calling test runs on, with the
    // failure recorded and nothing killed.
    ASSERT_FALSE(hunt->mlist_InsDinos.empty());
    // The dead leave mlist_InsDinos, so its front is a fresh target on each call and repeated
    // calls work through the whole batch.
    hunt->mlist_InsDinos.front()->GetComponent<DinoBehaviourHandler>()->Apply_Damage(1000.0f,
                                                                                    DinoBehaviourHandler::kShotHead);
    Step();
  }

  FreeWorldHandler* hunt = nullptr;
};

// One row of the batch table. With a count of 11 the first batch is 10 and the total is 20: the
// second batch brings a full ten more, not just the one creature still needed.
struct HuntCase {
  int count;
  int firstBatch;
  int total;  // created by the end of the hunt
};

class FreeHuntBatches : public FreeHuntScene, public ::testing::WithParamInterface<HuntCase> {};

// Sets the hunt up by hand and not through StartHunt, which would step over the first delay.
// Stepping to 0.1 s before the delay and then 0.2 s on pins the batch to a narrow window around
// it.
TEST_P(FreeHuntBatches, CreatesItsBatchesAndCompletesAtTheChosenCount) {
  const HuntCase c = GetParam();
  BuildHunt();
  SV::_iFreeWorldDinoCount = c.count;
  hunt->Set_FreeWorld();
  EXPECT_EQ(gm->m_GameState, State::GamePlay);
  EXPECT_FALSE(hunt->_camera->activeSelf());
  EXPECT_EQ(hud->Text_TtlTargets->text, std::to_string(c.count));
  StepSeconds(FreeWorldHandler::kFirstBatchDelay - 0.1f);
  EXPECT_EQ(Created(), 0) << "the first batch waits 2 s";
  StepSeconds(0.2f);
  EXPECT_EQ(Created(), c.firstBatch);
  // Batches take spawners from the front of the list, so the first firstBatch entries must be the
  // ones that are on.
  for (int i = 0; i < c.firstBatch; ++i) {
    EXPECT_TRUE(hunt->mlist_Dinos[i]->gameObject().activeSelf()) << i;
    EXPECT_EQ(hunt->mlist_Dinos[i]->scr_Dino->mg_Player.get(), assaultRig) << "hunts the selected assault rig";
  }
  // Fatal, because the kills below draw on this list and would only repeat the same failure.
  ASSERT_EQ(static_cast<int>(hunt->mlist_InsDinos.size()), c.firstBatch);

  for (int kill = 1; kill <= c.count; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    KillOne();
    EXPECT_EQ(hunt->KilledCount(), kill);
    EXPECT_EQ(hud->Text_CurrentTargets->text, std::to_string(kill));
    EXPECT_EQ(gm->m_GameState, kill < c.count ? State::GamePlay : State::LC);
    // The complete screen opens some time after the state changes, hence the wait. If this kill is
    // also the one that would call a second batch, the time spent here does no harm: such a hunt
    // has at most ten creatures, and its total equals its first batch.
    if (kill == c.count) {
      StepSeconds(3.1f);
      EXPECT_TRUE(CompleteScreenOpened());
    }
    // Checks both sides of the second delay, counted from this kill. Small hunts pass through the
    // same check with an unchanged total, which shows that no second batch comes for them.
    if (kill == FreeWorldHandler::kKillsBeforeSecondBatch) {
      StepSeconds(FreeWorldHandler::kSecondBatchDelay - 0.1f);
      EXPECT_EQ(Created(), c.firstBatch) << "no second batch yet";
      StepSeconds(0.2f);
      EXPECT_EQ(Created(), c.total);
      // Index 10 is the first spawner of the second batch. In a smaller hunt it was not switched
      // on and has no creature to look at.
      if (c.total > c.firstBatch) {
        EXPECT_EQ(hunt->mlist_Dinos[10]->scr_Dino->mg_Player.get(), assaultRig);
      }
    }
  }
  EXPECT_EQ(Created(), c.total);
  // Extra creatures outlive a completed hunt: with a count of 11, 20 are created and 11 die, so 9
  // remain in the list.
  EXPECT_EQ(static_cast<int>(hunt->mlist_InsDinos.size()), c.total - c.count) << "the dead leave the list";
}

// The counts sit on the edges: 1 is the smallest hunt, 10 exactly fills a batch, 11 is the first
// that needs a second one, and 20 is the upper limit.
INSTANTIATE_TEST_SUITE_P(Counts, FreeHuntBatches,
                         ::testing::Values(HuntCase{1, 1, 1}, HuntCase{8, 8, 8}, HuntCase{9, 9, 9},
                                           HuntCase{10, 10, 10}, HuntCase{11, 10, 20}, HuntCase{15, 10, 20},
                                           HuntCase{20, 10, 20}),
                         [](const ::testing::TestParamInfo<HuntCase>& p) {
                           // Test name suffixes must be unique and hold only letters, digits and
                           // underscores, so the count is joined on without a space.
                           return "Count" + std::to_string(p.param.count);
                         });

// With a count of 1, a single call to Check_Targets would normally complete the hunt. The kill is
// still counted here, but the finished state stays and no complete screen follows.
TEST_F(FreeHuntScene, AFinishedMissionIsNotCompletedAgain) {
  for (State finished : {State::LC, State::LF}) {
    SCOPED_TRACE(static_cast<int>(finished));
    BuildHunt(1);
    StartHunt(1);
    // Set after StartHunt, because Set_FreeWorld puts the state to GamePlay and would overwrite
    // it.
    gm->m_GameState = finished;
    hunt->Check_Targets();
    EXPECT_EQ(hunt->KilledCount(), 1);
    EXPECT_EQ(gm->m_GameState, finished);
    StepSeconds(3.1f);
    EXPECT_FALSE(CompleteScreenOpened());
    // The hunt hangs under root and must be gone before the next round builds another, since a new
    // hunt does not publish itself while a live one holds the slot. The step lets the removal take
    // effect.
    world.Destroy(root);
    Step();
  }
}

// With 12 spawners and a count of 15, the first batch is 10 and the second adds the 2 that are
// left, giving 12. With 8 spawners the first batch already uses them all, and the second adds
// nothing.
TEST_F(FreeHuntScene, AShortSpawnerListCreatesWhatItHas) {
  struct Case {
    int spawners, count, firstBatch, total;
  };
  for (const Case c : {Case{3, 5, 3, 3}, Case{12, 15, 10, 12}, Case{8, 15, 8, 8}}) {
    SCOPED_TRACE(std::to_string(c.spawners) + " spawners, " + std::to_string(c.count) + " creatures");
    BuildHunt(c.spawners);
    StartHunt(c.count);
    EXPECT_EQ(Created(), c.firstBatch);
    // Stops early when the creatures run out, because KillOne fails on an empty list.
    for (int i = 0; i < FreeWorldHandler::kKillsBeforeSecondBatch && !hunt->mlist_InsDinos.empty(); ++i) KillOne();
    StepSeconds(FreeWorldHandler::kSecondBatchDelay + 0.1f);
    EXPECT_EQ(Created(), c.total);
    EXPECT_EQ(gm->m_GameState, State::GamePlay) << "too few creatures to finish the hunt";
    world.Destroy(root);
    Step();
  }
}

// The stored count is read as it stands and then held to 1 through 20, so 0 and -3 both give 1 and
// 99 gives 20.
TEST_F(FreeHuntScene, ADamagedProfileCountIsHeldToTheHuntRange) {
  for (const auto& [stored, held] : {std::pair{0, 1}, std::pair{-3, 1}, std::pair{99, 20}}) {
    SCOPED_TRACE(stored);
    BuildHunt();
    SV::_iFreeWorldDinoCount = stored;
    hunt->Set_FreeWorld();
    EXPECT_EQ(hunt->DinosToKill(), held);
    world.Destroy(root);
    Step();
  }
}

TEST_F(FreeHuntScene, SpawnersCreateTheDifficultysTemplateUnderTheirNode) {
  BuildHunt(1);
  CreateDino* spawner = hunt->mlist_Dinos[0].get();
  // The template is picked when the spawner comes on, so the difficulty must be stored first.
  SV::_iDifficultType = 1;
  spawner->gameObject().SetActive(true);
  // The creature is there as soon as SetActive returns. No step is needed between switching on and
  // reading it.
  sc::GameObject* first = spawner->LastCreature();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name(), "Hard");
  EXPECT_EQ(spawner->DifficultyUsed(), 1);
  EXPECT_EQ(first->transform().parent(), &spawner->transform());
  EXPECT_EQ(first->transform().position(), spawner->transform().position());
  ASSERT_EQ(hunt->mlist_InsDinos.size(), 1u);
  EXPECT_EQ(hunt->mlist_InsDinos[0].get(), first);

  // Switched off and on again it adds another creature and keeps the first.
  SV::_iDifficultType = 0;
  spawner->gameObject().SetActive(false);
  spawner->gameObject().SetActive(true);
  ASSERT_TRUE(spawner->LastCreature());
  EXPECT_NE(spawner->LastCreature(), first);
  EXPECT_EQ(spawner->LastCreature()->name(), "Easy");
  EXPECT_EQ(spawner->scr_Dino->gameObject().name(), "Easy");
  EXPECT_EQ(hunt->mlist_InsDinos.size(), 2u);
}

// Two templates make 0 and 1 the valid difficulties, so the cases are one past the end and one
// below the start. Nothing is created, and scr_Dino is cleared so that it does not still point to
// the earlier creature.
TEST_F(FreeHuntScene, ADifficultyOutsideTheTemplatesCreatesNothing) {
  BuildHunt(1);
  CreateDino* spawner = hunt->mlist_Dinos[0].get();
  spawner->gameObject().SetActive(true);  // a creature from an earlier difficulty
  ASSERT_TRUE(spawner->scr_Dino);
  for (int difficulty : {2, -1}) {
    SCOPED_TRACE(difficulty);
    SV::_iDifficultType = difficulty;
    spawner->gameObject().SetActive(false);
    spawner->gameObject().SetActive(true);
    EXPECT_FALSE(spawner->LastCreature());
    EXPECT_FALSE(spawner->scr_Dino) << "the earlier creature is not handed out again";
    EXPECT_EQ(hunt->mlist_InsDinos.size(), 1u);
  }
  // The difficulty is still -1 from the loop, so the list keeps its one creature and the hunt must
  // start without trouble while scr_Dino is empty.
  StartHunt(1);  // the hunt finds no creature to arm
  EXPECT_EQ(hunt->mlist_InsDinos.size(), 1u);
}

// A RunAway creature gets the spawner's goal, while an AttackToPlayer creature keeps the target
// its template came with. Giving the two targets different objects shows which one won.
TEST_F(FreeHuntScene, SpawnersHandTheirBehaviourToTheCreatureBeforeItStarts) {
  BuildHunt(1);
  CreateDino* spawner = hunt->mlist_Dinos[0].get();
  sc::GameObject* goal = Make("Goal", root);
  sc::GameObject* templateTarget = Make("TemplateTarget", root);
  spawner->_tTargetPos = goal;
  // Builds the plain "Easy" creature and then gives it a target of its own. Capturing by reference
  // works because the spawner is switched on only inside this test, while those locals are alive.
  spawner->_gDinoObj[0] = sc::Prefab("Carrier", [&] {
    sc::GameObject* obj = Template("Easy").builder()();
    obj->GetComponent<DinoBehaviourHandler>()->mt_TargetPos = templateTarget;
    return obj;
  });
  struct Case {
    CreateDino::e_BehaviorType type;
    bool respond;
    Behaviour behaviour;
    sc::GameObject* target;
    DinoState started;
  };
  using T = CreateDino::e_BehaviorType;
  for (const Case c : {Case{T::RunAway, false, Behaviour::RunAway, goal, DinoState::Idle},
                       Case{T::RunAway, true, Behaviour::RunAway, goal, DinoState::Walk},
                       Case{T::AttackToPlayer, false, Behaviour::AttacktoPlayer, templateTarget, DinoState::Idle}}) {
    // Doubling the type and adding the flag gives each pair its own trace number.
    SCOPED_TRACE(static_cast<int>(c.type) * 2 + c.respond);
    spawner->m_BehaviorType = c.type;
    spawner->_bRespondinStart = c.respond;
    spawner->gameObject().SetActive(false);
    spawner->gameObject().SetActive(true);
    DinoBehaviourHandler* dino = spawner->scr_Dino.get();
    ASSERT_TRUE(dino);
    EXPECT_EQ(dino->m_DinoBehaviour, c.behaviour);
    EXPECT_EQ(dino->mt_TargetPos.get(), c.target);
    EXPECT_EQ(dino->mb_RespondinStart, c.respond);
    // The creature's start-up runs in this step. The respond flag has to be in place before it, or
    // a RunAway creature told to respond would stay Idle and not Walk.
    Step();
    EXPECT_EQ(dino->m_DinoState, c.started) << "the start-up step saw the respond flag";
  }
}

TEST_F(FreeHuntScene, MakeAlertAlertsEveryLiveCreatedCreature) {
  BuildHunt(3);
  // A new player's Dino level is 1, which is calm; the free hunt has no levels and is never calm.
  SV::mi_CurrentLevel = 1;
  StartHunt(3);
  ASSERT_EQ(hunt->mlist_InsDinos.size(), 3u);
  // Kept aside because the creature drops out of the list when it dies, and the last check still
  // needs it.
  sc::GameObject* dead = hunt->mlist_InsDinos.front().get();
  KillOne();
  std::vector<DinoBehaviourHandler*> alive;
  for (const auto& obj : hunt->mlist_InsDinos) alive.push_back(obj->GetComponent<DinoBehaviourHandler>());
  ASSERT_EQ(alive.size(), 2u);
  // Ruling out Run beforehand means the Run seen after the call can only come from the alert.
  for (auto* d : alive) EXPECT_NE(d->m_DinoState, DinoState::Run);
  hunt->Make_Alert();
  for (auto* d : alive) EXPECT_EQ(d->m_DinoState, DinoState::Run);
  EXPECT_EQ(dead->GetComponent<DinoBehaviourHandler>()->m_DinoState, DinoState::Died_N);
}

// _instance is shared by all hunts, and the first live one keeps it. Later ones are ignored until
// that hunt is destroyed, after which the next to be added takes the slot.
TEST_F(FreeHuntScene, PublishesItselfOnlyWhenNoLiveHuntIsPublished) {
  auto* first = Make("Hunt")->AddComponent<FreeWorldHandler>();
  EXPECT_EQ(FreeWorldHandler::_instance.get(), first);
  Make("SecondHunt")->AddComponent<FreeWorldHandler>();
  EXPECT_EQ(FreeWorldHandler::_instance.get(), first) << "a second hunt keeps the live one";

  world.Destroy(&first->gameObject());
  Step();
  ASSERT_FALSE(FreeWorldHandler::_instance);
  auto* next = Make("NextHunt")->AddComponent<FreeWorldHandler>();
  EXPECT_EQ(FreeWorldHandler::_instance.get(), next) << "the slot is free again once the live one is gone";
}

// The set-up screen over a hunt of 20 spawners, switched off until the mission opens it.
class FreeHuntSetupScreen : public FreeHuntScene {
 protected:
  // Leaves the screen off so that each test decides when it opens, because opening is the moment
  // it reads the stored count and difficulty. A test can therefore change the profile between this
  // call and Open().
  void BuildScreen() {
    BuildHunt();
    hunt->_tPlayerPos = Make("PlayerPos", root);
    hunt->_tPlayerPos->transform().SetPosition({7.0f, 1.0f, -3.0f});
    sc::GameObject* obj = Make("FreeWorldUI", root);
    obj->SetActive(false);
    hunt->_gFreeWorldUI = obj;
    ui = obj->AddComponent<FreeWorldUIHandler>();
    ui->Text_DinoNum = Make("DinoNum", obj)->AddComponent<sc::Text>();
    // Two separate sprite objects, so comparing pointers is enough to tell a selected button from
    // an unselected one.
    ui->spr_Sel = std::make_shared<sc::Sprite>();
    ui->spr_DSel = std::make_shared<sc::Sprite>();
    for (int i = 0; i < 3; ++i)
      ui->mlist_DiffBtns.emplace_back(Make("Diff" + std::to_string(i), obj)->AddComponent<sc::UiImage>());
  }

  void Open() { ui->gameObject().SetActive(true); }
  void Close() { ui->gameObject().SetActive(false); }

  // Returns the index of the one selected button, or a negative number for a broken row: -1 for
  // none, -2 for several and -3 for a button showing neither sprite. A plain comparison with the
  // expected index then catches all three.
  int SelectedDifficulty() const {
    int selected = -1;
    for (int i = 0; i < static_cast<int>(ui->mlist_DiffBtns.size()); ++i) {
      const sc::SpritePtr& s = ui->mlist_DiffBtns[i]->sprite;
      if (s == ui->spr_Sel) {
        if (selected != -1) return -2;  // more than one selected
        selected = i;
      } else if (s != ui->spr_DSel) {
        return -3;
      }
    }
    return selected;
  }

  FreeWorldUIHandler* ui = nullptr;
};

// At the edges the buttons hold the count: Next at 20 stays at 20 and Prev at 1 stays at 1. An
// unknown button name changes nothing.
TEST_F(FreeHuntSetupScreen, CountStaysWithinOneToTwenty) {
  struct Case {
    int start;
    const char* button;
    int expected;
  };
  BuildScreen();
  for (const Case c : {Case{5, "Btn_Next", 6}, Case{5, "Btn_Prev", 4}, Case{19, "Btn_Next", 20},
                       Case{20, "Btn_Next", 20}, Case{2, "Btn_Prev", 1}, Case{1, "Btn_Prev", 1},
                       Case{5, "Btn_Other", 5}}) {
    SCOPED_TRACE(std::to_string(c.start) + " " + c.button);
    SV::_iFreeWorldDinoCount = c.start;
    // Closing and opening again makes the screen load the case's starting count. Without it the
    // screen would go on from the previous case.
    Close();
    Open();
    ui->OnBtnClick(c.button);
    EXPECT_EQ(ui->DinoCount(), c.expected);
    EXPECT_EQ(ui->Text_DinoNum->text, std::to_string(c.expected));
    // The new count is stored on the click itself, without waiting for Select.
    EXPECT_EQ(SV::_iFreeWorldDinoCount.get(), c.expected);
  }
}

TEST_F(FreeHuntSetupScreen, ShowsTheStoredChoicesWhenItOpensAgain) {
  BuildScreen();
  Open();
  EXPECT_EQ(ui->Text_DinoNum->text, "5") << "first visit: the defaults";
  EXPECT_EQ(SelectedDifficulty(), 0);
  // Two clicks take the default 5 to 7, a value that a later visit can only get from the profile.
  ui->OnBtnClick("Btn_Next");
  ui->OnBtnClick("Btn_Next");
  ui->Check_Difficulty(2);
  EXPECT_EQ(SelectedDifficulty(), 2);
  Close();

  // A later visit: the same profile, a fresh scene.
  world.Destroy(root);
  Step();
  BuildScreen();
  // Emptied so that the 7 below must have been written by opening the screen.
  ui->Text_DinoNum->text = "";
  Open();
  EXPECT_EQ(ui->Text_DinoNum->text, "7");
  EXPECT_EQ(SelectedDifficulty(), 2);
  EXPECT_EQ(SV::_iDifficultType.get(), 2);
}

// Follows the stored choices through to the creatures: a count of 3 gives three spawners switched
// on, and difficulty 1 gives "Hard" ones. The player node's uneven position shows that the rig was
// really moved there.
TEST_F(FreeHuntSetupScreen, SelectStartsTheHuntAtThePlayerNodeAndCloses) {
  BuildScreen();
  SV::_iFreeWorldDinoCount = 3;
  SV::_iDifficultType = 1;
  Open();
  ui->Btn_Select();
  EXPECT_FALSE(ui->gameObject().activeSelf());
  EXPECT_EQ(gm->m_GameState, State::GamePlay);
  EXPECT_EQ(hunt->DinosToKill(), 3);
  EXPECT_TRUE(assaultRig->activeSelf());
  EXPECT_EQ(assaultRig->transform().position(), hunt->_tPlayerPos->transform().position());
  StepSeconds(FreeWorldHandler::kFirstBatchDelay + 0.1f);
  EXPECT_EQ(Created(), 3);
  EXPECT_EQ(hunt->mlist_InsDinos[0]->name(), "Hard");
}

}  // namespace
}  // namespace game::test
