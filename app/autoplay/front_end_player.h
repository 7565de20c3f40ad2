#pragma once
// Walks the front end to a mission the way a player does: through the start-up scene, the main
// menu ("Play"), the mode page (the card of the mode), the mode's level list (the level's
// "Play" button, scrolling the list when the card is out of view, backing out of another mode's
// list), and the armoury, where it picks the rifle it wants (on the sniper or the assault page,
// whichever the level calls for), buys it when it has the coins and presses "Hunt". Popups on the way (adverts, the promotion panel, the rate prompt) are closed.
#include <string>

#include "app/autoplay/autoplay_plan.h"
#include "engine/core/math.h"

namespace sc {
class GameObject;
class RectTransform;
}  // namespace sc

namespace autoplay {

struct BotContext;

// Closes whatever popup covers the screen; true when it pressed something this frame.
bool DismissPopups(BotContext& ctx);

class FrontEndPlayer {
 public:
  explicit FrontEndPlayer(BotContext& ctx) : ctx_(ctx) {}

  void Start(const Mission& mission);
  // One frame in the menu scene (other scenes: waits).
  void Tick();
  // The menu is showing a page or list the player can use.
  bool MenuShown() const;
  // What the bot is waiting for, for the "stuck" message.
  const std::string& doing() const { return doing_; }
  // Why the front end cannot be driven to the mission (the armoury shows no rifle of its own, or
  // its arrows do not move it); empty while it can.
  const std::string& cannotGoOn() const { return cannotGoOn_; }
  // The armoury showed its upgrade warning on the way to this mission.
  bool sawUpgradeWarning() const { return sawUpgradeWarning_; }

 private:
  void InArmoury();
  void InLevelList(sc::GameObject& panel, int shownMode);
  // Drags the level list so that the card at `screenX` comes toward the middle of the view.
  void Scroll(const sc::RectTransform& viewport, float screenX);
  // The rifle of the mission's kind the bot means to take: the recommended one when owned or
  // affordable, else the best one it owns.
  int WantedGun() const;

  BotContext& ctx_;
  Mission mission_;
  std::string doing_;
  std::string cannotGoOn_;
  int arrowPresses_ = 0;  // presses on the armoury's arrows this mission
  bool sawUpgradeWarning_ = false;
  double armouryShownAt_ = -1.0;  // when its page could first be used this mission
  int scrollFrame_ = -1;  // frame of a list drag under way, -1 when none
  sc::Vector2 scrollFrom_{0.0f}, scrollTo_{0.0f};
};

}  // namespace autoplay
