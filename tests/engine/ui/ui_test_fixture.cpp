/*
 * Lists the recorder's four methods by name, which is how widget events are bound to them, and
 * builds test buttons whose click records the button's own name through such a binding.
 */
#include "tests/engine/ui/ui_test_fixture.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace sc::test {

SC_DEFINE_METHODS(CallRecorder, Component, SC_METHOD(CallRecorder, OnBtnClick), SC_METHOD(CallRecorder, SetFire),
                  SC_METHOD(CallRecorder, SliderState), SC_METHOD(CallRecorder, ValueChanged));

Button* UiTest::MakeButton(const std::string& name, Vector2 centre, GameObject* parent, Vector2 size) {
  Button* b = UiFactory::CreateButton(name, parent ? parent : hud(), UiPlacement::At({0, 0}, centre, size));
  b->onClick.Add(recorder, "OnBtnClick", name);
  return b;
}

}  // namespace sc::test
