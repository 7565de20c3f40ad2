/*
 * Puts an element in its hidden state when it is enabled, then runs named tweens that carry it to
 * the shown state or back. Call_Anim and Reverse_Anim first stop the running effect tween, then
 * PlayEffectIn or PlayEffectOut starts the one that fits m_EffectType. Slides, fades and fills are
 * value tweens that call back into this component by method name, while the scale effects are left
 * to the tween library. The position and colour saved by the reset are what later calls aim for,
 * so the reset has to run first.
 */
#include "game/hud/tween_handler.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace game {

// Tweens reach their callbacks through the strings set in StartSlide, StartAlpha and the fill
// effect, so a method renamed here must be renamed there as well.
SC_DEFINE_METHODS(TweenHandler, sc::Component, SC_METHOD(TweenHandler, Set_InitialPos),
                  SC_METHOD(TweenHandler, Call_Anim), SC_METHOD(TweenHandler, Reverse_Anim),
                  SC_METHOD(TweenHandler, MoveToObj), SC_METHOD(TweenHandler, ChangeVal),
                  SC_METHOD(TweenHandler, TextFade), SC_METHOD(TweenHandler, SpriteFade),
                  SC_METHOD(TweenHandler, OnTextFadeComplete), SC_METHOD(TweenHandler, OnSpriteFadeComplete),
                  SC_METHOD(TweenHandler, OnTextFadeReverseComplete),
                  SC_METHOD(TweenHandler, OnSpriteFadeReverseComplete));

namespace {

using Effect = TweenHandler::e_EffectType;
using Side = TweenHandler::e_SlideFrom;

void SetAlpha(sc::Graphic* g, float a) {
  if (g) g->color.a = a;
}

// The hidden position a Slide leaves to (or enters from) for a side; `None` has none.
sc::Vector2 OffScreen(Side side, sc::Vector2 p) {
  constexpr float d = TweenHandler::kOffScreen;
  // Only the coordinate on the slide's axis is replaced, not offset: (200, 50) from the left
  // becomes (-1500, 50), and from above (200, 1500).
  switch (side) {
    case Side::Left: return {-d, p.y};
    case Side::Right: return {d, p.y};
    case Side::Up: return {p.x, d};
    case Side::Down: return {p.x, -d};
    case Side::None: break;
  }
  return p;
}

}  // namespace

sc::UiImage* TweenHandler::image() const { return GetComponent<sc::UiImage>(); }
sc::Text* TweenHandler::label() const { return GetComponent<sc::Text>(); }
sc::Graphic* TweenHandler::fadeGraphic() const {
  // The casts give both branches one pointer type. The result can be null, so callers check it
  // before reading a colour.
  return mb_IsText ? static_cast<sc::Graphic*>(label()) : static_cast<sc::Graphic*>(image());
}

sc::Vector2 TweenHandler::anchoredPosition() const {
  const sc::Vector3& p = transform().localPosition();
  return {p.x, p.y};
}

void TweenHandler::OnEnable() {
  // Must come before Set_InitialPos, because a Slide's reset already moves the element through
  // MoveToObj, which uses m_rect.
  m_rect = GetComponent<sc::RectTransform>();
  Set_InitialPos();
}

sc::TweenArgs TweenHandler::Args(float time, float delay, sc::EaseType ease, sc::LoopType loop) const {
  sc::TweenArgs a;
  // Fades pass mf_Time - 0.1, which is negative for short effects: an mf_Time of 0.05 gives -0.05
  // and is held at 0.
  a.time = std::max(0.0f, time);
  a.delay = delay;
  a.ease = ease;
  a.loop = loop;
  a.isLocal = true;
  // The default name; StartAlpha replaces it so that the extra image fade can be stopped apart
  // from the effect.
  a.name = kEffectTween;
  return a;
}

void TweenHandler::StartSlide(sc::Vector2 target, float delay) {
  sc::TweenArgs a = Args(mf_Time, delay, effectType, loopType);
  a.onUpdate = "MoveToObj";
  a.onUpdateTarget = this;
  // The slide starts from wherever the element is now, so turning round halfway continues from
  // that spot without a jump.
  sc::Tween::ValueTo(&gameObject(), anchoredPosition(), target, a);
}

void TweenHandler::StartAlpha(bool text, float from, float to, float time, float delay, const char* complete,
                              const char* name) {
  // A fade runs once whatever loopType says, and its completion callback then sets the final
  // alpha.
  sc::TweenArgs a = Args(time, delay, effectType, sc::LoopType::None);
  a.name = name;
  a.onUpdate = text ? "TextFade" : "SpriteFade";
  a.onUpdateTarget = this;
  a.onComplete = complete;
  sc::Tween::ValueTo(&gameObject(), from, to, a);
}

