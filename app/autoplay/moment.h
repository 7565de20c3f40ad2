#pragma once
// The moments of a game the bot can stop at for a screenshot, each just before the bot acts:
// the main menu before "Play", the armoury before "Hunt", the loading screen while it loads, the
// objective before "Begin", the scope view on a creature before a shot, the bullet camera in
// flight, and the result screen before leaving it.
#include <optional>
#include <string_view>

namespace autoplay {

enum class Moment { Menu, Armoury, Loading, Objective, Scope, Bullet, Result };

std::optional<Moment> ParseMoment(std::string_view name);
std::string_view MomentName(Moment m);
// "menu, armoury, ..." for messages.
std::string_view MomentNames();

// Which moment to stop at, and whether the bot has reached it.
class MomentWatch {
 public:
  void Want(std::optional<Moment> m) { wanted_ = m; }
  // The bot is about to act at moment `m`. True when this is the moment wanted: the bot holds
  // its action for this frame and the run captures the picture.
  bool Announce(Moment m) {
    if (!wanted_ || *wanted_ != m || reached_) return false;
    reached_ = true;
    return true;
  }
  bool reached() const { return reached_; }
  // Moment `m` is wanted and still to come.
  bool Wants(Moment m) const { return wanted_ == m && !reached_; }

 private:
  std::optional<Moment> wanted_;
  bool reached_ = false;
};

}  // namespace autoplay
