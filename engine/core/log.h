#pragma once
// Debug / info / warning / error lines to a replaceable sink (the console: stderr by default).
// The sink hears the lines at or above the minimum level, Info unless changed: traces are Debug
// lines and stay off the console. A LogCapture hears every line, whatever the minimum.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

enum class LogLevel { Debug, Info, Warning, Error };

// The console's minimum level when nothing changes it.
inline constexpr LogLevel kDefaultMinimumLogLevel = LogLevel::Info;

// A printable, bounded copy of outside text for a log line: control and non-ASCII bytes are
// escaped, long text is cut with "...".
std::string PrintableForLog(std::string_view text, size_t maxLength = 160);

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  template <class... A>
  static void Debug(fmt::format_string<A...> f, A&&... a) {
    Format(LogLevel::Debug, f, std::forward<A>(a)...);
  }
  template <class... A>
  static void Info(fmt::format_string<A...> f, A&&... a) {
    Format(LogLevel::Info, f, std::forward<A>(a)...);
  }
  template <class... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) {
    Format(LogLevel::Warning, f, std::forward<A>(a)...);
  }
  template <class... A>
  static void Error(fmt::format_string<A...> f, A&&... a) {
    Format(LogLevel::Error, f, std::forward<A>(a)...);
  }

  static void Write(LogLevel level, std::string_view line);
  // True when a line of this level would reach the sink or a capture.
  static bool Heard(LogLevel level);
  // Replaces the sink; returns the previous one.
  static Sink SetSink(Sink sink);
  // Lines below this level do not reach the sink (captures still hear them).
  static void SetMinimumLevel(LogLevel level);
  static LogLevel MinimumLevel();
  static void StderrSink(LogLevel level, std::string_view line);

 private:
  // A line nobody hears is not formatted.
  template <class... A>
  static void Format(LogLevel level, fmt::format_string<A...> f, A&&... a) {
    if (Heard(level)) Write(level, fmt::format(f, std::forward<A>(a)...));
  }
};

// Collects every line written while it lives, Debug lines included (tests read it). Lines reach
// the sink meanwhile only when it echoes; the innermost of nested captures hears them.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  bool Contains(std::string_view text) const;
  int Count(LogLevel level) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<Line> lines_;
  LogCapture* outer_;
  bool echo_;
};

}  // namespace sc
