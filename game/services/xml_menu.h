#pragma once
// The promotion list loader of the start-up scene. Before its first frame it fetches the list
// (DeploymentSettings::promotionListUrl), writes the remote settings into AdManager, shows the
// promotion panel with one button per shown entry, fills the three mini-advert buttons, and goes
// on to the next scene when the panel is closed, five seconds after an entry that shows no panel,
// or at once when the list fails, does not parse or holds no entry.
//
// Everything in the list is remote content: its addresses are fetched only through NetSystem
// (https, or http to loopback) and opened only through Platform::OpenURL; no text of it names a
// file or a command.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/prefab.h"
#include "engine/core/routine.h"

namespace game {

class XMLMenu : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  // Scene values.
  sc::Prefab _promoButton;              // one promotion button (PromoApp and Button)
  sc::Ref<sc::GameObject> _parent;      // where promotion buttons are created
  sc::Ref<sc::GameObject> _menuadd;     // the full-screen promotion panel
  sc::Ref<sc::GameObject> _closemenuadbutton;  // shown five seconds after the panel opens

  static constexpr float kCloseDelaySeconds = 5.0f;
  static constexpr const char* kAppsXPath = "//apps/app";

  void Awake() override;
  void Start() override;

  // Bound to the close button: hides the panel and goes on to the next scene.
  void closemenuad();

  const std::string& link() const { return _link; }

 private:
  sc::Routine LoadList();
  sc::Routine ProcessXML(std::string text);
  sc::Routine CallClosebutton();
  void MoveOn();

  std::string _link;
};

}  // namespace game
