/*
 * Sends each line to the innermost live LogCapture, then to one replaceable sink if there is no
 * capture or the capture echoes. The minimum level filters the sink only. Captures form a chain
 * through outer_, so they must end in the reverse order of their creation, as nested scopes do.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace sc {
namespace {
// A function-local static is built on first use, so a line logged during static initialisation
// still finds a sink.
Log::Sink& CurrentSink() {
  static Log::Sink sink = &Log::StderrSink;
  return sink;
}
LogLevel gMinimum = kDefaultMinimumLogLevel;
LogCapture* gCapture = nullptr;  // the innermost live capture

const char* LevelTag(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

// The limit counts input bytes, not output: a newline becomes the four characters \x0a.
std::string PrintableForLog(std::string_view text, size_t maxLength) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  const size_t n = std::min(text.size(), maxLength);
  out.reserve(n + 8);
  for (size_t i = 0; i < n; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c >= 0x7f) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > n) out += "...";
  return out;
}

bool Log::Heard(LogLevel level) { return gCapture || level >= gMinimum; }

void Log::Write(LogLevel level, std::string_view line) {
  if (gCapture) {
    gCapture->lines_.push_back({level, std::string(line)});
    if (!gCapture->echo_) return;
  }
  if (level < gMinimum) return;
  // An empty sink discards the line instead of throwing on the call.
  if (auto& sink = CurrentSink()) sink(level, line);
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetMinimumLevel(LogLevel level) { gMinimum = level; }

LogLevel Log::MinimumLevel() { return gMinimum; }

void Log::StderrSink(LogLevel level, std::string_view line) {
  // The view need not end in a null, so the precision bounds the read.
  std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture(bool echo) : outer_(gCapture), echo_(echo) { gCapture = this; }

LogCapture::~LogCapture() { gCapture = outer_; }

bool LogCapture::Contains(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

int LogCapture::Count(LogLevel level) const {
  int n = 0;
  for (const auto& l : lines_) n += l.level == level;
  return n;
}

}  // namespace sc
