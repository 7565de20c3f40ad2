// Writes that a full disk refuses stay visible in memory and land once there is room again.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/store/profile_store.h"
#include "tests/engine/store/full_disk_vfs.h"
#include "tests/engine/store/temp_dir.h"

namespace sc {
namespace {

// Each test makes its stores as locals in its body, so they are built after these members and
// destroyed before them. The log therefore also catches what a store says while closing, and its
// counts run through the whole test.
class ProfileFullDiskTest : public ::testing::Test {
 protected:
  test::FullDiskVfs disk;  // before every store, gone after them
  LogCapture log;
  test::TempDir dir;
  // Initialised from `dir`, so it must stay declared after it.
  const std::string path = dir.File("profile.db");
};

// Fills the disk after four good writes, then follows three sets and one delete through refusal,
// reading back, a failed retry and a successful one. A second store on the same path finally shows
// what reached the file.
TEST_F(ProfileFullDiskTest, RefusedWritesAreReadBackAndLandWhenThereIsRoom) {
  {
    ProfileStore store(path);
    ASSERT_TRUE(store.SetInt("GunTypeA", 2));  // the last level was an assault level
    ASSERT_TRUE(store.SetInt("Stale", 1));
    ASSERT_TRUE(store.SetString("IsRated", "false"));
    ASSERT_TRUE(store.SetInt("TotalCoinsA", 300));
    EXPECT_TRUE(store.TakePlayerNotice().empty());

    disk.SetFull(true);
    // False means the value is not in the file yet. It is kept all the same, and the reads below
    // return it.
    EXPECT_FALSE(store.SetInt("GunTypeA", 1));  // the player picked a sniper level
    EXPECT_FALSE(store.SetFloat("Volume", 0.5f));
    EXPECT_FALSE(store.SetString("IsRated", "true"));
    EXPECT_FALSE(store.DeleteKey("Stale"));
    EXPECT_GT(disk.failedWrites(), 0) << "the writes reached the disk and failed there";
    EXPECT_TRUE(store.HasUnsavedWrites());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "one error for the run of failures";
    // Taking the notice also clears it, which is why the same call comes back empty on the next
    // line.
    EXPECT_FALSE(store.TakePlayerNotice().empty());
    EXPECT_TRUE(store.TakePlayerNotice().empty()) << "the player is told once";

    EXPECT_EQ(store.GetInt("GunTypeA", 0), 1);
    EXPECT_EQ(store.GetFloat("Volume", 1.0f), 0.5f);
    EXPECT_EQ(store.GetString("IsRated", ""), "true");
    // A waiting delete hides the row that is still in the file.
    EXPECT_FALSE(store.HasKey("Stale"));
    EXPECT_EQ(store.GetInt("Stale", -1), -1);
    EXPECT_EQ(store.GetString("GunTypeA", "none"), "none") << "types stay apart in memory too";
    EXPECT_EQ(store.GetInt("TotalCoinsA", 0), 300) << "the file still reads";

    // A failed retry must keep the waiting writes, or the successful one below would have nothing
    // left to save.
    EXPECT_FALSE(store.RetryPendingWrites()) << "still full";
    disk.SetFull(false);
    EXPECT_TRUE(store.RetryPendingWrites());
    EXPECT_FALSE(store.HasUnsavedWrites());
    // The four are `GunTypeA`, `Volume`, `IsRated` and the deletion of `Stale`, so a waiting
    // delete counts as a value.
    EXPECT_TRUE(log.Contains("saved the 4 values"));
    // Starts a second run of failures on the same store: the player notice is given once per
    // store, not once per run.
    disk.SetFull(true);
    EXPECT_FALSE(store.SetInt("Later", 1));
    EXPECT_TRUE(store.TakePlayerNotice().empty()) << "not told again";
    disk.SetFull(false);
    EXPECT_TRUE(store.RetryPendingWrites());
  }
  ProfileStore reopened(path);
  EXPECT_FALSE(reopened.IsInMemory());
  EXPECT_EQ(reopened.GetInt("GunTypeA", 0), 1);
  EXPECT_EQ(reopened.GetFloat("Volume", 1.0f), 0.5f);
  EXPECT_EQ(reopened.GetString("IsRated", ""), "true");
  EXPECT_FALSE(reopened.HasKey("Stale"));
  EXPECT_EQ(reopened.GetInt("Later", 0), 1);
}

// The commit count tells the platform when the file has new writes to keep (the browser copies
// the data folder to IndexedDB after them): refused writes do not count, their retry does once.
TEST_F(ProfileFullDiskTest, CommitCountFollowsWritesThatReachTheFile) {
  ProfileStore store(path);
  // Opening the store does not count as a commit.
  EXPECT_EQ(store.commitCount(), 0u);
  ASSERT_TRUE(store.SetInt("TotalCoinsA", 300));
  ASSERT_TRUE(store.DeleteAll());
  EXPECT_EQ(store.commitCount(), 2u);
  disk.SetFull(true);
  EXPECT_FALSE(store.SetInt("TotalCoinsA", 350));
  EXPECT_FALSE(store.SetInt("GunTypeA", 1));
  EXPECT_FALSE(store.RetryPendingWrites());
  // Two refused sets and a failed retry leave the count at 2, from the set and the `DeleteAll`
  // above.
  EXPECT_EQ(store.commitCount(), 2u);
  disk.SetFull(false);
  EXPECT_TRUE(store.RetryPendingWrites());
  EXPECT_EQ(store.commitCount(), 3u) << "the waiting writes land in one transaction";
}

// No retry is called here. A write that succeeds must bring the refused ones with it.
TEST_F(ProfileFullDiskTest, TheNextWriteTakesTheWaitingOnesAlong) {
  {
    ProfileStore store(path);
    ASSERT_TRUE(store.SetInt("TotalCoinsA", 100));
    disk.SetFull(true);
    EXPECT_FALSE(store.SetInt("TotalCoinsA", 250));
    EXPECT_FALSE(store.SetInt("DinoCurrentLevel", 3));
    disk.SetFull(false);
    // Once this returns true nothing may be left waiting. 250 coins then replace the 100 in the
    // file, and the dinosaur level lands too.
    EXPECT_TRUE(store.SetInt("DeerCurrentLevel", 2));
    EXPECT_FALSE(store.HasUnsavedWrites());
  }
  ProfileStore reopened(path);
  EXPECT_EQ(reopened.GetInt("TotalCoinsA", 0), 250);
  EXPECT_EQ(reopened.GetInt("DinoCurrentLevel", 0), 3);
  EXPECT_EQ(reopened.GetInt("DeerCurrentLevel", 0), 2);
}

// A waiting `DeleteAll` covers what came before it but not what comes after: `a` and `b` disappear
// at once, while `c`, set later, can be read. Closing has to commit them in that same order, or
// `c` would be wiped.
TEST_F(ProfileFullDiskTest, ARefusedDeleteAllHidesEverythingWrittenBeforeIt) {
  {
    ProfileStore store(path);
    ASSERT_TRUE(store.SetInt("a", 1));
    ASSERT_TRUE(store.SetString("b", "2"));
    disk.SetFull(true);
    EXPECT_FALSE(store.DeleteAll());
    EXPECT_FALSE(store.SetInt("c", 3));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetString("b", "gone"), "gone");
    EXPECT_EQ(store.GetInt("c", 0), 3);
    disk.SetFull(false);
  }  // closing commits what is waiting
  ProfileStore reopened(path);
  EXPECT_FALSE(reopened.HasKey("a"));
  EXPECT_FALSE(reopened.HasKey("b"));
  EXPECT_EQ(reopened.GetInt("c", 0), 3);
}

TEST_F(ProfileFullDiskTest, ClosingWhileStillFullSaysWhatIsLost) {
  {
    ProfileStore store(path);
    ASSERT_TRUE(store.SetInt("a", 1));
    disk.SetFull(true);
    // The only write waiting when the store closes, hence the 1 in the message below.
    EXPECT_FALSE(store.SetInt("a", 2));
  }
  EXPECT_TRUE(log.Contains("closed with 1 values that could not be saved"));
  disk.SetFull(false);
  ProfileStore reopened(path);
  EXPECT_FALSE(reopened.IsInMemory()) << "the file survived the refused writes intact";
  // The last value that was committed, not the refused 2.
  EXPECT_EQ(reopened.GetInt("a", 0), 1);
}

}  // namespace
}  // namespace sc
