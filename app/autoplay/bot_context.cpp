/*
 * Presses a widget only after its key has stayed the same for the dwell time, then restarts the
 * wait and records progress.
 */
#include "app/autoplay/bot_context.h"

#include "engine/ui/rect_transform.h"

namespace autoplay {

bool BotContext::TapWhenSteady(const std::string& name) {
  sc::RectTransform* widget = widgets.Tappable(name);
  if (!widget) return false;
  return TapWhenSteady(name, *widget);
}

bool BotContext::TapWhenSteady(const std::string& key, const sc::RectTransform& widget) {
  if (!dwell.Ready(key, now, settings.dwellSeconds)) return false;
  // A refused tap leaves the dwell running, so the next call can try again at once.
  if (!hands.Tap(widget)) return false;
  dwell.Reset();
  lastProgress = now;
  return true;
}

}  // namespace autoplay
