#pragma once
// A page of the interface whose elements' effects play in or out with one call. The element
// list is taken once, when the page is created: elements added or switched on later are not
// animated.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/hud/tween_handler.h"

namespace game {

class PageAnimHandler : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  // The page's elements: its own object's and its switched-on descendants', depth first.
  std::vector<sc::Ref<TweenHandler>> Tween_Objs;
  bool mb_FstTime = false;  // set when the page is switched on; read by nothing

  void Awake() override;
  void OnEnable() override;

  void Call_TweenIn();
  void Call_TweenOut();
};

}  // namespace game
