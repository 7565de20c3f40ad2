#pragma once
// Schedules the game's reminder notifications on the local notification service: each entry
// fires its Delay hours after scheduling, all on the channel "channel_id". Notifcations()
// replaces the whole set; it runs once when the component starts (place it in the start-up scene).
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace game {

struct Notification {
  std::string Message;
  int Delay = 0;  // hours from scheduling until it fires
};

class NotificationManager : public sc::Component {
  SC_DECLARE_METHODS;

 public:
  static constexpr const char* kChannelId = "channel_id";

  std::string _gameName;                     // the title of every reminder
  std::vector<Notification> _notifications;  // in order; entry i gets identifier i + 1

  void Start() override { Notifcations(); }

  // Deletes and re-registers the channel (dropping what was pending; a reminder already due is
  // shown first), then schedules every entry.
  void Notifcations();
  void SendNotification(const std::string& channel, int notificationID, const std::string& title,
                        const std::string& text, int time);
};

}  // namespace game
