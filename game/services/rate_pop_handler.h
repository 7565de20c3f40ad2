#pragma once
// The rate prompt: five stars; one to three end with a thank-you button, four or five lead to the
// store page (a store page that cannot be opened says so on screen). Either closing action marks
// the game rated ("IsRated" = "true"). Hidden at creation, shown by Open() (the result screen
// calls it after the configured level).
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/platform/signal.h"
#include "engine/ui/text.h"

namespace game {

class RatePopHandler : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  using RateSuccessCheck = std::function<void()>;

  static inline sc::Ref<RatePopHandler> instance;
  // Raised after either closing action.
  static inline sc::Signal<> RateSuccessCallBack;

  sc::Ref<sc::GameObject> PopUp;
  std::vector<sc::Ref<sc::GameObject>> FillStars;  // filled star images, first star first
  sc::Ref<sc::GameObject> RateBtn;
  sc::Ref<sc::GameObject> ThankYouBtn;
  sc::Ref<sc::Text> Desc;

  void Awake() override;

  void Open();
  // StarCount 1 to 5, bound on each star button.
  void StarClick(int StarCount);
  void ThankYouClick();
  void RateClick();
  void Close();

  static constexpr float kDropHeight = 1000.0f;
  static constexpr float kDropSeconds = 0.4f;
};

}  // namespace game
