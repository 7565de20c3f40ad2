#pragma once
// The levels of the three modes, read once from content/data. A file that fails to load
// is logged (with the loader's message) and contributes no levels.
#include <string_view>
#include <vector>

#include "content/missions/level_spec.h"

namespace content {

class LevelCatalogue {
 public:
  // The shipped files, loaded on first use.
  static const LevelCatalogue& Default();

  const std::vector<LevelSpec>& levels() const { return levels_; }
  // Null when the mode has no such level.
  const LevelSpec* Find(game::HuntMode mode, int level) const;
  // The levels launched into a scene, by mode then level.
  std::vector<const LevelSpec*> InScene(std::string_view scene) const;

  void Add(std::vector<LevelSpec> levels);

 private:
  std::vector<LevelSpec> levels_;
};

}  // namespace content
