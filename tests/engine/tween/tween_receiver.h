#pragma once
// A component that records what tweens call on it.
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace sc::test {

class TweenReceiver : public Component {
  SC_DECLARE_METHODS;

 public:
  void Take(float v) { values.push_back(v); }
  void TakeInt(int v) { ints.push_back(v); }
  void TakeVector2(Vector2 v) { vectors.push_back(v); }
  void TakeColor(Color c) { colors.push_back(c); }
  void Done() { ++completions; }
  void DoneWith(int code) { completionArgs.push_back(code); }
  // Completion that starts the way back, as a fade out after a fade in does.
  void StartReturn() {
    ++completions;
    Tween::ValueTo(&gameObject(), 1.0f, 0.0f, {.time = 0.5f, .onUpdate = "Take", .onUpdateTarget = this});
  }

  float last() const { return values.empty() ? -1.0f : values.back(); }

  std::vector<float> values;
  std::vector<int> ints;
  std::vector<Vector2> vectors;
  std::vector<Color> colors;
  std::vector<int> completionArgs;
  int completions = 0;
};

}  // namespace sc::test
