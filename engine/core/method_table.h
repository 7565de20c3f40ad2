#pragma once
// Calls by name. Every component type lists its callable methods once:
//
//   // in the class:   SC_DECLARE_METHODS;
//   // in the source:  SC_DEFINE_METHODS(GameManager, Component,
//                        SC_METHOD(GameManager, Call_LF), SC_METHOD(GameManager, CheckFire));
//
// The table serves delayed calls, messages, tween callbacks and button bindings. A method may
// take no argument or one argument convertible from a Value; a method returning a Routine is
// started as a waiting routine on its component.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/value.h"

namespace sc {

class Component;

namespace detail {
void StartRoutineOn(Component& c, Routine r, std::string_view name);
void ReportBadArgument(const Component& c, std::string_view method, const Value& v);
}  // namespace detail

class MethodTable {
 public:
  using Thunk = std::function<void(Component&, const Value&)>;
  struct Entry {
    std::string name;
    Thunk call;
  };

  MethodTable(std::string typeName, const MethodTable* base, std::initializer_list<Entry> entries);

  const std::string& typeName() const { return typeName_; }
  // Looks in this table, then in the base tables.
  const Entry* Find(std::string_view name) const;

  template <class C, class R>
  static Entry Bind(const char* name, R (C::*fn)()) {
    std::string methodName = name;
    return Entry{methodName, [fn, methodName](Component& c, const Value&) {
                   C& self = static_cast<C&>(c);
                   if constexpr (std::is_same_v<R, Routine>)
                     detail::StartRoutineOn(c, (self.*fn)(), methodName);
                   else
                     (self.*fn)();
                 }};
  }

  template <class C, class R, class A>
  static Entry Bind(const char* name, R (C::*fn)(A)) {
    std::string methodName = name;
    return Entry{methodName, [fn, methodName](Component& c, const Value& v) {
                   C& self = static_cast<C&>(c);
                   std::decay_t<A> arg{};
                   if (!std::holds_alternative<std::monostate>(v) && !detail::ConvertValue(v, arg)) {
                     detail::ReportBadArgument(c, methodName, v);
                     return;
                   }
                   if constexpr (std::is_same_v<R, Routine>)
                     detail::StartRoutineOn(c, (self.*fn)(arg), methodName);
                   else
                     (self.*fn)(arg);
                 }};
  }

 private:
  std::string typeName_;
  const MethodTable* base_;
  std::vector<Entry> entries_;
};

}  // namespace sc

#define SC_DECLARE_METHODS                                  \
 public:                                                    \
  static const ::sc::MethodTable& StaticMethods();          \
  const ::sc::MethodTable& Methods() const override { return StaticMethods(); }

#define SC_DEFINE_METHODS(Class, Base, ...)                                         \
  const ::sc::MethodTable& Class::StaticMethods() {                                 \
    static const ::sc::MethodTable table(#Class, &Base::StaticMethods(), {__VA_ARGS__}); \
    return table;                                                                   \
  }

#define SC_METHOD(Class, method) ::sc::MethodTable::Bind(#method, &Class::method)
