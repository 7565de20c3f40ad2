/*
 * Turns the device's graphics memory into a quality level, then applies and logs it once at start.
 */
#include "game/flow/quality_settings_in_game.h"

#include "engine/core/log.h"
#include "engine/render/quality_settings.h"

namespace game {

int QualitySettingsInGame::QualityLevelFor(int graphicsMemoryMb) {
  // Both limits are exclusive: 1024 MB gives 3 and 512 MB gives 0.
  if (graphicsMemoryMb > 512) return graphicsMemoryMb > 1024 ? 5 : 3;
  return 0;
}

void QualitySettingsInGame::Start() {
  const int memory = sc::SystemInfo::graphicsMemorySize;
  const int level = QualityLevelFor(memory);
  sc::QualitySettings::SetQualityLevel(level, true);
  sc::Log::Debug("------ Graphics Memory :::: {} MB, Quality Level :::: {}", memory, level);
}

}  // namespace game
