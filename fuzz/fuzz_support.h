#pragma once
// What every fuzz target shares: FUZZ_CHECK for the promises of the code under test, and a log
// that formats every line (Debug included) but prints none, so runs stay fast and quiet.
//
//   extern "C" int LLVMFuzzerInitialize(int*, char***) { sc::fuzz::QuietLog(); return 0; }
//   FUZZ_CHECK(result.ok() || !result.error.empty());
//   FUZZ_CHECK_ABOUT(decision.allowed, url);  // also prints the (escaped) value the check is about
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"

// A broken promise: prints the condition and aborts, so libFuzzer keeps the input as a crash.
#define FUZZ_CHECK(cond) ((cond) ? static_cast<void>(0) : ::sc::fuzz::Fail(#cond, __FILE__, __LINE__))
#define FUZZ_CHECK_ABOUT(cond, about) \
  ((cond) ? static_cast<void>(0) : ::sc::fuzz::Fail(#cond, __FILE__, __LINE__, about))

namespace sc::fuzz {

[[noreturn]] inline void Fail(const char* what, const char* file, int line, std::string_view about = {}) {
  std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
  if (!about.empty()) std::fprintf(stderr, "  about: %s\n", PrintableForLog(about, 400).c_str());
  std::abort();
}

inline void QuietLog() {
  Log::SetMinimumLevel(LogLevel::Debug);
  Log::SetSink([](LogLevel, std::string_view) {});
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace sc::fuzz
