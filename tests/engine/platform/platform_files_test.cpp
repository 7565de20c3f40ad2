/*
 * Tests reading files and fonts from the content folder and finding the folder for player data.
 * Content reads take a relative path that is first checked for its form, then looked up, then held
 * to a size bound; each failure gives an error text and no bytes. The tests steer where the
 * folders are through a temporary content folder or environment variables, which have to be set
 * before the call under test.
 */
#include "engine/platform/platform_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/log.h"
#include "tests/engine/platform/content_dir_scope.h"
#include "tests/engine/platform/env_scope.h"

namespace sc {
namespace {

using test::ContentDirScope;

TEST(PlatformFiles, ReadsAContentFileWholeWithinItsBound) {
  ContentDirScope scope;
  // The length is spelled out because the text holds a zero byte: 8 bytes of JSON, the zero, 0xFF
  // and 5 more make 15. Without it the string would end after 8.
  const std::string bytes("{\"a\": 1}\0\xff tail", 15);
  scope.Write("data/sub/a.json", bytes);

  const FileRead read = PlatformFiles::ReadContentFile("data/sub/a.json");
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.bytes, bytes);
  // The bound is inclusive: 15 bytes pass a bound of 15, while a bound of 14 fails with no partial
  // data.
  EXPECT_TRUE(PlatformFiles::ReadContentFile("data/sub/a.json", bytes.size()).ok());

  const FileRead big = PlatformFiles::ReadContentFile("data/sub/a.json", bytes.size() - 1);
  EXPECT_EQ(big.error, "data/sub/a.json: larger than 14 bytes");
  EXPECT_TRUE(big.bytes.empty());
}

TEST(PlatformFiles, MissingFilesAndFoldersAreErrors) {
  ContentDirScope scope;
  // These paths are well formed, so they pass the form check and fail at the lookup, with a
  // different error from the refused paths.
  for (const char* path : {"data/none.json", "data", "nothing/here.txt"}) {
    const FileRead read = PlatformFiles::ReadContentFile(path);
    EXPECT_EQ(read.error, std::string(path) + ": no such content file");
    EXPECT_TRUE(read.bytes.empty());
  }
}

TEST(PlatformFiles, RefusesPathsThatCouldLeaveTheContent) {
  ContentDirScope scope;
  // A real file just outside the content, so a path that got out would return bytes and fail the
  // test.
  test::WriteBytes((scope.outside() / "secret.txt").string(), "secret");
  scope.Write("data/a.json", "{}");
  // Names a file that does exist inside the content, yet is refused: an absolute path is never a
  // content path.
  const std::string absolute = (scope.content() / "data" / "a.json").string();
  struct Case {
    std::string path;
    bool accepted;
  };
  // The check looks at form alone: `a..b/c.d` passes although no such file is written, since its
  // dots are part of a longer name. Refused are segments that are empty, `.` or `..`, along with
  // backslashes, drive letters, control characters and non-ASCII bytes.
  const Case cases[] = {
      {"data/a.json", true},
      {"a..b/c.d", true},
      {"", false},
      {absolute, false},
      {"/etc/passwd", false},
      {"../secret.txt", false},
      {"data/../../secret.txt", false},
      {"data/..", false},
      {"./data/a.json", false},
      {"data//a.json", false},
      {"data/", false},
      {"data\\a.json", false},
      {"C:/data/a.json", false},
      {"data/a\n.json", false},
      {"data/\xc3\xa9.json", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlatformFiles::IsContentPath(c.path), c.accepted) << c.path;
    // An accepted path need not exist, so reading is tried for the refused ones alone.
    if (c.accepted) continue;
    const FileRead read = PlatformFiles::ReadContentFile(c.path);
    EXPECT_NE(read.error.find("is not a content path"), std::string::npos) << c.path << ": " << read.error;
    EXPECT_TRUE(read.bytes.empty()) << c.path;
  }
}

TEST(PlatformFiles, TheShippedContentIsFoundWhenTheOverrideIsNoContentFolder) {
  test::EnvScope env{"SCOPECLAW_CONTENT"};
  test::EnvScope::Set("SCOPECLAW_CONTENT", nullptr);
  EXPECT_TRUE(PlatformFiles::ReadContentFile("data/deployment.json").ok());

  test::TempDir notContent;
  test::EnvScope::Set("SCOPECLAW_CONTENT", notContent.path().c_str());
  // Captured from here on, so the single warning belongs to the read with the unsuitable override.
  // The read still succeeds.
  LogCapture log;
  EXPECT_TRUE(PlatformFiles::ReadContentFile("data/deployment.json").ok());
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("is not a content folder"));
}

TEST(PlatformFiles, FontsComeFromTheContentThenFromTheBuildsCopy) {
  ContentDirScope scope;
  // The temporary content has no fonts: the build's content folder supplies them.
  const FileRead shipped = PlatformFiles::ReadFont("DejaVuSans.ttf");
  ASSERT_TRUE(shipped.ok()) << shipped.error;
  // The length is given because the signature starts with a zero byte, at which a plain literal
  // would end.
  EXPECT_EQ(shipped.bytes.substr(0, 4), std::string("\0\1\0\0", 4));  // TrueType outlines

  // The content's own copy now wins over the build's, and its bytes come back without a check that
  // they are a font.
  scope.Write("fonts/DejaVuSans.ttf", "not a font");
  EXPECT_EQ(PlatformFiles::ReadFont("DejaVuSans.ttf").bytes, "not a font");

  EXPECT_EQ(PlatformFiles::ReadFont("Missing.ttf").error, "fonts/Missing.ttf: no such content file");
  // A font is named by its bare file name, looked up under `fonts/`. The second name fails even
  // though that very file was written above.
  for (const char* name : {"../data/a.json", "fonts/DejaVuSans.ttf", ".."})
    EXPECT_FALSE(PlatformFiles::ReadFont(name).ok()) << name;
}

TEST(PlatformFiles, TheDataFolderIsCreatedUnderTheDataHome) {
  test::EnvScope env{"XDG_DATA_HOME", "HOME"};
  test::TempDir dir;
  // Neither level exists yet, so the missing parents have to be created too.
  const std::filesystem::path xdg = dir.path() / "xdg" / "share";
  test::EnvScope::Set("XDG_DATA_HOME", xdg.c_str());
  EXPECT_EQ(PlatformFiles::DataDir(), xdg / "scopeclaw");
  EXPECT_TRUE(std::filesystem::is_directory(xdg / "scopeclaw"));

  // A relative XDG_DATA_HOME is ignored.
  test::EnvScope::Set("XDG_DATA_HOME", "relative");
  // With XDG_DATA_HOME unusable, the folder falls back to `.local/share` under HOME.
  test::EnvScope::Set("HOME", (dir.path() / "home").c_str());
  EXPECT_EQ(PlatformFiles::DataDir(), dir.path() / "home" / ".local" / "share" / "scopeclaw");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "home" / ".local" / "share" / "scopeclaw"));

  // A file in the way: the path still comes back, with one error.
  test::WriteBytes(dir.File("blocked"), "");
  test::EnvScope::Set("XDG_DATA_HOME", dir.File("blocked").c_str());
  // Started after the earlier calls, so the one error counted comes from the blocked folder.
  LogCapture log;
  EXPECT_EQ(PlatformFiles::DataDir(), dir.path() / "blocked" / "scopeclaw");
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("cannot create the data folder"));
}

}  // namespace
}  // namespace sc
