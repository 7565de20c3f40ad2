// A process killed in the middle of a run of writes loses no write that had returned, and leaves
// its profile unlocked.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "engine/store/profile_store.h"
#include "tests/engine/store/temp_dir.h"

namespace sc {
namespace {

constexpr int32_t kMaxWrites = 1'000'000;  // the child is killed long before this
// The least number of sets that must be acknowledged before the kill. Those that arrive later are
// read and checked as well.
constexpr int32_t kAcksBeforeKill = 3000;

std::string Key(int32_t i) { return "level-" + std::to_string(i); }

// Child: one SetInt per index, then the index on the pipe once the set has returned.
[[noreturn]] void WriteUntilKilled(const std::string& path, int ackFd) {
  ProfileStore store(path);
  for (int32_t i = 0; i < kMaxWrites; ++i) {
    // _exit skips the exit handlers and buffered output that the child inherited from the test
    // program. The codes 2 and 3 tell a failed set from a failed pipe write.
    if (!store.SetInt(Key(i), i * 7)) _exit(2);
    // The index goes out only after SetInt has returned, so reading i proves that set i was
    // complete. A write this small to a pipe is not split, so the kill can't leave half a number
    // behind.
    if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
  }
  _exit(0);
}

// Waits for one whole index and returns false at the end of the pipe or on an error. A read may
// bring fewer than four bytes, so the parts are gathered until the number is complete.
bool ReadAck(int fd, int32_t& index) {
  auto* out = reinterpret_cast<char*>(&index);
  size_t got = 0;
  while (got < sizeof index) {
    const ssize_t n = read(fd, out + got, sizeof index - got);
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

std::string IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  // Without the create flag a missing file is an error, not a new empty database that would pass
  // the check. Write access lets SQLite recover from a journal left by the killed process.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
        sqlite3_step(stmt) == SQLITE_ROW) {
      // The text belongs to the statement, so it is copied before sqlite3_finalize releases it.
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return result;
}

TEST(ProfileCrashTest, EveryReturnedSetSurvivesSigkill) {
  test::TempDir dir;
  const std::string path = dir.File("profile.db");
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // The parent has no store open at this point, because SQLite connections must not be carried
  // across a fork.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    WriteUntilKilled(path, fds[1]);
  }
  // The parent has to give up its copy of the write end. Otherwise the drain loop after the kill
  // would never see the end of the pipe and would wait forever.
  close(fds[1]);

  int32_t acked = -1;
  for (int32_t expected = 0; expected < kAcksBeforeKill; ++expected) {
    int32_t index = -1;
    ASSERT_TRUE(ReadAck(fds[0], index)) << "child stopped early";
    ASSERT_EQ(index, expected);
    acked = index;
  }
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  // Once waitpid returns, the child is gone and its file locks with it, so the parent can open the
  // profile.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child died by itself";
  // Sets acknowledged between our last read and the kill count as well.
  for (int32_t index = -1; ReadAck(fds[0], index);) acked = index;
  close(fds[0]);

  EXPECT_EQ(IntegrityCheck(path), "ok");
  LogCapture log;
  ProfileStore store(path);
  EXPECT_FALSE(store.IsInMemory());
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  int32_t missing = 0;
  for (int32_t i = 0; i <= acked; ++i) {
    // The default of -1 can't be mistaken for a stored value, since i * 7 is never negative.
    if (store.GetInt(Key(i), -1) != i * 7) ++missing;
  }
  EXPECT_EQ(missing, 0) << "of " << acked + 1 << " acknowledged sets";
  EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
}

// Child: opens the profile, sets one value, says so on the pipe, then waits to be killed.
[[noreturn]] void HoldUntilKilled(const std::string& path, int ackFd, int waitFd) {
  ProfileStore store(path);
  // -1 reports that the child itself only got an in-memory store, which would make the rest of the
  // test pointless.
  const int32_t ack = store.IsInMemory() ? -1 : 1;
  store.SetInt("coins", 7);
  if (write(ackFd, &ack, sizeof ack) != static_cast<ssize_t>(sizeof ack)) _exit(3);
  char never;
  // The parent never writes to this pipe, so the child blocks here with the profile open. Should
  // the parent die, its end closes, read returns 0 and the child leaves.
  while (read(waitFd, &never, 1) != 0) {
  }
  _exit(0);
}

TEST(ProfileCrashTest, AKilledGameLeavesItsProfileUnlocked) {
  test::TempDir dir;
  const std::string path = dir.File("profile.db");
  int acks[2];
  int hold[2];
  ASSERT_EQ(pipe(acks), 0);
  ASSERT_EQ(pipe(hold), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(acks[0]);
    // If the child kept this write end, its own read could never return 0 after the parent's
    // death.
    close(hold[1]);
    HoldUntilKilled(path, acks[1], hold[0]);
  }
  close(acks[1]);
  close(hold[0]);
  int32_t ack = 0;
  ASSERT_TRUE(ReadAck(acks[0], ack));
  ASSERT_EQ(ack, 1) << "the child had the file";
  {
    LogCapture log;
    ProfileStore second(path);
    EXPECT_TRUE(second.IsInMemory()) << "another process holds the profile";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // The in-memory store still starts from what is on disk: the child set the 7 before it sent
    // its acknowledgement.
    EXPECT_EQ(second.GetInt("coins", 0), 7);
  }
  ASSERT_EQ(kill(child, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(acks[0]);
  close(hold[1]);

  LogCapture log;
  ProfileStore store(path);
  EXPECT_FALSE(store.IsInMemory());
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
  EXPECT_EQ(store.GetInt("coins", 0), 7);
}

}  // namespace
}  // namespace sc
