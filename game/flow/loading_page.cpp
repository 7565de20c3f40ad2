/*
 * Mutes the game, waits, then starts a scene load in the background and shows its progress. Start
 * schedules RequestToLoadNextScene by name, and that runs the coroutine which fills _async. Until
 * _async is set, Update returns at once and the bar stays at 0.
 */
#include "game/flow/loading_page.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/flow/sound_manager.h"
#include "game/profile/static_variables.h"

namespace game {

namespace {
constexpr float kDelayBeforeLoad = 2.0f;
constexpr float kCaptionStep = 0.1f;
constexpr float kProgressBarOffset = 0.1f;
}  // namespace

SC_DEFINE_METHODS(LoadingPage, sc::Component, SC_METHOD(LoadingPage, RequestToLoadNextScene),
                  SC_METHOD(LoadingPage, ieRequestToLoadNextScene),
                  SC_METHOD(LoadingPage, SetLoadingText));

void LoadingPage::Awake() {
  sc::AudioListener::SetVolume(0.0f);
  if (Sound_Manager::_instance) Sound_Manager::_instance->Stop_AllSounds();
}

void LoadingPage::Start() {
  Invoke("RequestToLoadNextScene", kDelayBeforeLoad);
  if (_ProgressBarSlider) _ProgressBarSlider->fillAmount = 0.0f;
  if (txt_Loading1) txt_Loading1->text = "0 %";
  if (Text_Fact && !mlist_Facts.empty()) {
    const int pick = sc::Random::Range(0, static_cast<int>(mlist_Facts.size()));
    Text_Fact->text = mlist_Facts[static_cast<size_t>(pick)];
  }
}

void LoadingPage::Update() {
  if (!_async) return;
  // The offset puts the display ahead of the real progress: 0.5 shows as 60 %, and from 0.9 on the
  // clamp holds it at 100 %.
  const float fill = std::clamp(_async->progress() + kProgressBarOffset, 0.0f, 1.0f);
  if (_ProgressBarSlider) _ProgressBarSlider->fillAmount = fill;
  if (txt_Loading1) txt_Loading1->text = fmt::format("{} %", static_cast<int>(fill * 100.0f));
}

void LoadingPage::RequestToLoadNextScene() { StartCoroutine(ieRequestToLoadNextScene()); }

sc::Routine LoadingPage::ieRequestToLoadNextScene() {
  const std::string scene = StaticVariables::_sSceneToLoad;
  // With no scene name _async stays null, so Update never moves the bar.
  if (scene.empty()) co_return;
  sc::Log::Debug("------ Loading Scene :::: {}", scene);
  _async = world().scenes().LoadSceneAsync(scene);
  if (!_async) co_return;
  // The local copy shares ownership, so the operation outlives any change to _async; the captured
  // reference stays valid because op lives in the coroutine's frame while it is suspended.
  std::shared_ptr<sc::AsyncOperation> op = _async;
  co_await sc::WaitUntil([&op] { return op->isDone(); });  // by reference: see docs/architecture.md
}

void LoadingPage::SetLoadingText() {
  timer += sc::Time::deltaTime;
  if (timer < kCaptionStep) return;
  timer = 0.0f;
  // length counts the dots: three steps add one each, and the fourth goes back to the bare word.
  if (length < 3) {
    _str += ".";
    ++length;
  } else {
    _str = "Loading";
    length = 0;
  }
  if (txt_Loading) txt_Loading->text = _str;
}

}  // namespace game
