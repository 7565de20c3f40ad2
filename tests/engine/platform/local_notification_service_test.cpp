/*
 * Checks that a notification service keeps its channels and pending notifications in the profile,
 * fires them by a clock the tests control, and drops a channel's notifications along with the
 * channel. The fixture holds the open profile, the current world and the time `now`; a test starts
 * a world, schedules through its service, then moves `now` and steps frames to make things fall
 * due. Starting a second world over the same profile stands for a restart. The profile has to be
 * open before a world starts.
 */
#include "engine/platform/local_notification_service.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/store/profile_store.h"
#include "tests/engine/store/temp_dir.h"
#include "tests/support/headless_world.h"

namespace sc {
namespace {

constexpr int64_t kStart = 1'700'000'000;
constexpr int64_t kHour = 3600;

NotificationChannel ReminderChannel() {
  NotificationChannel c;
  c.id = "channel_id";
  c.name = "Default Channel";
  c.description = "Generic notifications";
  c.importance = 4;
  return c;
}

class NotificationTest : public ::testing::Test {
 protected:
  NotificationTest() { ProfileStore::Open(dir.File("profile.db")); }
  // The world goes first, so the service is gone before the profile it reads is closed.
  ~NotificationTest() override {
    world.reset();
    ProfileStore::Close();
  }

  // A fresh world (as after a restart) whose service reads the profile and uses the test clock.
  LocalNotificationService& StartWorld() {
    world.reset();
    world = std::make_unique<World>();
    auto& service = world->Service<LocalNotificationService>();
    // The lambda reads `now` afresh on every call, so a test moves time just by changing the
    // member, with no need to set the clock again.
    service.SetClock([this] { return now; });
    return service;
  }

  // What the game's reminder scheduler does: replace the channel, then send each reminder.
  static void ScheduleReminders(LocalNotificationService& s, const std::vector<int>& delayHours) {
    s.DeleteChannel("channel_id");
    s.RegisterChannel(ReminderChannel());
    // Ids follow the position in the list, starting at 1: {24, 48, 0} gives ids 1, 2 and 3, due
    // 86400, 172800 and 0 seconds from now.
    for (size_t i = 0; i < delayHours.size(); ++i) {
      s.ScheduleIn("channel_id", static_cast<int>(i) + 1, "Scope & Claw", "Reminder " + std::to_string(i + 1),
                   delayHours[i] * kHour);
    }
  }

  static std::vector<int> Ids(const LocalNotificationService& s) {
    std::vector<int> ids;
    for (const auto& n : s.Pending()) ids.push_back(n.id);
    return ids;
  }

