#pragma once
// SDL events to the engine's input: the mouse is the pointer and, while the left button is
// held, touch 0; its buttons are 0 left, 1 right, 2 middle; its wheel is the "Mouse ScrollWheel"
// axis (positive away from the user, whatever the platform's natural-scrolling setting); real
// fingers are touches 1, 2, ...; keys map to KeyCode (keypad digits as the digit keys). SDL
// measures from the window's top-left in window points; the engine wants drawable pixels from
// the bottom-left.
#include <SDL2/SDL.h>

#include <cstdint>
#include <map>

#include "engine/core/input.h"

namespace sc {

KeyCode KeyFromSdl(SDL_Keycode key);
// 0 left, 1 right, 2 middle; -1 for others.
int MouseButtonFromSdl(uint8_t button);

class SdlInputTranslator {
 public:
  void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
  // Window points (top-left origin) to drawable pixels (bottom-left origin).
  Vector2 FromWindow(float x, float y) const;
  // Normalised touch coordinates (0..1 from the top-left) to drawable pixels.
  Vector2 FromNormalised(float x, float y) const;
  void Handle(const SDL_Event& e, InputState& input);
  // Window lost focus: lift everything that is held.
  void ReleaseAll(InputState& input);

 private:
  int FingerSlot(SDL_FingerID id, bool create);
  int windowWidth_ = 1, windowHeight_ = 1, drawableWidth_ = 1, drawableHeight_ = 1;
  bool leftHeld_ = false;
  Vector2 pointer_{0.0f};
  std::map<SDL_FingerID, int> fingers_;
};

}  // namespace sc
