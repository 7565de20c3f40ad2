#pragma once
// One interface element's entrance and exit effect: slide from a side, grow, fade, fill or
// stretch along one axis, optionally with an image fade, and a background image that is off
// while hidden. Reset when switched on; played in by Call_Anim and out by Reverse_Anim.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_args.h"
#include "engine/ui/rect_transform.h"

namespace sc {
class Graphic;
class Text;
class UiImage;
}  // namespace sc

namespace game {

class TweenHandler : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  enum class e_EffectType : int { Slide = 0, Scale = 1, AlphaFade = 2, ImageFill = 3, Scale_X = 4, Scale_Y = 5 };
  enum class e_SlideFrom : int { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

  e_EffectType m_EffectType = e_EffectType::Slide;
  bool mb_WithAlphaFade = false;
  bool mb_isBG = false;  // the image is off while hidden
  bool mb_NeedRotation = false;  // no effect
  e_SlideFrom m_SlideFrom = e_SlideFrom::None;
  sc::EaseType effectType = sc::EaseType::Linear;
  sc::LoopType loopType = sc::LoopType::None;
  float mf_AlphaVal = 1.0f;  // alpha of the shown state
  float mf_Time = 0.5f;
  float mf_Delay = 0.0f;
  float mf_RevDelay = 0.0f;  // delay before an AlphaFade plays out
  float mf_XVal = 0.0f, mf_YVal = 0.0f;  // no effect
  float mf_FillVal = 1.0f;  // fill amount of the shown state
  bool mb_IsText = false;   // an AlphaFade acts on the text label
  sc::Color mc_Originalcolor = sc::Color::White();
  sc::Ref<sc::RectTransform> m_rect;
  sc::Vector2 mv_PosVec{0.0f};  // the shown position of a Slide

  // Distance of the hidden position of a Slide from the shown one's axis.
  static constexpr float kOffScreen = 1500.0f;
  // Tween names: the effect itself, and the extra image fade. A new in or out replaces the
  // running tween of the same name, so a quick out-then-in never leaves a stale tween behind.
  static constexpr const char* kEffectTween = "TweenHandler.Effect";
  static constexpr const char* kFadeTween = "TweenHandler.Fade";

  void OnEnable() override;

  void Set_InitialPos();
  void Call_Anim();
  void Reverse_Anim();

  // Tween update and completion callbacks.
  void MoveToObj(sc::Vector2 pos);
  void ChangeVal(float newVal);
  void TextFade(float value);
  void SpriteFade(float value);
  void OnTextFadeComplete();
  void OnSpriteFadeComplete();
  void OnTextFadeReverseComplete();
  void OnSpriteFadeReverseComplete();

 private:
  sc::UiImage* image() const;
  sc::Text* label() const;
  sc::Graphic* fadeGraphic() const;  // the text label when mb_IsText, else the image
  sc::Vector2 anchoredPosition() const;
  sc::TweenArgs Args(float time, float delay, sc::EaseType ease, sc::LoopType loop) const;
  void StartSlide(sc::Vector2 target, float delay);
  void StartAlpha(bool text, float from, float to, float time, float delay, const char* complete,
                  const char* name);

  void ResetEffect();
  void PlayEffectIn();
  void PlayEffectOut();

  bool positionSaved_ = false;  // mv_PosVec holds a Slide's shown position
};

}  // namespace game
