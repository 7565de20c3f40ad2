/*
 * Rebuilds the reminders in one pass: the channel is deleted and registered again, then the
 * entries go one by one to SendNotification, which converts the delay and schedules them. The
 * channel has to be registered first, because the reminders refer to it by its identifier.
 */
#include "game/services/notification_manager.h"

#include <cstdint>

#include "engine/core/log.h"
#include "engine/platform/local_notification_service.h"

namespace game {

SC_DEFINE_METHODS(NotificationManager, sc::Component, SC_METHOD(NotificationManager, Notifcations));

namespace {

constexpr int64_t kSecondsPerHour = 3600;

sc::NotificationChannel ReminderChannel() {
  sc::NotificationChannel c;
  c.id = NotificationManager::kChannelId;
  c.name = "Default Channel";
  c.description = "Generic notifications";
  c.importance = 4;
  c.canBypassDnd = false;
  c.canShowBadge = false;
  c.enableLights = false;
  c.enableVibration = false;
  return c;
}

}  // namespace

void NotificationManager::Notifcations() {
  auto& service = sc::LocalNotificationService::Current();
  service.DeleteChannel(kChannelId);
  service.RegisterChannel(ReminderChannel());
  for (size_t i = 0; i < _notifications.size(); ++i) {
    SendNotification(kChannelId, static_cast<int>(i) + 1, _gameName, _notifications[i].Message,
                     _notifications[i].Delay);
  }
}

void NotificationManager::SendNotification(const std::string& channel, int notificationID, const std::string& title,
                                           const std::string& text, int time) {
  auto& service = sc::LocalNotificationService::Current();
  // The delay is widened to 64 bits before the multiplication: 600,000 hours make 2,160,000,000
  // seconds, more than a 32-bit int holds. A reminder that is refused is logged, and the caller's
  // loop goes on with the next.
  if (!service.ScheduleIn(channel, notificationID, title, text, static_cast<int64_t>(time) * kSecondsPerHour)) {
    sc::Log::Warning("NotificationManager: reminder {} was not scheduled", notificationID);
  }
}

}  // namespace game
