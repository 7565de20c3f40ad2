// The bystander pose selector: the flags reach the state machine once asked, in order, and
// nothing is written before.
#include "game/creatures/character_anim_selector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "tests/support/headless_world.h"

namespace game::test {
namespace {

class CharacterAnimSelectorTest : public sc::test::HeadlessWorldTest {
 protected:
  // A controller declaring every pose parameter; "Idle" defaults to true so a push is visible.
  static sc::ControllerPtr PoseController() {
    auto c = std::make_shared<sc::AnimatorController>("Person");
    for (std::string_view name : CharacterAnimSelector::ParameterNames()) c->AddBool(name, name == "Idle");
    c->AddState("Stand", sc::ClipBuilder("Stand", 1.0f).Build());
    return c;
  }
  CharacterAnimSelector* MakePerson() {
    sc::GameObject* person = Make("Person");
    animator = person->AddComponent<sc::Animator>(PoseController());
    return person->AddComponent<CharacterAnimSelector>();
  }
  std::vector<bool> Parameters() const {
    std::vector<bool> out;
    for (std::string_view name : CharacterAnimSelector::ParameterNames()) out.push_back(animator->GetBool(name));
    return out;
  }
  sc::Animator* animator = nullptr;
};

TEST_F(CharacterAnimSelectorTest, PushesEveryFlagUnderItsParameterOnceAsked) {
  const auto names = CharacterAnimSelector::ParameterNames();
  ASSERT_EQ(names.size(), 18u);
  EXPECT_EQ(names.front(), "WithGun");
  EXPECT_EQ(names[5], "TalkingOnPhone");
  EXPECT_EQ(names.back(), "SlowRun");
  // Each flag alone lands on its own parameter and on no other.
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(std::string(names[i]));
    CharacterAnimSelector* person = MakePerson();
    ASSERT_TRUE(person->SetFlag(names[i], true));
    person->_changeState = true;
    Step();
    EXPECT_FALSE(person->_changeState);
    std::vector<bool> expected(names.size(), false);
    expected[i] = true;
    EXPECT_EQ(Parameters(), expected);
    sc::Destroy(&person->gameObject());
  }
  EXPECT_FALSE(MakePerson()->SetFlag("Swimming", true));
}

TEST_F(CharacterAnimSelectorTest, NothingIsPushedUntilAskedAndEachRequestPushesOnce) {
  CharacterAnimSelector* person = MakePerson();
  person->dancing = true;
  Step(3);
  EXPECT_TRUE(animator->GetBool("Idle"));  // the controller's default, untouched
  EXPECT_FALSE(animator->GetBool("Dancing"));
  EXPECT_EQ(person->_animator.get(), animator);

  person->_changeState = true;
  Step();
  EXPECT_TRUE(animator->GetBool("Dancing"));
  EXPECT_FALSE(animator->GetBool("Idle"));

  // Changed flags wait for the next request.
  person->dancing = false;
  person->yelling = true;
  Step(2);
  EXPECT_TRUE(animator->GetBool("Dancing"));
  person->_changeState = true;
  Step();
  EXPECT_FALSE(animator->GetBool("Dancing"));
  EXPECT_TRUE(animator->GetBool("Yelling"));
}

TEST_F(CharacterAnimSelectorTest, ARequestSetBeforeTheFirstFrameAppliesOnIt) {
  CharacterAnimSelector* person = MakePerson();
  person->sitOnRoad = true;
  person->_changeState = true;
  Step();
  EXPECT_TRUE(animator->GetBool("SittingOnRoad"));
  EXPECT_FALSE(person->_changeState);
}

}  // namespace
}  // namespace game::test
