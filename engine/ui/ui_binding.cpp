/*
 * Runs a widget's stored calls, bindings before listeners, finding each binding's method by name
 * on its target component.
 */
#include "engine/ui/ui_binding.h"

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace sc {

void UiBindingList::Add(Component* target, std::string method, Value arg) {
  bindings.push_back({Ref<Component>(target), std::move(method), std::move(arg)});
}

void UiBindingList::Invoke(const Value& eventValue) const {
  // Copies: a call may change the list it came from.
  std::vector<UiBinding> calls = bindings;
  std::vector<Listener> listeners = listeners_;
  for (const UiBinding& b : calls) {
    // Looked up just before the call, since an earlier call may have destroyed this target.
    Component* target = b.target.get();
    if (!target) {
      Log::Warning("UI binding '{}' skipped: its target was destroyed", b.method);
      continue;
    }
    // monostate marks a binding without its own argument.
    bool ownArg = !std::holds_alternative<std::monostate>(b.arg);
    target->CallMethod(b.method, ownArg ? b.arg : eventValue);
  }
  for (const Listener& l : listeners) l(eventValue);
}

}  // namespace sc
