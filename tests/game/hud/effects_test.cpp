// Interface effects: each TweenHandler effect's hidden, shown and hidden-again states and timings,
// page animators, and the small permanent effects.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/time.h"
#include "engine/store/profile_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/hud/button_high_light_script.h"
#include "game/hud/destroy_game_object.h"
#include "game/hud/effect_slide.h"
#include "game/hud/fade_in_out.h"
#include "game/hud/page_anim_handler.h"
#include "game/hud/rotate_object.h"
#include "game/hud/tween_handler.h"
#include "game/hud/update_coin_count.h"
#include "game/profile/static_variables.h"
#include "tests/support/headless_world.h"

namespace game::test {
namespace {

using Effect = TweenHandler::e_EffectType;
using Side = TweenHandler::e_SlideFrom;
using sc::Vector2;
using sc::Vector3;

// Timings are checked to within a few frames either side.
constexpr float kSlack = 3 * sc::test::kFrame;

// The profile store lives in memory for the length of one test, so stored values such as the coin
// total never reach a file.
class EffectsTest : public sc::test::HeadlessWorldTest {
 protected:
  EffectsTest() { sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath)); }
  ~EffectsTest() override { sc::ProfileStore::Close(); }

  // An element with an image and a label at `pos`, configured while switched off, then switched
  // on (which resets it to its hidden state).
  TweenHandler* Element(Effect effect, const std::function<void(TweenHandler&)>& setup = {},
                        Vector2 pos = Vector2(200.0f, 50.0f)) {
    sc::GameObject* obj = Make("Element");
    // The effect captures its resting position and hides itself when switched on. Position, type
    // and settings must therefore be in place first, or it would capture the wrong values.
    obj->SetActive(false);
    obj->AddComponent<sc::RectTransform>()->SetAnchoredPosition(pos);
    image = obj->AddComponent<sc::UiImage>();
    label = obj->AddComponent<sc::Text>("Label");
    auto* t = obj->AddComponent<TweenHandler>();
    t->m_EffectType = effect;
    // Set before setup runs, so a test can replace the half second with its own time.
    t->mf_Time = 0.5f;
    if (setup) setup(*t);
    obj->SetActive(true);
    return t;
  }
  static Vector2 Pos(const TweenHandler* t) { return t->m_rect->anchoredPosition(); }
  static Vector3 Scale(const TweenHandler* t) { return t->transform().localScale(); }

  // Both point into the element made last; a test that makes several sees the newest one.
  sc::UiImage* image = nullptr;
  sc::Text* label = nullptr;
};

TEST_F(EffectsTest, SlideFromLeftEntersAndLeavesAlongItsRow) {
  TweenHandler* t = Element(Effect::Slide, [](TweenHandler& e) {
    e.m_SlideFrom = Side::Left;
    e.mf_Delay = 0.2f;
  });
  EXPECT_EQ(t->mv_PosVec, Vector2(200.0f, 50.0f));
  // The hidden place changes x alone, to -1500, and keeps the row at y 50.
  EXPECT_EQ(Pos(t), Vector2(-1500.0f, 50.0f));

  t->Call_Anim();
  StepSeconds(0.2f - kSlack);
  EXPECT_EQ(Pos(t), Vector2(-1500.0f, 50.0f)) << "waits out its delay";
  // Together with the wait above this comes to 0.7 s plus the slack, which is the delay of 0.2 s
  // and the slide of 0.5 s.
  StepSeconds(0.5f + 2 * kSlack);
  EXPECT_EQ(Pos(t), Vector2(200.0f, 50.0f));

  t->Reverse_Anim();  // no delay on the way out
  StepSeconds(0.25f);
  EXPECT_LT(Pos(t).x, 0.0f);
  StepSeconds(0.25f + kSlack);
  EXPECT_EQ(Pos(t), Vector2(-1500.0f, 50.0f));

  // Switched off and on while hidden (twice, never played in between): it still enters to its row.
  for (int i = 0; i < 2; ++i) {
    // Switching on resets the element while it stands at x -1500. If that place were captured as
    // the resting one, the next entry would end off screen, so mv_PosVec has to stay at 200.
    t->gameObject().SetActive(false);
    t->gameObject().SetActive(true);
  }
  EXPECT_EQ(t->mv_PosVec, Vector2(200.0f, 50.0f));
  t->Call_Anim();
  StepSeconds(0.7f + 2 * kSlack);
  EXPECT_EQ(Pos(t), Vector2(200.0f, 50.0f));
}

