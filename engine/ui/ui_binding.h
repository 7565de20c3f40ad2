#pragma once
// Calls a widget makes when something happens to it: each binding names a target component, one
// of its methods listed for calls by name, and an optional argument (string, int, bool, float).
//
//   button->onClick.Add(handler, "OnBtnClick", std::string("Btn_Pause"));
//   fire->onPress.Add(shooter, "SetFire", true);
//
// A binding without an argument of its own receives the event's value when the event has one
// (a slider's new value); methods without a parameter ignore it. Code can also add listeners.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/value.h"

namespace sc {

class Component;

struct UiBinding {
  Ref<Component> target;
  std::string method;
  Value arg;
};

class UiBindingList {
 public:
  using Listener = std::function<void(const Value&)>;

  void Add(Component* target, std::string method, Value arg = {});
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void Clear() {
    bindings.clear();
    listeners_.clear();
  }
  bool empty() const { return bindings.empty() && listeners_.empty(); }

  // Calls every binding in order, then every listener. A binding whose target was destroyed is
  // skipped with a warning; an unknown method is logged by the call itself.
  void Invoke(const Value& eventValue = {}) const;

  std::vector<UiBinding> bindings;

 private:
  std::vector<Listener> listeners_;
};

}  // namespace sc
