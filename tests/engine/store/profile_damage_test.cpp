// Opening a damaged or unusable profile location.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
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

// The fixed seed makes the bytes the same on each run, so a failing case can be repeated. The low
// byte of each 32-bit draw becomes one character.
std::string RandomBytes(size_t size, unsigned seed) {
  std::mt19937 rng(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(rng() & 0xff);
  return bytes;
}

// A closed, checkpointed profile with enough rows to span many pages.
void WriteRealProfile(const std::string& path) {
  // The store is a local, so it is closed by the time the function returns and the caller can cut
  // or overwrite the file with no store open on it.
  ProfileStore store(path);
  // 400 values of 200 bytes are 80,000 bytes before keys and overhead, more than 19 blocks of
  // 4096. That leaves plenty of file for the cases that halve it or overwrite its third block.
  for (int i = 0; i < 400; ++i) {
    store.SetString("key-" + std::to_string(i), std::string(200, static_cast<char>('a' + i % 26)));
  }
}

// One way to spoil a profile file. `name` becomes the last part of the test's name, so it has to
// be unique and made of characters gtest accepts there. `apply` must leave a file that is not
// empty at the path it is given.
struct Damage {
  const char* name;
  std::function<void(const std::string& path)> apply;
};

class ProfileDamageTest : public ::testing::TestWithParam<Damage> {};

// Takes the original bytes after the damage is done, opens a store on them, then checks three
// things: the bytes now lie under the aside name, the store works on a new file, and that file
// opens again without an error.
TEST_P(ProfileDamageTest, DamagedFileIsMovedAsideAndFreshProfileStarts) {
  TempDir dir;
  const std::string path = dir.File("profile.db");
  GetParam().apply(path);
  const std::string original = ReadBytes(path);
  ASSERT_FALSE(original.empty());
  // Takes the first aside name, so the store has to go on to number 2. An earlier casualty must
  // not be overwritten.
  WriteBytes(dir.File("profile.db.corrupt-1"), "an earlier casualty");

  const std::string aside = dir.File("profile.db.corrupt-2");
  {
    // Declared before the store, because the error is logged while the store is being constructed.
    LogCapture log;
    ProfileStore store(path);
    EXPECT_FALSE(store.IsInMemory());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(path)) << "error names the damaged file";
    EXPECT_TRUE(log.Contains(aside)) << "error names where it went";
    // `WriteRealProfile` did write `key-1`, so for the truncated and clobbered kinds the default
    // shows that the new profile starts without the old rows.
    EXPECT_EQ(store.GetString("key-1", "default"), "default");
    EXPECT_TRUE(store.SetInt("coins", 3));
  }
  // Compared only after the store has closed, so neither the opening nor the closing has changed
  // the bytes set aside.
  EXPECT_EQ(ReadBytes(aside), original);
  EXPECT_EQ(ReadBytes(dir.File("profile.db.corrupt-1")), "an earlier casualty");

  LogCapture log;
  // Three coins read back here prove that the replacement was a real file and not a store in
  // memory.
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
                 // The first half keeps the start of the file, so it still begins like a SQLite
                 // database while its later pages are gone.
                 std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2);
               }},
        Damage{"ClobberedPage",
               [](const std::string& p) {
                 WriteRealProfile(p);
                 std::string bytes = ReadBytes(p);
                 const size_t page = 4096;
                 // More than 16,384 bytes are needed for the overwritten block, bytes 8192 to
                 // 12287, to lie wholly inside the file.
                 ASSERT_GT(bytes.size(), 4 * page);
                 // Replaces 4096 bytes with as many others. The length and the first 8192 bytes
                 // stay as they were, so neither the size nor the header gives the damage away.
                 bytes.replace(2 * page, page, RandomBytes(page, 2));
                 WriteBytes(p, bytes);
               }}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(ProfileLocationTest, CompanionFilesMoveWithTheDamagedFile) {
  // Garbage caught before SQLite opens the file, and garbage behind a valid SQLite magic.
  const std::string mains[] = {RandomBytes(4096, 3),
                               std::string("SQLite format 3\0", 16) + RandomBytes(4080, 4)};
  // The second entry is built with an explicit length of 16 to keep the NUL that ends the magic.
  // With 4080 random bytes after it, it is 4096 bytes long like the first.
  for (const std::string& main : mains) {
    TempDir dir;
    const std::string path = dir.File("profile.db");
    WriteBytes(path, main);
    // SQLite finds a database's log and index by adding these suffixes to its path. They must
    // follow the damaged file under its new name, or they would lie beside the fresh database as
    // if they were its own.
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
    // A temporary store reopens the path and closes at the end of the statement, before the
    // directory is removed.
    EXPECT_EQ(ProfileStore(path).GetInt("coins", 0), 1);
  }
}

