#pragma once
// A headless world on an in-memory profile, with helpers that build the flow's scenes.
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/store/profile_store.h"
#include "game/flow/loading_page.h"
#include "game/flow/sound_manager.h"
#include "game/profile/static_variables.h"
#include "tests/support/headless_world.h"

namespace game::test {

class FlowTest : public sc::test::HeadlessWorldTest {
 protected:
  FlowTest() {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    StaticVariables::ResetProcessValues();
    sc::AudioListener::SetVolume(1.0f);
  }
  ~FlowTest() override {
    sc::ProfileStore::Close();
    sc::AudioListener::SetVolume(1.0f);
  }

  static sc::AudioClipPtr SineClip(const std::string& name) {
    std::vector<float> samples(64);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(0.2f * static_cast<float>(i));
    return sc::AudioClip::Create(name, std::move(samples));
  }

  // A sound manager with a looping menu track and a button click, in child order.
  Sound_Manager* BuildSoundManager() {
    sc::GameObject* root = Make("SoundManager");
    sc::GameObject* menu = Make("Sound_Menu", root);
    sc::GameObject* button = Make("Sound_Button", root);
    auto* menuSource = menu->AddComponent<sc::AudioSource>(SineClip("menu"));
    menuSource->SetLoop(true);
    auto* buttonSource = button->AddComponent<sc::AudioSource>(SineClip("click"));
    auto* manager = root->AddComponent<Sound_Manager>();
    manager->Sound_Menu = menuSource;
    manager->Sound_Button = buttonSource;
    return manager;
  }

  // The loading scene: a canvas-less page with a bar, a percentage, a caption and a tip.
  void RegisterLoadingScene(std::vector<std::string> facts = {"Aim for the heart.", "Mind the wind."}) {
    world.scenes().Register("LoadingScene", [this, facts](sc::SceneBuild&) {
      sc::GameObject* root = Make("LoadingPage");
      page_ = root->AddComponent<LoadingPage>();
      bar_ = Make("Bar", root)->AddComponent<sc::UiImage>();
      percent_ = Make("Percent", root)->AddComponent<sc::Text>();
      caption_ = Make("Caption", root)->AddComponent<sc::Text>();
      fact_ = Make("Fact", root)->AddComponent<sc::Text>();
      page_->SetProgressBarSlider(bar_.get());
      page_->txt_Loading1 = percent_;
      page_->txt_Loading = caption_;
      page_->Text_Fact = fact_;
      page_->mlist_Facts = facts;
    });
  }

  // A destination built in two stages, so an asynchronous load reports 0.45 and then 0.9.
  void RegisterTwoStageScene(const std::string& name) {
    world.scenes().Register(name, [this](sc::SceneBuild& build) {
      build.Stage([this] { Make("Terrain"); });
      build.Stage([this] { Make("Level_1"); });
    });
  }

  sc::Ref<LoadingPage> page_;
  sc::Ref<sc::UiImage> bar_;
  sc::Ref<sc::Text> percent_, caption_, fact_;
};

}  // namespace game::test
