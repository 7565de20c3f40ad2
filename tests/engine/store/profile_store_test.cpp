/*
 * Checks what a store gives back through its typed getters, mostly by writing in one scope and
 * reading through a second store on the same path, so that the values must come from the file. One
 * test goes around the store and inserts rows with SQLite directly. The last tests cover how the
 * path is chosen from the command line and environment, and the shared instance opened on it. They
 * change process-wide state, so their fixture clears the variables first and afterwards closes the
 * instance and puts them back.
 */
#include "engine/store/profile_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "tests/engine/store/temp_dir.h"

namespace sc {
namespace {

using test::TempDir;

// Reading does not create a key: `TotalCoinsA` is still missing after it has been read with a
// default.
TEST(ProfileStoreTest, FreshProfileReturnsEachReadsDefault) {
  TempDir dir;
  ProfileStore store(dir.File("profile.db"));
  EXPECT_FALSE(store.IsInMemory());
  EXPECT_EQ(store.path(), dir.File("profile.db"));
  EXPECT_EQ(store.GetInt("TotalCoinsA", 0), 0);
  EXPECT_EQ(store.GetInt("FreeWorldDinoCount", 5), 5);
  EXPECT_EQ(store.GetFloat("Volume", 0.75f), 0.75f);
  EXPECT_EQ(store.GetString("strUnlockedSnipers", "100000000000000"), "100000000000000");
  EXPECT_FALSE(store.HasKey("TotalCoinsA"));
}

TEST(ProfileStoreTest, ValuesOfEachTypeSurviveReopen) {
  TempDir dir;
  const std::string path = dir.File("nested/deeper/profile.db");  // parents are created
  {
    ProfileStore store(path);
    EXPECT_TRUE(store.SetInt("TotalCoinsA", 1250));
    EXPECT_TRUE(store.SetInt("Min", std::numeric_limits<int>::min()));
    // 0.1 has no exact binary form, so any detour through decimal text or rounding could show up
    // as a different float.
    EXPECT_TRUE(store.SetFloat("Sensitivity", 0.1f));
    EXPECT_TRUE(store.SetFloat("Far", std::numeric_limits<float>::max()));
    EXPECT_TRUE(store.SetString("IsRated", "true"));
    // An empty string is a stored value, not a missing one: the key exists afterwards and the read
    // returns the empty string rather than its default.
    EXPECT_TRUE(store.SetString("Empty", ""));
    EXPECT_TRUE(store.SetInt("Overwritten", 1));
    EXPECT_TRUE(store.SetInt("Overwritten", 2));
  }
  LogCapture log;
  ProfileStore store(path);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_FALSE(store.IsInMemory());
  EXPECT_EQ(store.GetInt("TotalCoinsA", 0), 1250);
  EXPECT_EQ(store.GetInt("Min", 0), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetFloat("Sensitivity", 0), 0.1f);  // bit-exact through the REAL column
  EXPECT_EQ(store.GetFloat("Far", 0), std::numeric_limits<float>::max());
  EXPECT_EQ(store.GetString("IsRated", "false"), "true");
  EXPECT_TRUE(store.HasKey("Empty"));
  EXPECT_EQ(store.GetString("Empty", "default"), "");
  EXPECT_EQ(store.GetInt("Overwritten", 0), 2);
  // A healthy file must not be taken for a damaged one and moved aside on the second opening.
  EXPECT_FALSE(std::filesystem::exists(path + ".corrupt-1"));
}

// A getter of another type than the stored one returns its default and does not convert. The text
// "12" is there to show that even a string that looks like a number does not read as an int.
TEST(ProfileStoreTest, TypesAreKeptApart) {
  ProfileStore store(std::string(ProfileStore::kMemoryPath));
  store.SetInt("i", 7);
  store.SetFloat("f", 2.5f);
  store.SetString("s", "12");

  EXPECT_EQ(store.GetInt("i", -1), 7);
  EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("i", "none"), "none");