  test::TempDir dir;
  std::unique_ptr<World> world;
  int64_t now = kStart;
};

TEST_F(NotificationTest, ReschedulingLeavesOnePerEntry) {
  auto& s = StartWorld();
  ScheduleReminders(s, {24, 48, 0});
  ScheduleReminders(s, {24, 48, 0});
  EXPECT_EQ(Ids(s), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(s.Pending()[0].fireTime, kStart + 24 * kHour);
  // A delay of zero is due at once but still pending here, since no frame has run to fire it.
  EXPECT_EQ(s.Pending()[2].fireTime, kStart);

  // With nothing to send, deleting the channel is what clears the three earlier reminders. The
  // channel itself is back because it is registered again straight after.
  ScheduleReminders(s, {});
  EXPECT_TRUE(s.Pending().empty());
  ASSERT_NE(s.FindChannel("channel_id"), nullptr);
  EXPECT_EQ(s.FindChannel("channel_id")->importance, 4);

  EXPECT_FALSE(s.ScheduleIn("unknown", 9, "t", "x", 10));
  s.ScheduleIn("channel_id", 5, "t", "x", 10);
  // The first cancel removes id 5, so the second finds nothing and reports false.
  EXPECT_TRUE(s.Cancel(5));
  EXPECT_FALSE(s.Cancel(5));
}

TEST_F(NotificationTest, PendingRemindersSurviveARestart) {
  {
    auto& s = StartWorld();
    ScheduleReminders(s, {24, 72});
  }
  // Closing and reopening the store means the next world can get the reminders only from the file.
  world.reset();
  ProfileStore::Close();
  ProfileStore::Open(dir.File("profile.db"));

  auto& s = StartWorld();
  ASSERT_EQ(Ids(s), (std::vector<int>{1, 2}));
  EXPECT_EQ(s.Pending()[1].title, "Scope & Claw");
  EXPECT_EQ(s.Pending()[1].text, "Reminder 2");
  EXPECT_EQ(s.Pending()[1].fireTime, kStart + 72 * kHour);
  ASSERT_NE(s.FindChannel("channel_id"), nullptr);
  EXPECT_EQ(s.FindChannel("channel_id")->name, "Default Channel");
}

TEST_F(NotificationTest, DueNotificationFiresOnceAndRepeatsMoveOn) {
  auto& s = StartWorld();
  std::vector<int> displayed;
  s.SetDisplay([&](const ScheduledNotification& n) { displayed.push_back(n.id); });
  s.RegisterChannel(ReminderChannel());
  s.ScheduleIn("channel_id", 1, "Scope & Claw", "Come back", 10);
  s.ScheduleIn("channel_id", 2, "Scope & Claw", "Daily", 10, 24 * kHour);

  // Stepping frames does not move `now`, so nothing is due yet: due times follow the service's
  // clock, not frame time.
  world->StepFrames(5, test::kFrame);
  EXPECT_TRUE(displayed.empty());
  now += 10;
  world->StepFrames(5, test::kFrame);
  EXPECT_EQ(displayed, (std::vector<int>{1, 2}));
  // The one-shot is gone after firing; the repeating one stays under the same id, due one period
  // after its first due time.
  ASSERT_EQ(Ids(s), std::vector<int>{2});
  EXPECT_EQ(s.Pending()[0].fireTime, kStart + 10 + 24 * kHour);

  // This puts `now` exactly three periods after the first firing, at kStart + 10 + 259200, so the
  // strict comparison below also rules out a next time equal to now.
  now += 3 * 24 * kHour;  // several periods missed: shown once, next time after now
  world->StepFrames(5, test::kFrame);
  EXPECT_EQ(displayed, (std::vector<int>{1, 2, 2}));
  EXPECT_GT(s.Pending()[0].fireTime, now);
  EXPECT_EQ(s.shown().size(), 3u);
}

TEST_F(NotificationTest, ReminderDueAtStartIsShownOnceBeforeTheSchedulerReplacesIt) {
  ScheduleReminders(StartWorld(), {2, 24});
  now += 3 * kHour;  // the game was closed when the first reminder fell due

  auto& s = StartWorld();
  std::vector<int> displayed;
  s.SetDisplay([&](const ScheduledNotification& n) { displayed.push_back(n.id); });
  // Reminder 1 was due an hour ago and must be shown before its channel is deleted, or it would be
  // lost. Reminder 2 still had 21 hours to run, so it is replaced without being shown.
  ScheduleReminders(s, {2, 24});  // at start, before the first frame's check
  EXPECT_EQ(displayed, std::vector<int>{1});
  EXPECT_EQ(Ids(s), (std::vector<int>{1, 2}));
  EXPECT_EQ(s.Pending()[0].fireTime, now + 2 * kHour) << "rescheduled from now";
  world->StepFrames(5, test::kFrame);
  EXPECT_EQ(displayed, std::vector<int>{1}) << "shown once";
}

TEST_F(NotificationTest, UnreadableStoredStateStartsEmpty) {
  // Stored before the world starts, so the service meets the broken text when it loads its state.
  ProfileStore::Instance().SetString(ProfileNotificationStorage::kKey, "{not json");
  auto& s = StartWorld();
  EXPECT_TRUE(s.Pending().empty());
  EXPECT_TRUE(s.channels().empty());
}

}  // namespace
}  // namespace sc
