#pragma once
// The bytes of promotion pictures the start-up scene holds at once. Before a picture is fetched,
// the most it can take once shrunk to its button (width x height x 4) is reserved; a picture whose
// reservation does not fit is not fetched. When it arrives, what it does not need is given back;
// when its button lets it go, the rest.
#include <algorithm>
#include <cstddef>

namespace game {

inline constexpr size_t kPromoPictureBudgetBytes = size_t{16} << 20;  // 16 MiB

class PromoPictureBudget {
 public:
  explicit PromoPictureBudget(size_t capacity = kPromoPictureBudgetBytes) : capacity_(capacity) {}

  // False, and one more refusal, when `bytes` would go over the capacity.
  bool Reserve(size_t bytes) {
    if (bytes > capacity_ - used_) {
      ++refusals_;
      return false;
    }
    used_ += bytes;
    peak_ = std::max(peak_, used_);
    return true;
  }
  void Release(size_t bytes) { used_ -= std::min(bytes, used_); }

  size_t capacity() const { return capacity_; }
  size_t used() const { return used_; }
  size_t peak() const { return peak_; }
  int refusals() const { return refusals_; }

 private:
  size_t capacity_;
  size_t used_ = 0;
  size_t peak_ = 0;
  int refusals_ = 0;
};

}  // namespace game
