#pragma once
// Local reminder notifications: channels, scheduled notifications by id, pending ones kept in
// the profile database so they survive restarts. Each frame the service compares the clock
// (system clock, injectable) with the pending fire times; a due notification is shown once through
// the display (default: logged and kept in shown()), then dropped or, when repeating, moved to its
// next time after now. Notifications that fell due while the game was not running are shown on
// the first check after start.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/world_service.h"
#include "engine/platform/notification_storage.h"
#include "engine/platform/notification_types.h"

namespace sc {

class World;

class LocalNotificationService : public WorldService {
 public:
  using Clock = std::function<int64_t()>;  // seconds since the Unix epoch
  using Display = std::function<void(const ScheduledNotification&)>;

  static constexpr size_t kMaxPending = 64;
  static constexpr size_t kMaxChannels = 16;
  static constexpr size_t kMaxTitle = 200;
  static constexpr size_t kMaxText = 1000;

  // Reads the stored state from the profile (ProfileNotificationStorage).
  explicit LocalNotificationService(World& world);
  static LocalNotificationService& Current();

  // Replaces the storage and reloads from it.
  void SetStorage(std::unique_ptr<NotificationStorage> storage);
  void SetClock(Clock clock) { clock_ = std::move(clock); }
  void SetDisplay(Display display) { display_ = std::move(display); }
  int64_t Now() const;

  // Registers (or updates) a channel.
  bool RegisterChannel(const NotificationChannel& channel);
  // Deletes a channel and every notification pending on it; any notification already due (on
  // any channel) is shown first, as at a frame's check.
  void DeleteChannel(std::string_view id);
  const NotificationChannel* FindChannel(std::string_view id) const;
  const std::vector<NotificationChannel>& channels() const { return channels_; }

  // Schedules notification `id` on a registered channel, replacing any pending one with that id.
  // Title and text are cut to their limits. False when the channel is unknown or too many are
  // pending.
  bool ScheduleAt(std::string_view channelId, int id, std::string_view title, std::string_view text,
                  int64_t fireTime, int64_t repeatSeconds = 0);
  bool ScheduleIn(std::string_view channelId, int id, std::string_view title, std::string_view text,
                  int64_t secondsFromNow, int64_t repeatSeconds = 0);
  bool Cancel(int id);
  void CancelAll();
  // Pending notifications ordered by id.
  const std::vector<ScheduledNotification>& Pending() const { return pending_; }

  // Shows every due notification; returns how many were shown. Run each frame.
  int CheckDue();
  // Notifications shown during this run, oldest first (at most 64 are kept).
  const std::vector<ScheduledNotification>& shown() const { return shown_; }

  void AfterRoutines() override { CheckDue(); }

 private:
  void LoadState();
  void SaveState();
  void Show(const ScheduledNotification& n);

  std::unique_ptr<NotificationStorage> storage_;
  Clock clock_;
  Display display_;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> pending_;
  std::vector<ScheduledNotification> shown_;
};

}  // namespace sc
