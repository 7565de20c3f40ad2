#pragma once
// Graphics quality presets and what the device reports about its graphics hardware.
#include <string>
#include <vector>

namespace sc {

class QualitySettings {
 public:
  // Presets from cheapest (0) to best: "Fastest", "Fast", "Simple", "Good", "Beautiful", "Fantastic".
  static const std::vector<std::string>& names();
  static int GetQualityLevel() { return level_; }
  // Clamped to the presets.
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
  // Share of each particle system's emission kept at this level (cheap levels thin out effects).
  static float particleBudget();

 private:
  static inline int level_ = 5;
};

struct SystemInfo {
  // What a device whose driver reports no graphics memory (and every headless run) is taken to
  // have: a modest figure, so an unknown device gets a middle quality level rather than the best.
  static constexpr int kDefaultGraphicsMemoryMb = 1024;
  // Megabytes of graphics memory: the GL driver's figure once a window's context reports one
  // (RenderSystem::InitializeGraphics), else the default; tests set their own.
  static inline int graphicsMemorySize = kDefaultGraphicsMemoryMb;
  static inline std::string graphicsDeviceName = "none";
  static inline std::string graphicsDeviceVersion;
};

}  // namespace sc