TEST_F(EffectsTest, SlideHiddenPositionPerSide) {
  struct Case { Side side; Vector2 hidden; };
  // Right moves x and keeps y 50, while Up and Down move y and keep x 200.
  for (const Case& c : {Case{Side::Right, {1500.0f, 50.0f}}, Case{Side::Up, {200.0f, 1500.0f}},
                        Case{Side::Down, {200.0f, -1500.0f}}}) {
    TweenHandler* t = Element(Effect::Slide, [&c](TweenHandler& e) { e.m_SlideFrom = c.side; });
    EXPECT_EQ(Pos(t), c.hidden);
    t->Call_Anim();
    StepSeconds(0.5f + kSlack);
    EXPECT_EQ(Pos(t), Vector2(200.0f, 50.0f));
    t->Reverse_Anim();
    StepSeconds(0.5f + kSlack);
    EXPECT_EQ(Pos(t), c.hidden);
  }
}

// With no side to slide from, the position never changes, which leaves the alpha fade and the
// background switch to be seen on their own.
TEST_F(EffectsTest, SlideFromNoneStaysButItsFadeAndBackgroundStillPlay) {
  TweenHandler* t = Element(Effect::Slide, [](TweenHandler& e) {
    e.m_SlideFrom = Side::None;
    e.mb_WithAlphaFade = true;
    e.mb_isBG = true;
    e.mf_AlphaVal = 0.8f;
  });
  EXPECT_EQ(Pos(t), Vector2(200.0f, 50.0f));
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  EXPECT_FALSE(image->enabled());

  t->Call_Anim();
  EXPECT_TRUE(image->enabled());
  StepSeconds(0.4f + kSlack);  // the image fade takes mf_Time - 0.1
  EXPECT_FLOAT_EQ(image->color.a, 0.8f);
  EXPECT_EQ(Pos(t), Vector2(200.0f, 50.0f));

  t->Reverse_Anim();
  // The background image is disabled at once, while its alpha still runs down to 0 over the full
  // half second.
  EXPECT_FALSE(image->enabled());
  StepSeconds(0.5f + kSlack);
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  EXPECT_EQ(Pos(t), Vector2(200.0f, 50.0f));
}

TEST_F(EffectsTest, AlphaFadeInTakesATenthLessThanItsTimeAndOutTheWholeTime) {
  for (bool text : {true, false}) {
    TweenHandler* t = Element(Effect::AlphaFade, [text](TweenHandler& e) {
      e.mb_IsText = text;
      e.mf_AlphaVal = 1.0f;
    });
    // Labels and images share this base, so one set of checks covers both kinds.
    sc::Graphic* g = text ? static_cast<sc::Graphic*>(label) : static_cast<sc::Graphic*>(image);
    EXPECT_FLOAT_EQ(g->color.a, 0.0f);
    // The colour is captured before the alpha is set to 0, so it keeps the full alpha of white.
    EXPECT_EQ(t->mc_Originalcolor, sc::Color::White());

    t->Call_Anim();
    StepSeconds(0.4f - kSlack);
    EXPECT_LT(g->color.a, 1.0f);
    StepSeconds(2 * kSlack);
    EXPECT_FLOAT_EQ(g->color.a, 1.0f) << "in over 0.4 s, text " << text;

    t->Reverse_Anim();
    StepSeconds(0.25f);
    // The image's captured alpha is 1 and it already stands at 1, so nothing seems to move
    // halfway. It drops to 0 at the end of the half second, whereas the label is near 0.5 by now.
    if (text)
      EXPECT_NEAR(g->color.a, 0.5f, 0.05f) << "a label fades out gradually";
    else
      EXPECT_FLOAT_EQ(g->color.a, 1.0f) << "an image runs to its captured alpha";
    StepSeconds(0.25f - kSlack);
    EXPECT_GT(g->color.a, 0.0f);
    StepSeconds(2 * kSlack);
    EXPECT_FLOAT_EQ(g->color.a, 0.0f) << "out over 0.5 s, text " << text;
  }
}

