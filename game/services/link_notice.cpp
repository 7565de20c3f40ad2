/*
 * Shows a short line on screen for a limited time and opens links, where a failed link goes
 * through the service handler's ShowToastMsg and comes back to Show on the LinkNotice that woke
 * last.
 */
#include "game/services/link_notice.h"

#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "game/services/external_interface_handler.h"

namespace game {

void LinkNotice::Awake() {
  instance = this;
  SetActive(panel, false);
}

void LinkNotice::Show(const std::string& line) {
  if (label) label->text = line;
  SetActive(panel, true);
  // Left running, the earlier timer would hide the new line too soon: one shown 2 seconds after
  // another would vanish after 0.5 seconds.
  if (hide_ && world().routines().IsRunning(hide_)) StopCoroutine(hide_);
  hide_ = StartCoroutine(HideAfter(kSeconds));
}

sc::Routine LinkNotice::HideAfter(float seconds) {
  co_await sc::WaitRealtime(seconds);
  SetActive(panel, false);
}

bool OpenLink(std::string_view url, const std::string& failure) {
  if (sc::Platform::OpenURL(url)) return true;
  ExternalInterfaceHandler::Instance()->ShowToastMsg(failure);
  return false;
}

}  // namespace game