TEST(ProfileLocationTest, UnopenableLocationFallsBackToMemoryAndTouchesNothing) {
  TempDir dir;
  WriteBytes(dir.File("plain-file"), "not a directory");
  std::filesystem::create_directory(dir.File("a-directory.db"));
  // The first path has a plain file where its parent directory should be, so nothing can be
  // created there. The second is itself a directory.
  const std::string unusable[] = {dir.File("plain-file/profile.db"), dir.File("a-directory.db")};
  for (const std::string& path : unusable) {
    LogCapture log;
    ProfileStore store(path);
    EXPECT_TRUE(store.IsInMemory()) << path;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << path;
    EXPECT_TRUE(log.Contains(path)) << path;
    // Without a file the store still accepts writes and reports success, so the caller needs no
    // special case for a profile in memory.
    EXPECT_TRUE(store.SetString("IsRated", "true"));
    EXPECT_EQ(store.GetString("IsRated", "false"), "true");
  }
  EXPECT_EQ(ReadBytes(dir.File("plain-file")), "not a directory");
  EXPECT_TRUE(std::filesystem::is_directory(dir.File("a-directory.db")));
  // The directory must not be taken for a damaged database and renamed.
  EXPECT_FALSE(std::filesystem::exists(dir.File("a-directory.db.corrupt-1")));
}

// A listening-free Unix socket bound at `path`; the descriptor closes at scope end.
class SocketFile {
 public:
  explicit SocketFile(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // Strictly less leaves a byte for the terminating NUL. The address starts zeroed and the copy
    // stops one byte short, so that last byte stays zero.
    EXPECT_LT(path.size(), sizeof addr.sun_path);
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    // Binding is what creates the socket's entry in the file system; nothing has to listen on it.
    EXPECT_EQ(bind(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0) << path;
  }
  // Closing the descriptor leaves the entry on disk, and the temporary directory's cleanup removes
  // it.
  ~SocketFile() { close(fd_); }
  // A copy would close the same descriptor a second time.
  SocketFile(const SocketFile&) = delete;
  SocketFile& operator=(const SocketFile&) = delete;

 private:
  int fd_;
};

// A FIFO would block the header read (and SQLite) forever; devices and sockets are no databases.
TEST(ProfileLocationTest, NonRegularFilesAreRefusedWithOneLineAndLeftAlone) {
  TempDir dir;
  ASSERT_EQ(mkfifo(dir.File("fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink(dir.File("fifo"), dir.File("link-to-fifo"));
  SocketFile socketFile(dir.File("socket"));
  {
    // Builds a sound database first, so the FIFO put in place of its log is the only thing wrong
    // with that case.
    ProfileStore seed(dir.File("with-fifo-wal.db"));
    seed.SetInt("coins", 5);
  }
  // The loop below expects no `.lock` file beside any of the paths, so the one from seeding has to
  // go first.
  std::filesystem::remove(dir.File("with-fifo-wal.db.lock"));  // left by the seeding store
  // `mkfifo` fails if the name exists, so this also relies on the closed seeding store having left
  // no log behind.
  ASSERT_EQ(mkfifo(dir.File("with-fifo-wal.db-wal").c_str(), 0600), 0);

  struct Case {
    std::string path;
    const char* named;  // the log line says what the file is
  };
  const Case cases[] = {
      {dir.File("fifo"), "FIFO"},
      {dir.File("link-to-fifo"), "FIFO"},
      {dir.File("socket"), "socket"},
      {"/dev/null", "device"},
      {dir.File("with-fifo-wal.db"), "FIFO"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    ProfileStore store(c.path);
    EXPECT_TRUE(store.IsInMemory()) << c.path;
    // Adds up the three levels, so the refusal must be a single line at whichever level it is
    // logged.
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning) + log.Count(LogLevel::Info), 1) << c.path;
    EXPECT_TRUE(log.Contains(c.path)) << c.path;
    EXPECT_TRUE(log.Contains(c.named)) << c.path;
    EXPECT_TRUE(store.SetInt("coins", 9));
    EXPECT_EQ(store.GetInt("coins", 0), 9);
    // `-wal` is not in the list because the last case has a FIFO of that name on purpose.
    for (const char* suffix : {"-journal", "-shm", ".lock", ".corrupt-1"}) {
      EXPECT_FALSE(std::filesystem::exists(c.path + suffix)) << c.path << suffix;
    }
  }
  // `status` follows symlinks and does not open the file, so looking at a FIFO this way cannot
  // block.
  EXPECT_EQ(std::filesystem::status(dir.File("fifo")).type(), std::filesystem::file_type::fifo);
  EXPECT_EQ(std::filesystem::status(dir.File("with-fifo-wal.db-wal")).type(), std::filesystem::file_type::fifo);
  EXPECT_FALSE(std::filesystem::exists("/dev/null-wal"));
}

}  // namespace
}  // namespace sc