TEST_F(EffectsTest, AlphaFadeOutWaitsItsReverseDelay) {
  TweenHandler* t = Element(Effect::AlphaFade, [](TweenHandler& e) {
    e.mb_IsText = true;
    e.mf_RevDelay = 0.3f;
  });
  t->Call_Anim();
  StepSeconds(0.4f + kSlack);
  t->Reverse_Anim();
  StepSeconds(0.3f - kSlack);
  EXPECT_FLOAT_EQ(label->color.a, 1.0f);
  // The delay of 0.3 s and the fade of 0.5 s put the end at 0.8 s, and this step stops just after
  // it.
  StepSeconds(0.5f + 2 * kSlack);
  EXPECT_FLOAT_EQ(label->color.a, 0.0f);
}

TEST_F(EffectsTest, ScaleEffectsResetGrowAndShrink) {
  // outSeconds is the full time of the way out. For the stretches 1.3 s is the delay of 0.3 s,
  // which applies on the way out too, plus 1.0 s.
  struct Case { Effect effect; Vector3 hidden; float outSeconds; };
  // Scale plays out in 0.1 s whatever mf_Time is; the axis stretches take mf_Time after mf_Delay.
  for (const Case& c : {Case{Effect::Scale, {0, 0, 0}, 0.1f}, Case{Effect::Scale_X, {0, 1, 1}, 1.3f},
                        Case{Effect::Scale_Y, {1, 0, 1}, 1.3f}}) {
    TweenHandler* t = Element(c.effect, [](TweenHandler& e) {
      e.mf_Time = 1.0f;
      e.mf_Delay = 0.3f;
      // This ease overshoots its target before settling, so the scale is compared once the tween
      // has ended.
      e.effectType = sc::EaseType::EaseOutBack;
    });
    EXPECT_EQ(Scale(t), c.hidden) << static_cast<int>(c.effect);
    t->Call_Anim();
    StepSeconds(1.3f + kSlack);
    // z is left out because the plain Scale effect grows x and y alone and leaves z at 0.
    EXPECT_EQ(Scale(t).x, 1.0f);
    EXPECT_EQ(Scale(t).y, 1.0f);
    t->Reverse_Anim();
    StepSeconds(c.outSeconds - kSlack);
    EXPECT_NE(Scale(t), c.hidden) << static_cast<int>(c.effect);
    StepSeconds(2 * kSlack);
    EXPECT_EQ(Scale(t), c.hidden) << static_cast<int>(c.effect);
  }
}

TEST_F(EffectsTest, ImageFillPlaysOutWithoutItsDelay) {
  TweenHandler* t = Element(Effect::ImageFill, [](TweenHandler& e) {
    e.mf_FillVal = 0.75f;
    e.mf_Delay = 1.0f;
  });
  EXPECT_FLOAT_EQ(image->fillAmount, 0.0f);
  t->Call_Anim();
  StepSeconds(1.0f - kSlack);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.0f);
  StepSeconds(0.5f + 2 * kSlack);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.75f);
  t->Reverse_Anim();
  StepSeconds(0.25f);
  // Half of the 0.5 s has passed and half of 0.75 is left, which shows that the way out did not
  // wait for the delay of 1 s.
  EXPECT_NEAR(image->fillAmount, 0.375f, 0.02f);
  StepSeconds(0.25f + kSlack);
  EXPECT_FLOAT_EQ(image->fillAmount, 0.0f);
}

TEST_F(EffectsTest, AQuickOutCancelsAnInStillWaitingOutItsDelay) {
  TweenHandler* t = Element(Effect::Scale, [](TweenHandler& e) { e.mf_Delay = 0.5f; });
  t->Call_Anim();
  Step();
  t->Reverse_Anim();
  // Far longer than the delay and the growth together (0.5 + 0.5 s), so an entry that had survived
  // the cancel would have shown by now.
  StepSeconds(2.0f);
  EXPECT_EQ(Scale(t), Vector3(0.0f));
}

