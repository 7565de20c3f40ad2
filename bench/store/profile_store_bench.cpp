// Latency of profile reads and committed writes on a real file in the system temp directory.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/profile_store.h"

namespace {

// Owns a store in a fresh directory for one benchmark run, so no data carries over between runs
// unless the directory could not be made.
class TempProfile {
 public:
  TempProfile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sc-bench-XXXXXX").string();
    // mkdtemp fills in the XXXXXX inside pattern itself, so on success pattern holds the real
    // directory name. On failure the current directory stands in, and the destructor must then not
    // delete it.
    dir_ = mkdtemp(pattern.data()) ? pattern : std::string(".");
    store_ = std::make_unique<sc::ProfileStore>(dir_ + "/profile.db");
  }
  ~TempProfile() {
    // The store goes first, so it is not still alive when its directory is removed.
    store_.reset();
    std::error_code ec;
    if (dir_ != ".") std::filesystem::remove_all(dir_, ec);
  }
  sc::ProfileStore& store() { return *store_; }

 private:
  std::string dir_;
  std::unique_ptr<sc::ProfileStore> store_;
};

const std::array<std::string, 32> kKeys = [] {
  std::array<std::string, 32> keys;
  for (size_t i = 0; i < keys.size(); ++i) keys[i] = "Key_" + std::to_string(i) + "_A";
  return keys;
}();

// Per-call latency is collected so the median and tail are reported, not only the mean.
void BM_ProfileSetInt(benchmark::State& state) {
  TempProfile profile;
  if (profile.store().IsInMemory()) state.SkipWithError("profile file could not be opened");
  std::vector<double> micros;
  int value = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // Writes cycle through the 32 keys: value 33 goes to key 1, which last held 1, so a key is
    // never rewritten with the number it already has.
    benchmark::DoNotOptimize(profile.store().SetInt(kKeys[value % kKeys.size()], value));
    const auto end = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    ++value;
  }
  // SkipWithError keeps the loop from running, and the indexing below needs at least one sample.
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  // With 200 samples this reads index 198; the integer division keeps the index below the size.
  state.counters["p99_us"] = micros[micros.size() * 99 / 100];
  state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_ProfileSetInt);

void BM_ProfileGetInt(benchmark::State& state) {
  TempProfile profile;
  // Fills each key before timing starts, so the loop reads only keys that were set.
  for (size_t i = 0; i < kKeys.size(); ++i) profile.store().SetInt(kKeys[i], static_cast<int>(i));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(profile.store().GetInt(kKeys[i++ % kKeys.size()], -1));
  }
}
BENCHMARK(BM_ProfileGetInt);

void BM_ProfileGetIntMissing(benchmark::State& state) {
  TempProfile profile;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(profile.store().GetInt(kKeys[i++ % kKeys.size()], -1));
  }
}
BENCHMARK(BM_ProfileGetIntMissing);

}  // namespace
