/*
 * Finds component methods by name along a chain of tables, and backs the bound calls with routine
 * starting and argument error reports.
 */
#include "engine/core/method_table.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace sc {

// The base table is held by raw pointer and must outlive this one; null ends the chain.
MethodTable::MethodTable(std::string typeName, const MethodTable* base,
                         std::initializer_list<Entry> entries)
    : typeName_(std::move(typeName)), base_(base), entries_(entries) {}

const MethodTable::Entry* MethodTable::Find(std::string_view name) const {
  // The nearest table is searched first, so a derived entry hides a base entry of the same name.
  for (const MethodTable* t = this; t; t = t->base_)
    for (const Entry& e : t->entries_)
      if (e.name == name) return &e;
  return nullptr;
}

namespace detail {
void StartRoutineOn(Component& c, Routine r, std::string_view name) {
  if (!c.gameObject().activeInHierarchy()) {
    // The routine object is dropped here, not kept for when the component becomes active.
    Log::Warning("routine '{}' not started: '{}' is inactive", name, c.name());
    return;
  }
  c.world().routines().Start(std::move(r), &c, std::string(name));
}

void ReportBadArgument(const Component& c, std::string_view method, const Value& v) {
  Log::Error("{}.{} cannot take the argument {}", c.Methods().typeName(), method, DescribeValue(v));
}
}  // namespace detail

}  // namespace sc