TEST_F(EffectsTest, PageAnimatesTheElementsSwitchedOnWhenItWasCreated) {
  // Staging holds back creation until the page is complete. The handler is added before the page's
  // own effect, and it still has to find that effect and see "Off" switched off.
  world.BeginStaging();
  sc::GameObject* page = Make("Page");
  auto addElement = [this](const std::string& name, sc::GameObject* parent) {
    auto* t = Make(name, parent)->AddComponent<TweenHandler>();
    t->m_EffectType = Effect::Scale;
    t->mf_Time = 0.2f;
    return t;
  };
  TweenHandler* own = addElement("Own", page);
  sc::GameObject* panel = Make("Panel", page);
  TweenHandler* deep = addElement("Deep", panel);
  TweenHandler* off = addElement("Off", page);
  off->gameObject().SetActive(false);
  auto* anim = page->AddComponent<PageAnimHandler>();
  auto* rootEffect = page->AddComponent<TweenHandler>();
  rootEffect->m_EffectType = Effect::Scale;
  world.EndStaging(page);

  ASSERT_EQ(anim->Tween_Objs.size(), 3u);
  // The order is the page's own effect first, then its children depth first. "Off" has no entry.
  EXPECT_EQ(anim->Tween_Objs[0].get(), rootEffect);
  EXPECT_EQ(anim->Tween_Objs[1].get(), own);
  EXPECT_EQ(anim->Tween_Objs[2].get(), deep);
  EXPECT_TRUE(anim->mb_FstTime);

  // Elements are collected once, at creation, so this one stays hidden when the page animates in.
  off->gameObject().SetActive(true);
  anim->Call_TweenIn();
  StepSeconds(0.5f + kSlack);
  EXPECT_EQ(Scale(deep), Vector3(1, 1, 0));
  EXPECT_EQ(Scale(off), Vector3(0.0f)) << "switched on after the page was created";
  // The list keeps its entry for a destroyed element, but the entry becomes empty, and playing out
  // has to pass over it to reach "Deep".
  world.Destroy(&own->gameObject());
  Step();
  anim->Call_TweenOut();  // an empty entry is skipped
  StepSeconds(0.1f + kSlack);
  EXPECT_EQ(Scale(deep), Vector3(0.0f));
}

TEST_F(EffectsTest, CoinLabelIsRewrittenOnlyWhenTheTotalChanges) {
  StaticVariables::mi_TotalCoins = 120;
  sc::GameObject* obj = Make("Coins");
  auto* text = obj->AddComponent<sc::Text>();
  auto* coins = obj->AddComponent<UpdateCoinCount>();
  coins->_CoinText = text;
  Step();
  EXPECT_EQ(text->text, "120");
  // A marker that a needless rewrite would replace with "120" during the three frames that follow.
  text->text = "untouched";
  Step(3);
  EXPECT_EQ(text->text, "untouched");
  StaticVariables::mi_TotalCoins = 170;
  Step();
  EXPECT_EQ(text->text, "170");
  EXPECT_EQ(coins->currentCoinVal, 170);
}

TEST_F(EffectsTest, PulseStartsOnlyAtUnitScale) {
  for (float scale : {1.0f, 0.5f}) {
    sc::GameObject* button = Make("Btn");
    // The scale is set while the button is off, so it is in place before the pulse script first
    // runs.
    button->SetActive(false);
    button->transform().SetLocalScale(Vector3(scale));
    button->AddComponent<ButtonHighLightScript>();
    button->SetActive(true);
    // The script waits 2 s before its tween starts, so neither button has one yet.
    StepSeconds(2.0f - kSlack);
    EXPECT_EQ(sc::Tween::Count(button), 0);
    StepSeconds(2 * kSlack);
    EXPECT_EQ(sc::Tween::Count(button), scale == 1.0f ? 1 : 0) << scale;
  }
}

