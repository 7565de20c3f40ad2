#pragma once
// Links the game opens outside itself (the store page, a promoted game) and the short line that
// says so on screen when one cannot be opened (no browser, no store app): OpenLink tries the
// address through Platform::OpenURL and, when that fails, hands `failure` to the service bridge's
// ShowToastMsg, which shows it through the one LinkNotice for kSeconds. A new line replaces the
// one on show.
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace game {

class LinkNotice : public sc::Component {
 public:
  static inline sc::Ref<LinkNotice> instance;
  static constexpr float kSeconds = 2.5f;  // real time: the line also goes on a paused screen

  sc::Ref<sc::GameObject> panel;  // switched on while a line is shown
  sc::Ref<sc::Text> label;

  void Awake() override;
  void Show(const std::string& line);

 private:
  sc::Routine HideAfter(float seconds);
  uint64_t hide_ = 0;
};

inline constexpr const char* kStorePageFailure = "Could not open the store page";
inline constexpr const char* kGamePageFailure = "Could not open that game's page";

// Opens `url`; when it cannot be opened, says `failure` on screen. True when it opened.
bool OpenLink(std::string_view url, const std::string& failure);

}  // namespace game
