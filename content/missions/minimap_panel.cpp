/*
 * Each frame, after the ordinary updates, places one dot per minimap blip in range, reusing the
 * images in dots_ and hiding those left over.
 */
#include "content/missions/minimap_panel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/platform/minimap_marker.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"

namespace content {

void MiniMapPanel::LateUpdate() {
  sc::MiniMap* m = map.get();
  const std::vector<sc::MiniMap::Blip> blips = m ? m->Blips() : std::vector<sc::MiniMap::Blip>{};
  size_t used = 0;
  for (const sc::MiniMap::Blip& b : blips) {
    // Blip positions are fractions of the panel's radius: with a radius of 120, (0.5, 0) lands 60
    // units right of the centre, and a length of exactly 1 still shows.
    if (glm::length(b.position) > 1.0f) continue;  // outside the round panel
    // The pool grows only when a frame needs more dots than any before it.
    if (used == dots_.size()) {
      sc::UiImage* img = sc::UiFactory::CreateImage("Dot", &gameObject(),
                                                    sc::UiPlacement::At({0.5f, 0.5f}, {0, 0}, {dotSize, dotSize}),
                                                    sc::Color::White(), dot);
      img->raycastTarget = false;
      dots_.emplace_back(img);
    }
    sc::UiImage* img = dots_[used++].get();
    if (!img) continue;
    img->gameObject().SetActive(true);
    img->color = b.marker->color;
    img->rectTransform()->SetAnchoredPosition(radius * b.position);
  }
  for (size_t i = used; i < dots_.size(); ++i)
    if (sc::UiImage* img = dots_[i].get()) img->gameObject().SetActive(false);
  shown_ = static_cast<int>(used);
}

}  // namespace content
