#pragma once
// Reads a mode's level file (content/data/levels_dino.json, levels_deer.json, levels_wild.json).
// A bad file is rejected as a whole with one message naming the file, the level and the field;
// nothing throws out of here.
#include <functional>
#include <string>
#include <string_view>

#include "content/missions/level_spec.h"

namespace content {

struct LevelLoadOptions {
  // Accepts a species name; empty accepts any name.
  std::function<bool(std::string_view)> knownSpecies;
};

struct LevelLoadResult {
  std::string error;  // empty when the file was read
  LevelFile file;

  bool ok() const { return error.empty(); }
};

// Reads a level file from the content ("data/levels_deer.json").
LevelLoadResult LoadLevels(std::string_view contentPath, const LevelLoadOptions& options = {});
// The same for text already read; `fileName` only names the file in the message.
LevelLoadResult ParseLevels(std::string_view text, std::string_view fileName, const LevelLoadOptions& options = {});

// The file of a campaign mode under content/data: "levels_dino.json"...; empty for another mode.
std::string_view LevelFileName(game::HuntMode mode);
// Its content path: "data/levels_dino.json"...
std::string LevelContentPath(game::HuntMode mode);

}  // namespace content