TEST_F(EffectsTest, PulseIgnoringTimeScaleRunsOnAPausedScreen) {
  sc::GameObject* button = Make("Btn");
  button->SetActive(false);
  button->AddComponent<ButtonHighLightScript>()->IgnoreTimeScale = true;
  button->SetActive(true);
  sc::Time::timeScale = 0.0f;
  // Stepping still advances unscaled time, so the 2 s wait passes although the scaled clock stands
  // still.
  StepSeconds(2.1f);
  EXPECT_EQ(sc::Tween::Count(button), 1);
  StepSeconds(0.25f);
  EXPECT_NE(button->transform().localScale(), Vector3(1.0f));
  // The time scale is global and would stay at 0 for whatever runs next.
  sc::Time::timeScale = 1.0f;
}

TEST_F(EffectsTest, FadeCoversInHalfASecondAndClearsOverTheNext065) {
  sc::GameObject* fadeObj = Make("Fade");
  auto* fadeImage = fadeObj->AddComponent<sc::UiImage>();
  fadeImage->color = sc::Color(0, 0, 0, 0);
  auto* fade = Make("FadeInOut")->AddComponent<FadeInOut>();
  fade->FadeImage = fadeObj;
  EXPECT_EQ(FadeInOut::_instance.get(), fade);

  // The routine runs on the component that starts it.
  Make("Caller")->AddComponent<sc::Component>()->StartCoroutine(fade->Call_Fade(0.1f));
  // The cover is complete at 0.6 s, the delay of 0.1 s plus the fade of 0.5 s, and this stops just
  // short of it.
  StepSeconds(0.1f + 0.5f - kSlack);
  EXPECT_LT(fadeImage->color.a, 1.0f);
  StepSeconds(2 * kSlack);  // 0.65 s
  EXPECT_FLOAT_EQ(fadeImage->color.a, 1.0f);
  StepSeconds(0.1f);  // held until 0.75 s
  EXPECT_FLOAT_EQ(fadeImage->color.a, 1.0f);
  // Now at 1.15 s, just before the end of the clearing at 1.25 s, so some alpha must remain.
  StepSeconds(0.5f - 2 * kSlack);
  EXPECT_GT(fadeImage->color.a, 0.0f);
  StepSeconds(2 * kSlack);  // clear by 1.25 s
  EXPECT_FLOAT_EQ(fadeImage->color.a, 0.0f);
  // The fade changes alpha alone, and the colour stays black.
  EXPECT_EQ(fadeImage->color.r, 0.0f);
}

TEST_F(EffectsTest, DriftSpinAndCleanUp) {
  sc::GameObject* drift = Make("Drift");
  drift->transform().SetLocalPosition({30.0f, 0.0f, 0.0f});
  drift->AddComponent<EffectSlide>();
  sc::GameObject* spinner = Make("Spinner");
  spinner->AddComponent<RotateObject>()->RoteationSpeed = 45.0f;
  StepSeconds(2.5f);
  // Drifting from 0 to 75 in 2.5 s is 30 units a second; the spinner turns 45 degrees a second,
  // giving 112.5.
  EXPECT_NEAR(drift->transform().localPosition().y, 75.0f, 2.0f);
  EXPECT_EQ(drift->transform().localPosition().x, 30.0f);
  EXPECT_NEAR(spinner->transform().eulerAngles().y, 112.5f, 1.0f);
  StepSeconds(3.0f);
  // At 5.5 s an unbroken drift would have reached about 165, so a value below 30 proves the
  // restart.
  EXPECT_LT(drift->transform().localPosition().y, 30.0f) << "restarts from the bottom";

  sc::GameObject* victim = Make("Victim");
  sc::GameObject* cleaner = Make("Cleaner");
  // Kept off until its list is filled, because the deletion starts when it is switched on.
  cleaner->SetActive(false);
  cleaner->AddComponent<DestroyGameObject>()->DelObj.emplace_back(victim);
  sc::Ref<sc::GameObject> ref(victim);
  cleaner->SetActive(true);
  Step();
  // The reference does not own the victim and turns empty once it is destroyed.
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace game::test
