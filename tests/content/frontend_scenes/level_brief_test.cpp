/*
 * Checks the short texts MissionBrief gives for a mission: its kind, its targets or waves, its
 * time limit and its rewards. One test feeds it hand-made levels, the other every level of the
 * shipped catalogue, so levels added to the files are covered too.
 */
#include "content/menu/level_brief.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "content/missions/level_catalogue.h"

namespace content {
namespace {

// The creatures stay default-built, since the brief needs only their number.
LevelSpec SniperLevel(int creatures, float timeLimit) {
  LevelSpec entry;
  entry.creatures.resize(static_cast<size_t>(creatures));
  entry.timeLimit = timeLimit;
  return entry;
}

TEST(LevelBriefTest, SaysWhatTheMissionAsks) {
  const LevelSpec one = SniperLevel(1, 0.0f), three = SniperLevel(3, 149.5f);
  struct Case {
    game::HuntMode mode;
    int level;
    const LevelSpec* entry;
    const char *kind, *targets, *time;
  };
  // 149.5 s must read as 150 s, 2 x 60 + 30, hence "2:30"; a limit of 0 reads "NONE". Dino level 3
  // is an assault level, so its three creatures are not counted, and without waves in the entry
  // the text falls back to "ALL WAVES".
  const Case cases[] = {
      {game::HuntMode::Dino, 1, &one, "SNIPER", "1 TARGET", "NONE"},
      {game::HuntMode::Dino, 4, &three, "SNIPER", "3 TARGETS", "2:30"},
      {game::HuntMode::Dino, 9, nullptr, "SNIPER", "ALL TARGETS", "NONE"},  // no entry in the file
      {game::HuntMode::Dino, 3, &three, "ASSAULT", "ALL WAVES", "2:30"},
      {game::HuntMode::Deer, 9, nullptr, "ASSAULT", "ALL WAVES", "NONE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " level " << c.level);
    const LevelBrief b = MissionBrief(c.mode, c.level, c.entry);
    EXPECT_EQ(b.kind, c.kind);
    EXPECT_EQ(b.targets, c.targets);
    EXPECT_EQ(b.timeLimit, c.time);
    EXPECT_EQ(b.rewards, DinoLevelBrief(c.level).rewards);
  }
}

TEST(LevelBriefTest, EveryLevelOfTheShippedFilesIsBriefedAsItsKind) {
  // The level tables decide the kind; the file's entry gives the targets or the waves.
  const LevelCatalogue& levels = LevelCatalogue::Default();
  ASSERT_FALSE(levels.levels().empty());
  for (const LevelSpec& entry : levels.levels()) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(entry.mode) << "/" << entry.level);
    const LevelBrief b = MissionBrief(entry.mode, entry.level, &entry);
    EXPECT_EQ(b.kind, entry.assault() ? "ASSAULT" : "SNIPER");
    // A single wave or target drops the plural S.
    const size_t n = entry.assault() ? entry.waves.size() : entry.creatures.size();
    EXPECT_EQ(b.targets, fmt::format("{} {}{}", n, entry.assault() ? "WAVE" : "TARGET", n == 1 ? "" : "S"));
  }
}

}  // namespace
}  // namespace content
