#pragma once
// A stand-in for a mission scene that is not built yet: a camera under the sky, a note naming the
// scene and the mission the profile selected, and a button back to the menu through the loading
// screen.
#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_manager.h"

namespace content {

// "Btn_Menu": back to the level list of the mode through "LoadingScene".
class MissionPlaceholderExit : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  void OnBtnClick(std::string _str);
};

sc::SceneBuilder MissionPlaceholderScene(std::string sceneName);

}  // namespace content
