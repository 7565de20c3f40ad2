#pragma once
// dynamic_cast from Component, remembered per dynamic type. Whether an object is a T depends only
// on its dynamic type, so each T keeps a small table from dynamic type to answer; a component
// lookup then costs a table probe instead of a walk of the class hierarchy (which compares type
// names). A missing or evicted entry falls back to dynamic_cast and is filled in.
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace sc {

class Component;

namespace detail {

struct CastEntry {
  const std::type_info* type = nullptr;
  bool isA = false;
};

inline constexpr unsigned kCastCacheBits = 5;

inline unsigned CastSlot(const std::type_info* t) {
  // Fibonacci hashing of the address: the top bits of the product pick the slot.
  const auto h = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(t)) * 0x9E3779B97F4A7C15ull;
  return static_cast<unsigned>(h >> (64 - kCastCacheBits));
}

template <class T>
inline thread_local CastEntry castCache[1u << kCastCacheBits];

}  // namespace detail

// `c` as a T, or null; the same answer as dynamic_cast<T*>(c). `c` must not be null.
template <class T, class C>
T* ComponentCast(C* c) {
  static_assert(std::is_base_of_v<Component, std::remove_const_t<C>>);
  using Target = std::conditional_t<std::is_const_v<C>, const T, T>;
  const std::type_info* type = &typeid(*c);
  detail::CastEntry& e = detail::castCache<std::remove_cv_t<T>>[detail::CastSlot(type)];
  if (e.type != type) {
    Target* t = dynamic_cast<Target*>(c);
    e = {type, t != nullptr};
    return t;
  }
  if (!e.isA) return nullptr;
  // A T derived from Component (not virtually) is a plain downcast; other types (interfaces a
  // component also implements) take the full cast.
  if constexpr (std::is_base_of_v<Component, T> && requires { static_cast<Target*>(c); })
    return static_cast<Target*>(c);
  else
    return dynamic_cast<Target*>(c);
}

}  // namespace sc
