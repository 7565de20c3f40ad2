// Browser only: what the page (and the browser test) may ask the running game.
#include <emscripten.h>

#include "app/autoplay/widget_finder.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

extern "C" {

// The centre of the first widget called `name` that a touch would reach, in canvas pixels from
// the top left, written to xy[0], xy[1]; 0 when there is none (or no world runs).
EMSCRIPTEN_KEEPALIVE int sc_tappable_widget_centre(const char* name, float* xy) {
  sc::World* world = sc::World::currentOrNull();
  if (!world || !name || !xy) return 0;
  autoplay::WidgetFinder finder(*world);
  const sc::RectTransform* widget = finder.Tappable(name);
  if (!widget) return 0;
  const sc::Vector2 centre = widget->screenCentre();
  xy[0] = centre.x;
  xy[1] = static_cast<float>(sc::Screen::height) - centre.y;
  return 1;
}

}  // extern "C"
