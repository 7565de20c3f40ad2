/*
 * Keeps one shared list of markers, which the constructor appends to and the destructor erases
 * from, so its order is creation order.
 */
#include "engine/platform/minimap_marker.h"

#include <algorithm>

namespace sc {

namespace {
std::vector<MiniMapMarker*>& Markers() {
  static std::vector<MiniMapMarker*> markers;
  return markers;
}
}  // namespace

MiniMapMarker::MiniMapMarker() { Markers().push_back(this); }

MiniMapMarker::~MiniMapMarker() {
  auto& v = Markers();
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

// This is the live list, not a copy: creating or destroying a marker while looping over it
// invalidates the loop's iterators.
const std::vector<MiniMapMarker*>& MiniMapMarker::All() { return Markers(); }

}  // namespace sc
