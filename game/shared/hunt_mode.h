#pragma once
// The four hunt modes. The profile stores a mode as its integer ("SelectedMode"); the three
// campaign modes have 30 levels each and index every per-mode list (Dino at 0).
#include <array>

namespace game {

enum class HuntMode : int { Dino = 0, Deer = 1, Wild = 2, FreeWorld = 3 };

inline constexpr std::array<HuntMode, 3> kCampaignModes = {HuntMode::Dino, HuntMode::Deer, HuntMode::Wild};
inline constexpr int kCampaignModeCount = static_cast<int>(kCampaignModes.size());

// Dino, Deer or Wild: a mode with a level list.
constexpr bool IsCampaignMode(HuntMode mode) {
  return mode == HuntMode::Dino || mode == HuntMode::Deer || mode == HuntMode::Wild;
}
// The index of a campaign mode in per-mode lists (Dino 0, Deer 1, Wild 2).
constexpr int ModeIndex(HuntMode mode) { return static_cast<int>(mode); }
constexpr HuntMode HuntModeOf(int stored) { return static_cast<HuntMode>(stored); }

constexpr const char* HuntModeName(HuntMode mode) {
  switch (mode) {
    case HuntMode::Dino: return "Dino";
    case HuntMode::Deer: return "Deer";
    case HuntMode::Wild: return "Wild";
    case HuntMode::FreeWorld: return "FreeWorld";
  }
  return "Mode";
}

}  // namespace game
