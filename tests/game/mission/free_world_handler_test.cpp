#include <gtest/gtest.h>

#include "game/mission/free_world_handler.h"
#include "tests/support/headless_world.h"

namespace game {
namespace {

class FreeWorldHandlerTest : public sc::test::HeadlessWorldTest {};

TEST_F(FreeWorldHandlerTest, PublishesItselfOnlyWhenNoLiveHuntIsPublished) {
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

}  // namespace
}  // namespace game
