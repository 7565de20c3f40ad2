#pragma once
// Profile writes the database would not take (a full disk, a failing device), kept in memory so
// that reads still see them until a retry commits them all in one transaction.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace sc {

// A key's value as last written: an int, float or string, or deleted (monostate).
using PendingValue = std::variant<std::monostate, int, float, std::string>;

class PendingWrites {
 public:
  bool empty() const { return values_.empty() && !clearsAll_; }
  // Keys waiting, a pending DeleteAll counting as one.
  size_t size() const { return values_.size() + (clearsAll_ ? 1 : 0); }

  void Set(std::string_view key, PendingValue value);
  // Everything stored so far goes; later Sets still apply after it.
  void DeleteAll();
  void Clear();

  // What the pending writes say about `key`: its last value (a deletion included), a deletion
  // after a DeleteAll, or null when the database decides.
  const PendingValue* Find(std::string_view key) const;

  // Replayed in this order: the DeleteAll, then every value.
  bool clearsAll() const { return clearsAll_; }
  const std::map<std::string, PendingValue, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, PendingValue, std::less<>> values_;
  bool clearsAll_ = false;
};

}  // namespace sc
