#pragma once
// What every part of the bot shares: the world it plays in, its hands, the widget finder, the
// screenshot moment, its settings and its clock (real frame time, so a paused game does not stop
// the bot from pressing "Resume").
#include <ostream>
#include <string>

#include "app/autoplay/hands.h"
#include "app/autoplay/moment.h"
#include "app/autoplay/widget_finder.h"

namespace sc {
class World;
}

namespace autoplay {

struct BotSettings {
  float missionSeconds = 240.0f;  // game seconds from "Begin" before a mission counts as failed
  float dwellSeconds = 0.6f;      // how long a button must stand still before the bot presses it
  float stuckSeconds = 90.0f;     // seconds without progress before the bot gives up
  bool trace = false;             // log the bot's decisions
  // The armoury shops with earned coins as a campaign player does (campaign_armoury.h) instead of
  // taking the recommended rifle.
  bool buyBestAffordable = false;
};

// "Has this been possible for long enough": a key and the time it was first seen.
class Dwell {
 public:
  bool Ready(const std::string& key, double now, double wait) {
    if (key != key_) {
      key_ = key;
      since_ = now;
    }
    return now - since_ >= wait;
  }
  void Reset() { key_.clear(); }

 private:
  std::string key_;
  double since_ = 0.0;
};

struct BotContext {
  BotContext(sc::World& w, std::ostream& o, BotSettings s) : world(w), out(o), settings(s), hands(w), widgets(w) {}

  sc::World& world;
  std::ostream& out;
  BotSettings settings;
  Hands hands;
  WidgetFinder widgets;
  MomentWatch moments;
  Dwell dwell;
  double now = 0.0;           // real seconds the bot has run
  double lastProgress = 0.0;  // when the bot last pressed something or a scene changed

  // Presses a widget once it has stood still for the dwell time. True when it was tapped.
  bool TapWhenSteady(const std::string& name);
  bool TapWhenSteady(const std::string& key, const sc::RectTransform& widget);
};

}  // namespace autoplay