// --- reset / in / out ------------------------------------------------------------------------

void TweenHandler::Set_InitialPos() {
  // Both tweens are stopped before the reset, or a running one would write its next value over the
  // hidden state.
  sc::Tween::Stop(&gameObject(), kEffectTween);
  sc::Tween::Stop(&gameObject(), kFadeTween);
  ResetEffect();
  if (mb_WithAlphaFade) {
    if (sc::UiImage* img = image()) {
      // The colour is saved before its alpha is cleared, because Reverse_Anim later uses the saved
      // alpha as the end value of its fade.
      mc_Originalcolor = img->color;
      img->color.a = 0.0f;
    }
  }
  if (mb_isBG)
    if (sc::UiImage* img = image()) img->SetEnabled(false);
}

void TweenHandler::Call_Anim() {
  sc::Tween::Stop(&gameObject(), kEffectTween);
  PlayEffectIn();
  if (mb_WithAlphaFade) {
    sc::Tween::Stop(&gameObject(), kFadeTween);
    // Starting from the current alpha keeps an interrupted fade smooth. With an mf_Time of 0.5 the
    // fade takes 0.4 s and ends a tenth of a second before an effect of that length.
    const float from = image() ? image()->color.a : 0.0f;
    StartAlpha(false, from, mf_AlphaVal, mf_Time - 0.1f, mf_Delay, "OnSpriteFadeComplete", kFadeTween);
  }
  if (mb_isBG)
    if (sc::UiImage* img = image()) img->SetEnabled(true);
}

void TweenHandler::Reverse_Anim() {
  sc::Tween::Stop(&gameObject(), kEffectTween);
  PlayEffectOut();
  if (mb_WithAlphaFade) {
    sc::Tween::Stop(&gameObject(), kFadeTween);
    const float from = image() ? image()->color.a : 0.0f;
    // The fade runs to the saved alpha and the completion callback then sets 0. If saved and
    // current alpha are both 1, the image stays opaque for mf_Time and then vanishes.
    StartAlpha(false, from, mc_Originalcolor.a, mf_Time, 0.0f, "OnSpriteFadeReverseComplete", kFadeTween);
  }
  if (mb_isBG)
    if (sc::UiImage* img = image()) img->SetEnabled(false);
}

void TweenHandler::ResetEffect() {
  switch (m_EffectType) {
    // Example for a slide from the left: shown at (200, 50), the element is put at (-1500, 50).
    // Enabled again there, it matches the hidden spot computed from the saved position, so (200,
    // 50) is kept and the hidden spot is not taken for the shown one.
    case Effect::Slide:
      // Switched on again while still hidden (reset or played out, never played in since): the
      // spot it sits on is the hidden one, so the shown position saved before still holds.
      if (!positionSaved_ || m_SlideFrom == Side::None || anchoredPosition() != OffScreen(m_SlideFrom, mv_PosVec))
        mv_PosVec = anchoredPosition();
      positionSaved_ = true;
      // With no side the position is still saved, but the element stays put, and playing in or out
      // does not move it either.
      if (m_SlideFrom != Side::None) MoveToObj(OffScreen(m_SlideFrom, mv_PosVec));
      break;
    case Effect::Scale: transform().SetLocalScale(sc::Vector3(0.0f)); break;
    case Effect::AlphaFade:
      if (sc::Graphic* g = fadeGraphic()) {
        mc_Originalcolor = g->color;
        g->color.a = 0.0f;
      }
      break;
    case Effect::ImageFill:
      if (sc::UiImage* img = image()) img->fillAmount = 0.0f;
      break;
    // The other two axes are set to 1 here because the later tween drives X alone; Scale_Y does
    // the same for its own axis.
    case Effect::Scale_X: transform().SetLocalScale({0.0f, 1.0f, 1.0f}); break;
    case Effect::Scale_Y: transform().SetLocalScale({1.0f, 0.0f, 1.0f}); break;
  }
}

