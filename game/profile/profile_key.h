#pragma once
// A typed key of the player profile that reads and writes the store on every access, so a
// value written anywhere is seen by the next read everywhere. Nothing is cached.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/store/profile_store.h"

namespace game {

template <class T>
class ProfileKey;

template <>
class ProfileKey<int> {
 public:
  constexpr ProfileKey(const char* key, int def) : key_(key), def_(def) {}
  int get() const { return sc::ProfileStore::Instance().GetInt(key_, def_); }
  void set(int v) const { sc::ProfileStore::Instance().SetInt(key_, v); }
  operator int() const { return get(); }
  const ProfileKey& operator=(int v) const {
    set(v);
    return *this;
  }
  const char* key() const { return key_; }
  int defaultValue() const { return def_; }

 private:
  const char* key_;
  int def_;
};

template <>
class ProfileKey<std::string> {
 public:
  constexpr ProfileKey(const char* key, const char* def) : key_(key), def_(def) {}
  std::string get() const { return sc::ProfileStore::Instance().GetString(key_, def_); }
  void set(std::string_view v) const { sc::ProfileStore::Instance().SetString(key_, v); }
  operator std::string() const { return get(); }
  const ProfileKey& operator=(std::string_view v) const {
    set(v);
    return *this;
  }
  const char* key() const { return key_; }
  const char* defaultValue() const { return def_; }

 private:
  const char* key_;
  const char* def_;
};

// An enumeration stored as its integer, so the stored files of earlier versions keep loading.
template <class E>
  requires std::is_enum_v<E>
class ProfileKey<E> {
 public:
  constexpr ProfileKey(const char* key, E def) : key_(key), def_(def) {}
  E get() const { return static_cast<E>(sc::ProfileStore::Instance().GetInt(key_, static_cast<int>(def_))); }
  void set(E v) const { sc::ProfileStore::Instance().SetInt(key_, static_cast<int>(v)); }
  operator E() const { return get(); }
  const ProfileKey& operator=(E v) const {
    set(v);
    return *this;
  }
  friend bool operator==(const ProfileKey& k, E v) { return k.get() == v; }
  const char* key() const { return key_; }
  E defaultValue() const { return def_; }

 private:
  const char* key_;
  E def_;
};

}  // namespace game
