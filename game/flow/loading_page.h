#pragma once
// The loading screen of "LoadingScene": silences the game, shows a random tip and a progress
// bar, and two seconds after it starts loads StaticVariables::_sSceneToLoad asynchronously.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace game {

class LoadingPage : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  sc::Ref<sc::Text> txt_Loading1;  // percentage
  sc::Ref<sc::Text> txt_Loading;   // animated caption
  sc::Ref<sc::Text> Text_Fact;     // the tip shown while loading
  std::vector<std::string> mlist_Facts;

  // The scene builder hands over the progress bar (a filled image).
  void SetProgressBarSlider(sc::UiImage* bar) { _ProgressBarSlider = bar; }
  sc::UiImage* progressBarSlider() const { return _ProgressBarSlider.get(); }

  void Awake() override;
  void Start() override;
  void Update() override;

  void RequestToLoadNextScene();
  sc::Routine ieRequestToLoadNextScene();
  // One caption step for a per-frame caller; Update does not call it.
  void SetLoadingText();

 private:
  std::shared_ptr<sc::AsyncOperation> _async;
  sc::Ref<sc::UiImage> _ProgressBarSlider;
  int length = 0;
  std::string _str = "Loading";
  float timer = 0.0f;
};

}  // namespace game
