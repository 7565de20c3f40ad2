/*
 * Feeds hand-built SDL events through SdlInputTranslator into an InputState and checks what a game
 * would read back. Handle calls come first and Sample follows, and the assertions look at the
 * state as it stands after that Sample. Wherever positions are checked, SetSizes has run before
 * the first event, because the expected values depend on the window and drawable sizes. Key and
 * mouse button mappings are free functions and are checked directly.
 */
#include <gtest/gtest.h>

#include "engine/render/sdl_input.h"

namespace sc {
namespace {

// SDL_Event is a union, so the coordinates must go into the member that matches the type: motion
// for moves, button for presses and releases. The button argument has no effect on a motion event.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
  } else {
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
  }
  return e;
}

// x and y are fractions of the window from its top-left corner, as SDL reports touches, not
// pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

TEST(SdlInputTest, KeysMapToKeyCodes) {
  // Keypad digits share the codes of the digit row, so SDLK_KP_1 and the 1 key can't be told apart
  // afterwards. Caps Lock stands for a key without a code and must give None.
  const std::pair<SDL_Keycode, KeyCode> cases[] = {
      {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},         {SDLK_0, KeyCode::Alpha0},
      {SDLK_9, KeyCode::Alpha9},      {SDLK_F11, KeyCode::F11},     {SDLK_SPACE, KeyCode::Space},
      {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_UP, KeyCode::UpArrow},  {SDLK_LSHIFT, KeyCode::LeftShift},
      {SDLK_RETURN, KeyCode::Return}, {SDLK_KP_1, KeyCode::Alpha1}, {SDLK_KP_9, KeyCode::Alpha9},
      {SDLK_KP_0, KeyCode::Alpha0},   {SDLK_CAPSLOCK, KeyCode::None},
  };
  for (auto [sdl, key] : cases) EXPECT_EQ(KeyFromSdl(sdl), key) << sdl;
}

// A 640 × 360 window on a doubled (high-DPI) drawable: positions are drawable pixels from the
// bottom-left.
TEST(SdlInputTest, MouseIsPointerAndTouchZeroWhileLeftHeld) {
  SdlInputTranslator tr;
  tr.SetSizes(640, 360, 1280, 720);
  InputState in;
  tr.Handle(Mouse(SDL_MOUSEMOTION, 10, 20), in);
  in.Sample();
  // Both axes scale by 2 and y is flipped after scaling: x = 10 * 2 = 20, y = 720 - 20 * 2 = 680.
  EXPECT_EQ(in.mousePosition(), Vector2(20, 680));
  EXPECT_EQ(in.touchCount(), 0);

  tr.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 60), in);
  in.Sample();
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touches()[0].fingerId, 0);
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Began);
  EXPECT_EQ(in.touches()[0].position, Vector2(200, 600));

  tr.Handle(Mouse(SDL_MOUSEMOTION, 110, 60), in);
  in.Sample();
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Moved);
  EXPECT_EQ(in.touches()[0].position, Vector2(220, 600));

  tr.Handle(Mouse(SDL_MOUSEBUTTONUP, 110, 60), in);
  in.Sample();
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_EQ(in.touches()[0].phase, TouchPhase::Ended);
  // An ended touch can be read for one sample. The next Sample, with no new event, must drop it.
  in.Sample();
  EXPECT_EQ(in.touchCount(), 0);

  // A right click is a button but no touch; touch-synthesised mouse events are ignored.
  tr.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT), in);
  tr.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), in);
  in.Sample();
  EXPECT_TRUE(in.GetMouseButton(1));
  EXPECT_FALSE(in.GetMouseButton(0));
  EXPECT_EQ(in.touchCount(), 0);
}

SDL_Event Wheel(int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = y;
  e.wheel.direction = direction;
  e.wheel.which = which;
  return e;
}

