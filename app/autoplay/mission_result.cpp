/*
 * Formats a mission's outcome as one line of key=value fields, in one of two layouts chosen by the
 * kind of mission.
 */
#include "app/autoplay/mission_result.h"

#include <fmt/format.h>

namespace autoplay {

std::string ResultLine(const MissionResult& r) {
  // The fields from outcome onward appear in both formats, so a change to one must be repeated in
  // the other.
  if (r.mission.freeHunt())
    return fmt::format("result mode={} count={} difficulty={} outcome={} coins={} kills={} head={} brain={} heart={} "
                       "lung={} sim_seconds={:.1f}",
                       r.mission.mode, r.mission.count, r.mission.difficulty, r.complete ? "complete" : "failed",
                       r.coins, r.kills, r.head, r.brain, r.heart, r.lung, r.simSeconds);
  return fmt::format("result mode={} level={} outcome={} coins={} kills={} head={} brain={} heart={} lung={} sim_seconds={:.1f}",
                     r.mission.mode, r.mission.level, r.complete ? "complete" : "failed", r.coins, r.kills, r.head,
                     r.brain, r.heart, r.lung, r.simSeconds);
}

}  // namespace autoplay
