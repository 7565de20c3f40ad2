/*
 * Translates SDL events into calls on InputState. Positions are converted from window or
 * normalised coordinates to drawable pixels with y pointing up, so mouse and fingers share one
 * space. The left mouse button doubles as touch 0, while fingers take slots from 1 upwards and
 * hold them until lifted. SetSizes has to follow window changes, or positions are scaled by stale
 * sizes.
 */
#include "engine/render/sdl_input.h"

#include <algorithm>

namespace sc {

KeyCode KeyFromSdl(SDL_Keycode k) {
  // The offset arithmetic relies on KeyCode listing its letters, digits and function keys
  // consecutively, as SDL does.
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  // The keypad's digits count as the digit keys ("Num 1-9" in the creature viewer's key list).
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (k - SDLK_KP_1));
  // SDL places keypad 0 after keypad 9, so it falls outside the range above.
  if (k == SDLK_KP_0) return KeyCode::Alpha0;
  switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;  // Android's back key
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
  }
}

// SDL counts left, middle, right, whereas here right is 1 and middle is 2. Other buttons give -1,
// which Handle doesn't forward as a button.
int MouseButtonFromSdl(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
  }
}

// Sizes that aren't positive are replaced, so FromWindow never divides by zero; a missing drawable
// size falls back to the window's, meaning a scale of 1.
void SdlInputTranslator::SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight) {
  windowWidth_ = windowWidth > 0 ? windowWidth : 1;
  windowHeight_ = windowHeight > 0 ? windowHeight : 1;
  drawableWidth_ = drawableWidth > 0 ? drawableWidth : windowWidth_;
  drawableHeight_ = drawableHeight > 0 ? drawableHeight : windowHeight_;
}

// Window units can be coarser than pixels on high-density screens. With an 800x600 window and a
// 1600x1200 drawable, (100, 50) becomes (200, 1100).
Vector2 SdlInputTranslator::FromWindow(float x, float y) const {
  const float sx = static_cast<float>(drawableWidth_) / static_cast<float>(windowWidth_);
  const float sy = static_cast<float>(drawableHeight_) / static_cast<float>(windowHeight_);
  return {x * sx, static_cast<float>(drawableHeight_) - y * sy};
}

// SDL reports finger positions as fractions from the top left, so y = 0.25 on a height of 1200
// becomes 900.
Vector2 SdlInputTranslator::FromNormalised(float x, float y) const {
  return {x * static_cast<float>(drawableWidth_), (1.0f - y) * static_cast<float>(drawableHeight_)};
}

int SdlInputTranslator::FingerSlot(SDL_FingerID id, bool create) {
  if (auto it = fingers_.find(id); it != fingers_.end()) return it->second;
  if (!create) return -1;
  // Takes the lowest free slot: if fingers hold 1 and 2 and the first lifts, the next finger down
  // gets 1 again.
  int slot = 1;  // touch 0 is the mouse
  while (std::any_of(fingers_.begin(), fingers_.end(), [&](const auto& f) { return f.second == slot; })) ++slot;
  fingers_[id] = slot;
  return slot;
}

void SdlInputTranslator::Handle(const SDL_Event& e, InputState& input) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      // SDL also synthesises mouse events from touches; passing them on would count each finger
      // twice.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      pointer_ = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      input.PointerMove(pointer_);
      if (leftHeld_) input.TouchMove(0, pointer_);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      pointer_ = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      // The pointer moves first, so the press or release is registered at its own position.
      input.PointerMove(pointer_);
      const int b = MouseButtonFromSdl(e.button.button);
      if (b >= 0) input.PointerButton(b, down);
      // Acting only on a change keeps touch 0's begin and end calls paired, even if SDL repeats a
      // state.
      if (b == 0 && down != leftHeld_) {
        leftHeld_ = down;
        if (down)
          input.TouchBegin(0, pointer_);
        else
          input.TouchEnd(0, pointer_);
      }
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      float y = static_cast<float>(e.wheel.y);
      // A flipped wheel reports the opposite sign, so it is turned back to keep one scroll
      // direction.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      input.Scroll(y);
      return;
    }
    case SDL_FINGERDOWN: {
      const int slot = FingerSlot(e.tfinger.fingerId, true);
      input.TouchBegin(slot, FromNormalised(e.tfinger.x, e.tfinger.y));
      return;
    }
    case SDL_FINGERMOTION: {
      const int slot = FingerSlot(e.tfinger.fingerId, false);
      // A finger without a slot, such as one still down after ReleaseAll, is ignored.
      if (slot >= 0) input.TouchMove(slot, FromNormalised(e.tfinger.x, e.tfinger.y));
      return;
    }
    case SDL_FINGERUP: {
      const int slot = FingerSlot(e.tfinger.fingerId, false);
      if (slot < 0) return;
      input.TouchEnd(slot, FromNormalised(e.tfinger.x, e.tfinger.y));
      // Erased only after TouchEnd, which frees the slot for the next finger.
      fingers_.erase(e.tfinger.fingerId);
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped, so holding a key sends a single press.
      if (e.key.repeat) return;
      const KeyCode k = KeyFromSdl(e.key.keysym.sym);
      if (k != KeyCode::None) input.Key(k, e.type == SDL_KEYDOWN);
      return;
    }
    default:
      return;
  }
}

// Clears the held state here as well as in input; otherwise a release arriving later would end a
// touch that is already over.
void SdlInputTranslator::ReleaseAll(InputState& input) {
  leftHeld_ = false;
  fingers_.clear();
  input.ReleaseAll();
}

}  // namespace sc