TEST(SdlInputTest, WheelIsTheScrollAxisAndMiddleAndRightButtonsAreTwoAndOne) {
  SdlInputTranslator tr;
  tr.SetSizes(1280, 720, 1280, 720);
  InputState in;
  // One wheel step is worth 0.1. A flipped direction reverses the sign, and a wheel event that
  // comes from a touch must add nothing.
  const std::pair<SDL_Event, float> wheels[] = {
      {Wheel(1), 0.1f}, {Wheel(-2), -0.2f}, {Wheel(1, SDL_MOUSEWHEEL_FLIPPED), -0.1f},
      {Wheel(3, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID), 0.0f}};
  // Each Sample must forget the turn before it. If turns added up, the second case would read 0.1
  // - 0.2 = -0.1 and not -0.2.
  for (const auto& [event, axis] : wheels) {
    tr.Handle(event, in);
    in.Sample();
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse ScrollWheel"), axis) << event.wheel.y;
  }
  in.Sample();
  EXPECT_FLOAT_EQ(in.GetAxis("Mouse ScrollWheel"), 0.0f) << "one frame per turn";

  // -1 is the answer for a button that has no index, here the first extra button.
  const std::pair<Uint8, int> buttons[] = {{SDL_BUTTON_LEFT, 0}, {SDL_BUTTON_RIGHT, 1}, {SDL_BUTTON_MIDDLE, 2},
                                           {SDL_BUTTON_X1, -1}};
  for (auto [sdl, index] : buttons) EXPECT_EQ(MouseButtonFromSdl(sdl), index);
  tr.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_MIDDLE), in);
  in.Sample();
  EXPECT_TRUE(in.GetMouseButtonDown(2));
  EXPECT_FALSE(in.GetMouseButton(0));
  EXPECT_EQ(in.touchCount(), 0) << "only the left button touches";
  tr.Handle(Mouse(SDL_MOUSEBUTTONUP, 5, 5, SDL_BUTTON_MIDDLE), in);
  in.Sample();
  EXPECT_TRUE(in.GetMouseButtonUp(2));
}

TEST(SdlInputTest, FingersAreTouchesFromOneAndReuseFreedIds) {
  SdlInputTranslator tr;
  tr.SetSizes(1280, 720, 1280, 720);
  InputState in;
  // SDL's finger ids can be any number, so they are mapped to small ids from 1, which leaves 0 to
  // the mouse. The first finger lands at x = 0.25 * 1280 = 320 and y = (1 - 0.25) * 720 = 540.
  tr.Handle(Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.25f), in);
  tr.Handle(Finger(SDL_FINGERDOWN, 1002, 0.75f, 0.5f), in);
  in.Sample();
  ASSERT_NE(in.FindTouch(1), nullptr);
  ASSERT_NE(in.FindTouch(2), nullptr);
  EXPECT_EQ(in.FindTouch(1)->position, Vector2(320, 540));
  EXPECT_EQ(in.FindTouch(2)->position, Vector2(960, 360));
  tr.Handle(Finger(SDL_FINGERUP, 1001, 0.25f, 0.25f), in);
  tr.Handle(Finger(SDL_FINGERDOWN, 1003, 0.5f, 0.5f), in);  // takes the freed id 1
  // Id 1 has both an ending and a new beginning waiting here, so the new finger's position is only
  // required after a second Sample.
  in.Sample();
  in.Sample();
  ASSERT_NE(in.FindTouch(1), nullptr);
  EXPECT_EQ(in.FindTouch(1)->position, Vector2(640, 360));
  // Finger 1002 must still be touch 2 after id 1 was freed and taken again. The window's top-right
  // corner maps to the full drawable size, (1280, 720), not to one pixel less.
  tr.Handle(Finger(SDL_FINGERMOTION, 1002, 1.0f, 0.0f), in);
  in.Sample();
  EXPECT_EQ(in.FindTouch(2)->position, Vector2(1280, 720));
}

}  // namespace
}  // namespace sc
