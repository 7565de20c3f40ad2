/*
 * Checks how a VoicePool hands out ids and reuses slots. Ids count up from one, a destroyed id no
 * longer finds a voice, and a freed slot is handed out again with default contents. The test voice
 * holds a shared pointer, so letting go of it shows in the reference count.
 */
#include "engine/audio/voice_pool.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace sc {
namespace {

struct TestVoice {
  std::shared_ptr<int> held;
  int value = 0;
};

std::vector<int> LiveValues(VoicePool<TestVoice>& pool) {
  std::vector<int> values;
  pool.ForEach([&values](TestVoice& v) { values.push_back(v.value); });
  return values;
}

TEST(VoicePool, IdsStartAtOneAndOnlyLiveIdsFindAVoice) {
  VoicePool<TestVoice> pool;
  EXPECT_EQ(pool.Create(), 1u);
  EXPECT_EQ(pool.Create(), 2u);
  EXPECT_EQ(pool.Find(kNoVoice), nullptr);
  EXPECT_EQ(pool.Find(3), nullptr) << "never handed out";
  ASSERT_NE(pool.Find(2), nullptr);
  EXPECT_TRUE(pool.Destroy(2));
  EXPECT_EQ(pool.Find(2), nullptr) << "destroyed";
  EXPECT_FALSE(pool.Destroy(2));
  EXPECT_FALSE(pool.Destroy(kNoVoice));
  EXPECT_FALSE(pool.Destroy(7));
}

TEST(VoicePool, DestroyDropsWhatTheVoiceHoldsAndTheFreedSlotComesBackFresh) {
  VoicePool<TestVoice> pool;
  const auto clip = std::make_shared<int>(5);
  const VoiceId a = pool.Create(), b = pool.Create(), c = pool.Create();
  pool.Find(a)->value = 1;
  pool.Find(b)->value = 2;
  pool.Find(b)->held = clip;
  pool.Find(c)->value = 3;

  pool.Destroy(b);
  EXPECT_EQ(clip.use_count(), 1) << "the destroyed voice no longer holds its clip";
  EXPECT_EQ(LiveValues(pool), (std::vector<int>{1, 3}));

  pool.Destroy(a);
  pool.Destroy(a);  // a second destroy must not free the slot twice
  // Freed slots come back last in, first out: b was freed before a, so a returns first and b
  // second. Had the repeated destroy listed a twice, the next Create would give a again instead of
  // b.
  EXPECT_EQ(pool.Create(), a) << "the most recently freed slot first";
  EXPECT_EQ(pool.Create(), b);
  EXPECT_EQ(pool.Create(), 4u) << "then a new slot, never one still in use";
  EXPECT_EQ(pool.Find(b)->value, 0);
  EXPECT_EQ(pool.Find(b)->held, nullptr);
  EXPECT_EQ(LiveValues(pool), (std::vector<int>{0, 0, 3, 0}));
}

}  // namespace
}  // namespace sc
