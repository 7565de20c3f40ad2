#pragma once
// Where the notification service keeps its channels and pending reminders between runs: one
// JSON text. The default keeps it under a key of the player's profile database, so a single file
// holds everything the game persists.
#include <string>
#include <string_view>

namespace sc {

class NotificationStorage {
 public:
  virtual ~NotificationStorage() = default;
  // The stored text; empty when nothing was stored.
  virtual std::string Read() = 0;
  virtual bool Write(std::string_view text) = 0;
};

// Stores the text under kKey of ProfileStore::Instance() (looked up at each call, so a profile
// reopened with ProfileStore::Open is used from then on).
class ProfileNotificationStorage : public NotificationStorage {
 public:
  static constexpr std::string_view kKey = "platform.notifications";
  std::string Read() override;
  bool Write(std::string_view text) override;
};

}  // namespace sc
