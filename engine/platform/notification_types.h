#pragma once
// Plain values of the local notification service.
#include <cstdint>
#include <string>

namespace sc {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // 0 none .. 4 high
  bool canBypassDnd = false;
  bool canShowBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
};

struct ScheduledNotification {
  int id = 0;  // one pending notification per id; scheduling an id again replaces it
  std::string channelId;
  std::string title;
  std::string text;
  int64_t fireTime = 0;        // seconds since the Unix epoch
  int64_t repeatSeconds = 0;   // 0: once
};

}  // namespace sc
