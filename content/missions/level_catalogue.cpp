/*
 * Gathers the levels of the campaign modes into one list and looks them up by mode and number or
 * by scene. Default() loads each mode's file and passes its levels to Add, which sorts the list.
 * InScene walks that list, so its result keeps the same order.
 */
#include "content/missions/level_catalogue.h"

#include <algorithm>

#include "content/missions/hunted_creature.h"
#include "content/missions/level_loader.h"
#include "engine/core/log.h"
#include "engine/platform/json_document.h"

namespace content {

const LevelCatalogue& LevelCatalogue::Default() {
  static const LevelCatalogue catalogue = [] {
    LevelCatalogue c;
    LevelLoadOptions options;
    options.knownSpecies = IsKnownSpecies;
    for (game::HuntMode mode : game::kCampaignModes) {
      LevelLoadResult r = LoadLevels(LevelContentPath(mode), options);
      if (!r.ok()) {
        sc::Log::Error("Levels: {}", sc::PrintableForLog(r.error, sc::kMaxDataErrorLength));
        continue;
      }
      c.Add(std::move(r.file.levels));
    }
    return c;
  }();
  return catalogue;
}

// Find and InScene return pointers into levels_, so a later Add can leave them dangling. The whole
// list is sorted again, so files may be added in any order.
void LevelCatalogue::Add(std::vector<LevelSpec> levels) {
  for (LevelSpec& l : levels) levels_.push_back(std::move(l));
  std::sort(levels_.begin(), levels_.end(),
            [](const LevelSpec& a, const LevelSpec& b) { return a.mode != b.mode ? a.mode < b.mode : a.level < b.level; });
}

const LevelSpec* LevelCatalogue::Find(game::HuntMode mode, int level) const {
  for (const LevelSpec& l : levels_)
    if (l.mode == mode && l.level == level) return &l;
  return nullptr;
}

std::vector<const LevelSpec*> LevelCatalogue::InScene(std::string_view scene) const {
  std::vector<const LevelSpec*> out;
  for (const LevelSpec& l : levels_)
    if (l.scene == scene) out.push_back(&l);
  return out;
}

}  // namespace content
