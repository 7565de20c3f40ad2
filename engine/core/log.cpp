#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace sc {
namespace {
Log::Sink& CurrentSink() {
  static Log::Sink sink = &Log::StderrSink;
  return sink;
}
LogLevel gMinimum = LogLevel::Info;
}  // namespace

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

void Log::Write(LogLevel level, std::string_view line) {
  if (level < gMinimum) return;
  if (auto& sink = CurrentSink()) sink(level, line);
}

Log::Sink Log::SetSink(Sink sink) {
  Sink previous = std::move(CurrentSink());
  CurrentSink() = std::move(sink);
  return previous;
}

void Log::SetMinimumLevel(LogLevel level) { gMinimum = level; }

void Log::StderrSink(LogLevel level, std::string_view line) {
  const char* tag = level == LogLevel::Info ? "info" : level == LogLevel::Warning ? "warning" : "error";
  std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(line.size()), line.data());
}

LogCapture::LogCapture(bool echo) : echo_(echo) {
  previous_ = Log::SetSink([this](LogLevel level, std::string_view line) {
    lines_.push_back({level, std::string(line)});
    if (echo_) Log::StderrSink(level, line);
  });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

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
