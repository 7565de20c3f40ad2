// One store writes a profile file at a time; a second one plays on a copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/store/profile_store.h"
#include "tests/engine/store/temp_dir.h"

namespace sc {
namespace {

using test::TempDir;

int LoggedLines(const LogCapture& log) {
  return log.Count(LogLevel::Info) + log.Count(LogLevel::Warning) + log.Count(LogLevel::Error);
}

TEST(ProfileLockTest, SecondStoreOnAFilePlaysOnACopyAndNeverWritesBack) {
  TempDir dir;
  const std::string path = dir.File("profile.db");
  std::filesystem::create_symlink(path, dir.File("link.db"));
  // Through its own path or a symlink to it, the file is the same and so is its lock.
  for (const std::string& secondPath : {path, dir.File("link.db")}) {
    ProfileStore first(path);
    ASSERT_FALSE(first.IsInMemory());
    first.SetInt("GunTypeA", 2);
    first.SetString("strUnlockedSnipers", "110000000000000");
    {
      LogCapture log;
      ProfileStore second(secondPath);
      EXPECT_TRUE(second.IsInMemory()) << secondPath;
      EXPECT_EQ(LoggedLines(log), 1) << secondPath;
      EXPECT_TRUE(log.Contains(secondPath)) << "the line names the profile in use";
      EXPECT_TRUE(log.Contains("in use by another running game"));
      EXPECT_FALSE(second.TakePlayerNotice().empty());
      EXPECT_TRUE(second.TakePlayerNotice().empty()) << "the player is told once";

      EXPECT_EQ(second.GetInt("GunTypeA", 0), 2);
      EXPECT_EQ(second.GetString("strUnlockedSnipers", ""), "110000000000000");
      first.SetInt("GunTypeA", 1);  // read once: the first game's changes stay its own
      EXPECT_EQ(second.GetInt("GunTypeA", 0), 2);
      EXPECT_TRUE(second.SetInt("coins", 99));  // and the second's stay in memory
      EXPECT_EQ(second.GetInt("coins", 0), 99);
      EXPECT_TRUE(second.DeleteAll());
    }
    EXPECT_EQ(first.GetInt("GunTypeA", 0), 1);
    EXPECT_FALSE(first.HasKey("coins"));
    EXPECT_TRUE(first.HasKey("strUnlockedSnipers"));
    EXPECT_TRUE(first.TakePlayerNotice().empty());
  }
  LogCapture log;
  ProfileStore afterwards(path);  // closing released the lock
  EXPECT_FALSE(afterwards.IsInMemory());
  EXPECT_EQ(LoggedLines(log), 0);
  EXPECT_EQ(afterwards.GetInt("GunTypeA", 0), 1);
}

}  // namespace
}  // namespace sc