void TweenHandler::PlayEffectIn() {
  switch (m_EffectType) {
    case Effect::Slide:
      if (m_SlideFrom != Side::None) StartSlide(mv_PosVec, mf_Delay);
      break;
    case Effect::Scale: {
      sc::TweenArgs a = Args(mf_Time, mf_Delay, effectType, loopType);
      a.axes = sc::kAxisXY;
      sc::Tween::ScaleTo(&gameObject(), sc::Vector3(1.0f), a);
      break;
    }
    case Effect::AlphaFade: {
      sc::Graphic* g = fadeGraphic();
      // This fade is the effect itself, so it runs under kEffectTween and is stopped at the top of
      // Call_Anim and Reverse_Anim.
      StartAlpha(mb_IsText, g ? g->color.a : 0.0f, mf_AlphaVal, mf_Time - 0.1f, mf_Delay,
                 mb_IsText ? "OnTextFadeComplete" : "OnSpriteFadeComplete", kEffectTween);
      break;
    }
    case Effect::ImageFill: {
      sc::TweenArgs a = Args(mf_Time, mf_Delay, effectType, loopType);
      a.onUpdate = "ChangeVal";
      a.onUpdateTarget = this;
      // Filling starts at 0 and not at the current amount, so playing in again partway restarts
      // from empty.
      sc::Tween::ValueTo(&gameObject(), 0.0f, mf_FillVal, a);
      break;
    }
    case Effect::Scale_X:
    case Effect::Scale_Y: {
      sc::TweenArgs a = Args(mf_Time, mf_Delay, effectType, loopType);
      a.axes = m_EffectType == Effect::Scale_X ? sc::kAxisX : sc::kAxisY;
      sc::Tween::ScaleTo(&gameObject(), sc::Vector3(1.0f), a);
      break;
    }
  }
}

void TweenHandler::PlayEffectOut() {
  switch (m_EffectType) {
    case Effect::Slide:
      // The target is built from the current position, which works in mid-slide too: from (-400,
      // 50) a left exit goes to (-1500, 50).
      if (m_SlideFrom != Side::None) StartSlide(OffScreen(m_SlideFrom, anchoredPosition()), 0.0f);
      break;
    case Effect::Scale: {
      // Shrinking takes a fixed 0.1 s at linear pace without delay, whatever mf_Time, mf_Delay and
      // effectType hold.
      sc::TweenArgs a = Args(0.1f, 0.0f, sc::EaseType::Linear, loopType);
      a.axes = sc::kAxisXY;
      sc::Tween::ScaleTo(&gameObject(), sc::Vector3(0.0f), a);
      break;
    }
    case Effect::AlphaFade: {
      sc::Graphic* g = fadeGraphic();
      const float from = g ? g->color.a : 0.0f;
      // A text fades to nothing; an image runs to its captured alpha and vanishes on completion.
      const float to = mb_IsText ? 0.0f : mc_Originalcolor.a;
      StartAlpha(mb_IsText, from, to, mf_Time, mf_RevDelay,
                 mb_IsText ? "OnTextFadeReverseComplete" : "OnSpriteFadeReverseComplete", kEffectTween);
      break;
    }
    case Effect::ImageFill: {
      sc::TweenArgs a = Args(mf_Time, 0.0f, effectType, loopType);
      a.onUpdate = "ChangeVal";
      a.onUpdateTarget = this;
      sc::Tween::ValueTo(&gameObject(), mf_FillVal, 0.0f, a);
      break;
    }
    case Effect::Scale_X:
    case Effect::Scale_Y: {
      sc::TweenArgs a = Args(mf_Time, mf_Delay, effectType, loopType);
      a.axes = m_EffectType == Effect::Scale_X ? sc::kAxisX : sc::kAxisY;
      sc::Tween::ScaleTo(&gameObject(), sc::Vector3(0.0f), a);
      break;
    }
  }
}

// --- callbacks -------------------------------------------------------------------------------

void TweenHandler::MoveToObj(sc::Vector2 pos) {
  // With a rect transform the anchored position is written; otherwise the local position is,
  // keeping its z so that the depth does not change.
  if (m_rect) {
    m_rect->SetAnchoredPosition(pos);
    return;
  }
  const sc::Vector3& p = transform().localPosition();
  transform().SetLocalPosition({pos.x, pos.y, p.z});
}

void TweenHandler::ChangeVal(float newVal) {
  if (sc::UiImage* img = image()) img->fillAmount = newVal;
}

void TweenHandler::TextFade(float value) { SetAlpha(label(), value); }
void TweenHandler::SpriteFade(float value) { SetAlpha(image(), value); }
// The completion callbacks write the exact end alpha, so the result does not depend on the last
// value an update step delivered.
void TweenHandler::OnTextFadeComplete() { SetAlpha(label(), mf_AlphaVal); }
void TweenHandler::OnSpriteFadeComplete() { SetAlpha(image(), mf_AlphaVal); }
void TweenHandler::OnTextFadeReverseComplete() { SetAlpha(label(), 0.0f); }
void TweenHandler::OnSpriteFadeReverseComplete() { SetAlpha(image(), 0.0f); }

}  // namespace game