  EXPECT_EQ(store.GetFloat("f", -1.0f), 2.5f);
  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetString("f", "none"), "none");

  EXPECT_EQ(store.GetString("s", "none"), "12");
  EXPECT_EQ(store.GetInt("s", -1), -1);
  EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);

  // Writing another type replaces the value and its type.
  store.SetString("i", "seven");
  // A key holds a single value, so once it is a string the earlier 7 can no longer be read as an
  // int.
  EXPECT_EQ(store.GetInt("i", -1), -1);
  EXPECT_EQ(store.GetString("i", ""), "seven");
}

TEST(ProfileStoreTest, KeysAndValuesAreNeverSqlText) {
  // The last entry passes its length, 3 + 1 + 6 = 10, since a plain literal would end at the NUL.
  // A store that cut keys there would fail on it.
  const std::string tricky[] = {
      "it's",
      "\"quoted\"",
      "'); DROP TABLE profile; --",
      "x' OR '1'='1",
      "%_wild*card?",
      "",
      "unicode \xE2\x9C\x93 key",
      std::string("nul\0inside", 10),
  };
  TempDir dir;
  const std::string path = dir.File("profile.db");
  {
    ProfileStore store(path);
    for (const std::string& text : tricky) {
      EXPECT_TRUE(store.SetString(text, text + "|value"));
      // Each text is used in a second key as well, with its length as the value: the empty text
      // gives key `#n` with 0. The reads default to -1, which no length can equal.
      EXPECT_TRUE(store.SetInt(text + "#n", static_cast<int>(text.size())));
    }
  }
  ProfileStore store(path);
  for (const std::string& text : tricky) {
    EXPECT_EQ(store.GetString(text, "missing"), text + "|value") << text;
    EXPECT_EQ(store.GetInt(text + "#n", -1), static_cast<int>(text.size())) << text;
  }
}

TEST(ProfileStoreTest, DeleteKeyAndDeleteAll) {
  TempDir dir;
  const std::string path = dir.File("profile.db");
  {
    ProfileStore store(path);
    store.SetInt("a", 1);
    store.SetFloat("b", 2.0f);
    store.SetString("c", "3");
    EXPECT_TRUE(store.DeleteKey("a"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store.DeleteKey("never-written"));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 9), 9);
    EXPECT_TRUE(store.HasKey("b"));
  }
  {
    // Opened again so that the deletion of `a` is checked in the file and not just in the store
    // that made it.
    ProfileStore store(path);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("c"));
    EXPECT_TRUE(store.DeleteAll());
  }
  ProfileStore store(path);
  EXPECT_FALSE(store.HasKey("b"));
  EXPECT_FALSE(store.HasKey("c"));
}

