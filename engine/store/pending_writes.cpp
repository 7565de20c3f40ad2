/*
 * Keeps the last value for each key, plus a flag for a deletion of everything that came before
 * those values. After DeleteAll and Set("a", 1), Find gives 1 for "a" and a deletion for "b".
 */
#include "engine/store/pending_writes.h"

namespace sc {

void PendingWrites::Set(std::string_view key, PendingValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), std::move(value));
  } else {
    it->second = std::move(value);
  }
}

void PendingWrites::DeleteAll() {
  values_.clear();
  clearsAll_ = true;
}

void PendingWrites::Clear() {
  values_.clear();
  clearsAll_ = false;
}

const PendingValue* PendingWrites::Find(std::string_view key) const {
  static const PendingValue kDeleted;
  if (auto it = values_.find(key); it != values_.end()) return &it->second;
  return clearsAll_ ? &kDeleted : nullptr;
}

}  // namespace sc
