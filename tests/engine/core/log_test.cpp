/*
 * Checks the route of a log line from the Log calls to the console sink or to a LogCapture placed
 * in front of it. The minimum level filters what the console shows but not what a capture hears.
 * Captures nest: the innermost one takes the line, and it reaches the console just when that
 * capture echoes. The last test covers PrintableForLog, which makes text fit to print.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sc {
namespace {

// The console as a player runs the game: the default minimum level, lines collected instead of
// printed. Restores the test runner's sink and level.
class ConsoleLog : public testing::Test {
 protected:
  // The runner's level is saved in the initializer list, before the body changes it. SetSink
  // returns the sink it replaces, which is kept for the destructor to put back.
  ConsoleLog() : level_(Log::MinimumLevel()) {
    Log::SetMinimumLevel(kDefaultMinimumLogLevel);
    previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
      console.push_back({level, std::string(line)});
    });
  }
  ~ConsoleLog() override {
    Log::SetSink(std::move(previous_));
    Log::SetMinimumLevel(level_);
  }

  std::vector<LogCapture::Line> console;

 private:
  LogLevel level_;
  Log::Sink previous_;
};

std::vector<std::string> Texts(const std::vector<LogCapture::Line>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) out.push_back(l.text);
  return out;
}

void WriteOneOfEach() {
  Log::Debug("trace {}", 1);
  Log::Info("info {}", 2);
  Log::Warning("warning {}", 3);
  Log::Error("error {}", 4);
}

TEST_F(ConsoleLog, DefaultConsoleDropsDebugLinesAndShowsTheRest) {
  WriteOneOfEach();
  EXPECT_EQ(Texts(console), (std::vector<std::string>{"info 2", "warning 3", "error 4"}));
  // With the debug line dropped, index 1 is the warning.
  EXPECT_EQ(console[1].level, LogLevel::Warning);

  console.clear();
  Log::SetMinimumLevel(LogLevel::Debug);  // --verbose
  WriteOneOfEach();
  EXPECT_EQ(Texts(console), (std::vector<std::string>{"trace 1", "info 2", "warning 3", "error 4"}));
}

TEST_F(ConsoleLog, CaptureHearsEveryLineWhateverTheConsoleShows) {
  Log::SetMinimumLevel(LogLevel::Error);
  {
    LogCapture log;
    WriteOneOfEach();
    EXPECT_EQ(Texts(log.lines()), (std::vector<std::string>{"trace 1", "info 2", "warning 3", "error 4"}));
    EXPECT_EQ(log.Count(LogLevel::Debug), 1);
    EXPECT_TRUE(console.empty()) << "a capture that does not echo keeps the console quiet";
  }
  Log::Warning("after");
  Log::Error("after");
  // Both lines have the same text, but the level is still Error, so the warning is dropped and one
  // line remains.
  EXPECT_EQ(Texts(console), (std::vector<std::string>{"after"})) << "the console is back, at its own level";
}

TEST_F(ConsoleLog, EchoingCaptureLeavesTheConsoleAtItsLevelAndTheInnermostCaptureHears) {
  LogCapture outer(/*echo=*/true);
  Log::Debug("one");
  Log::Info("two");
  {
    LogCapture inner;
    Log::Warning("three");
    EXPECT_EQ(Texts(inner.lines()), (std::vector<std::string>{"three"}));
  }
  Log::Warning("four");
  EXPECT_EQ(Texts(outer.lines()), (std::vector<std::string>{"one", "two", "four"}));
  // "one" is missing because the console's level drops debug lines, even when echoed. "three" is
  // missing here and in the outer capture because the inner one kept it.
  EXPECT_EQ(Texts(console), (std::vector<std::string>{"two", "four"}));
}

TEST(PrintableForLog, EscapesControlAndNonAsciiBytesAndCutsLongText) {
  EXPECT_EQ(PrintableForLog("plain text: <b>ok</b>"), "plain text: <b>ok</b>");
  EXPECT_EQ(PrintableForLog("line\nbreak\x1b[31m"), "line\\x0abreak\\x1b[31m");
  // Bytes are escaped one by one, so the two-byte UTF-8 letter becomes two escapes. The delete
  // character 0x7f counts as a control byte too.
  EXPECT_EQ(PrintableForLog("caf\xc3\xa9\x7f"), "caf\\xc3\\xa9\\x7f");
  // The limit counts the characters kept, four here, and the dots come on top of it.
  EXPECT_EQ(PrintableForLog("abcdef", 4), "abcd...");
}

}  // namespace
}  // namespace sc