// Another writer (an older build, a tool) may have stored integers wider than 32 bits.
TEST(ProfileStoreTest, WideStoredIntegersReadClampedToTheIntRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Pairs of the stored number and the int expected back. Keeping only the low 32 bits would turn
  // 2^32 + 5 into 5 and -2^32 into 0; clamping gives the largest and the smallest int instead. The
  // limits themselves and -7 must pass unchanged.
  const std::pair<int64_t, int> cases[] = {
      {int64_t{kMax} + 1, kMax}, {(int64_t{1} << 32) + 5, kMax}, {int64_t{1} << 40, kMax},
      {std::numeric_limits<int64_t>::max(), kMax}, {int64_t{kMin} - 1, kMin},
      {-(int64_t{1} << 32), kMin}, {kMin, kMin}, {kMax, kMax}, {-7, -7},
  };
  TempDir dir;
  const std::string path = dir.File("profile.db");
  // This temporary store creates the file and its table, then closes at the end of the statement,
  // before SQLite opens the file directly.
  ProfileStore(path).SetInt("created", 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* insert = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO profile VALUES (?1, 'int', ?2)", -1, &insert, nullptr), SQLITE_OK);
  for (const auto& [stored, expected] : cases) {
    const std::string key = std::to_string(stored);
    // `SQLITE_TRANSIENT` makes SQLite copy the text, so the binding does not depend on the life of
    // `key`.
    sqlite3_bind_text(insert, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(insert, 2, stored);
    EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
    // A statement that has been stepped must be reset before new values can be bound to it.
    sqlite3_reset(insert);
  }
  // The statement has to go first, since `sqlite3_close` refuses to close a connection that still
  // has one.
  sqlite3_finalize(insert);
  sqlite3_close(db);

  ProfileStore store(path);
  for (const auto& [stored, expected] : cases) {
    EXPECT_EQ(store.GetInt(std::to_string(stored), 0), expected) << "stored " << stored;
  }
}

// Saves and restores the variables that decide the profile location.
class ProfilePathTest : public ::testing::Test {
 protected:
  // Clears the variables so that the settings of the machine running the tests cannot decide the
  // result.
  void SetUp() override {
    for (const char* name : kNames) {
      const char* value = std::getenv(name);
      // The value is copied before `unsetenv`, which may invalidate the pointer from `getenv`. An
      // empty optional records a variable that was not set, as distinct from one set to an empty
      // string.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  void TearDown() override {
    // The instance is shared by the whole process; closing it keeps a store on this test's
    // directory from reaching the next test.
    ProfileStore::Close();
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }

 private:
  static constexpr const char* kNames[] = {"XDG_DATA_HOME", "HOME", "SCOPECLAW_PROFILE"};
  // The names point to the string literals in `kNames`, so they stay valid without a copy.
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// Where the data folder itself is (XDG_DATA_HOME, HOME) is tested with PlatformFiles.
TEST_F(ProfilePathTest, ResolvesCommandLineThenEnvironmentThenTheDataFolder) {
  TempDir dir;
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  const std::string inDataFolder = dir.File("scopeclaw/profile.db");
  struct Case {
    const char* env;
    std::optional<std::string> cli;
    std::string expected;
  };
  // The command line wins over the environment, and that over the data folder. In the last case
  // both are given but empty, which counts as not given.
  const Case cases[] = {
      {nullptr, std::nullopt, inDataFolder},
      {"/env/p.db", std::nullopt, "/env/p.db"},
      {"/env/p.db", "/cli/p.db", "/cli/p.db"},
      {"", std::string(""), inDataFolder},
  };
  for (const Case& c : cases) {
    // A null `env` means the variable is unset, which is a different case from setting it to an
    // empty string.
    if (c.env) {
      setenv("SCOPECLAW_PROFILE", c.env, 1);
    } else {
      unsetenv("SCOPECLAW_PROFILE");
    }
    EXPECT_EQ(ProfileStore::ResolvePath(c.cli), c.expected)
        << "env=" << (c.env ? c.env : "(unset)") << " cli=" << c.cli.value_or("(none)");
  }
  // Resolving a path inside the data folder also creates that folder.
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("scopeclaw")));
}

TEST_F(ProfilePathTest, InstanceOpensResolvedPathLazilyAndOpenReplacesIt) {
  TempDir dir;
  setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
  // Drops any instance already open, so that the next `Instance()` call has to resolve the path
  // from the variables set here.
  ProfileStore::Close();
  ProfileStore& lazy = ProfileStore::Instance();
  EXPECT_EQ(lazy.path(), dir.File("scopeclaw/profile.db"));
  lazy.SetInt("coins", 40);
  EXPECT_TRUE(std::filesystem::exists(dir.File("scopeclaw/profile.db")));

  ProfileStore::Open(dir.File("other.db"));
  EXPECT_EQ(ProfileStore::Instance().path(), dir.File("other.db"));
  EXPECT_EQ(ProfileStore::Instance().GetInt("coins", 0), 0);

  ProfileStore::Open(dir.File("scopeclaw/profile.db"));
  // The 40 coins were in the file all along; opening the other profile neither carried them over
  // nor lost them.
  EXPECT_EQ(ProfileStore::Instance().GetInt("coins", 0), 40);
  ProfileStore::Close();
}

}  // namespace
}  // namespace sc
