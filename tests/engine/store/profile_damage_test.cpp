// Opening a damaged or unusable profile location.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/store/profile_store.h"
#include "tests/engine/store/temp_dir.h"

namespace sc {
namespace {

using test::ReadBytes;
using test::TempDir;
using test::WriteBytes;

std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
  return bytes;
}

// A closed, checkpointed profile with enough rows to span many pages.
void WriteRealProfile(const std::string& path) {
  ProfileStore store(path);
  for (int i = 0; i < 400; ++i) {
    store.SetString("key-" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
  }
}

struct Damage {
  const char* name;
  std::function<void(const std::string& path)> apply;
};

class ProfileDamageTest : public ::testing::TestWithParam<Damage> {};

TEST_P(ProfileDamageTest, DamagedFileIsMovedAsideAndFreshProfileStarts) {
  TempDir dir;
  const std::string path = dir.File("profile.db");
  GetParam().apply(path);
  const std::string original = ReadBytes(path);
  ASSERT_FALSE(original.empty());
  WriteBytes(dir.File("profile.db.corrupt-1"), "an earlier casualty");

  const std::string aside = dir.File("profile.db.corrupt-2");
  {
    LogCapture log;
    ProfileStore store(path);
    EXPECT_FALSE(store.IsInMemory());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(path)) << "error names the damaged file";
    EXPECT_TRUE(log.Contains(aside)) << "error names where it went";
    EXPECT_EQ(store.GetString("key-1", "default"), "default");
    EXPECT_TRUE(store.SetInt("coins", 3));
  }
  EXPECT_EQ(ReadBytes(aside), original);
  EXPECT_EQ(ReadBytes(dir.File("profile.db.corrupt-1")), "an earlier casualty");

  LogCapture log;
  ProfileStore reopened(path);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(reopened.GetInt("coins", 0), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ProfileDamageTest,
    ::testing::Values(
        Damage{"RandomBytes", [](const std::string& p) { WriteBytes(p, RandomBytes(8192, 1)); }},
        Damage{"Truncated",
               [](const std::string& p) {
                 WriteRealProfile(p);
                 std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
               }},
        Damage{"ClobberedPage",
               [](const std::string& p) {
                 WriteRealProfile(p);
                 std::string bytes = ReadBytes(p);
                 const size_t page = 4096;
                 ASSERT_GT(bytes.size(), 4 * page);
                 bytes.replace(2 * page, page, RandomBytes(page, 2));
                 WriteBytes(p, bytes);
               }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ProfileLocationTest, CompanionFilesMoveWithTheDamagedFile) {
  // Garbage caught before SQLite opens the file, and garbage behind a valid SQLite magic.
  const std::string mains[] = {RandomBytes(4096, 3),
                               std::string("SQLite format 3\0", 16) + RandomBytes(4080, 4)};
  for (const std::string& main : mains) {
    TempDir dir;
    const std::string path = dir.File("profile.db");
    WriteBytes(path, main);
    WriteBytes(path + "-wal", "wal bytes");
    WriteBytes(path + "-shm", "shm bytes");
    {
      LogCapture log;
      ProfileStore store(path);
      EXPECT_FALSE(store.IsInMemory());
      EXPECT_EQ(log.Count(LogLevel::Error), 1);
      EXPECT_TRUE(store.SetInt("coins", 1));
    }
    EXPECT_EQ(ReadBytes(path + ".corrupt-1"), main);
    EXPECT_EQ(ReadBytes(path + ".corrupt-1-wal"), "wal bytes");
    // The shared-memory index is scratch space SQLite may rewrite; it must only be kept.
    EXPECT_TRUE(std::filesystem::exists(path + ".corrupt-1-shm"));
    EXPECT_EQ(ProfileStore(path).GetInt("coins", 0), 1);
  }
}

TEST(ProfileLocationTest, UnopenableLocationFallsBackToMemoryAndTouchesNothing) {
  TempDir dir;
  WriteBytes(dir.File("plain-file"), "not a directory");
  std::filesystem::create_directory(dir.File("a-directory.db"));
  const std::string unusable[] = {dir.File("plain-file/profile.db"), dir.File("a-directory.db")};
  for (const std::string& path : unusable) {
    LogCapture log;
    ProfileStore store(path);
    EXPECT_TRUE(store.IsInMemory()) << path;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << path;
    EXPECT_TRUE(log.Contains(path)) << path;
    EXPECT_TRUE(store.SetString("IsRated", "true"));
    EXPECT_EQ(store.GetString("IsRated", "false"), "true");
  }
  EXPECT_EQ(ReadBytes(dir.File("plain-file")), "not a directory");
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("a-directory.db")));
  EXPECT_FALSE(std::filesystem::exists(dir.File("a-directory.db.corrupt-1")));
}

}  // namespace
}  // namespace sc
