/*
 * Checks how NotificationManager turns a list of texts with delays in hours into scheduled local
 * notifications. A fixed clock makes the fire times exact. Entries are placed in the component
 * before its first frame, because scheduling runs from Start on the first Step, or from a direct
 * call to Notifcations. The results are read back from the shared service, as reminders still
 * pending and reminders already shown.
 */
#include "game/services/notification_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/local_notification_service.h"
#include "tests/game/services/services_fixture.h"

namespace game {
namespace {

constexpr int64_t kNow = 1'700'000'000;
constexpr int64_t kHour = 3600;

class NotificationManagerTest : public test::ServicesTest {
 protected:
  NotificationManagerTest() : service(world.Service<sc::LocalNotificationService>()) {
    service.SetClock([] { return kNow; });
  }

  NotificationManager* MakeManager(std::vector<Notification> entries) {
    auto* manager = Make("Notifications")->AddComponent<NotificationManager>();
    manager->_gameName = "Hunt";
    manager->_notifications = std::move(entries);
    return manager;
  }

  sc::LocalNotificationService& service;
};

TEST_F(NotificationManagerTest, StartSchedulesEveryEntryOnTheReminderChannel) {
  // Left over from an earlier run: dropped with the channel.
  sc::NotificationChannel old;
  old.id = "channel_id";
  service.RegisterChannel(old);
  service.ScheduleIn("channel_id", 7, "old", "old", 10 * kHour);

  // Ids follow the position in the list, counted from 1, and delays are in hours: entry 1 is due
  // at 1,700,000,000 + 24 * 3600 = 1,700,086,400.
  MakeManager({{"Come back", 24}, {"The dinosaurs miss you", 0}});
  Step();  // Start

  const sc::NotificationChannel* channel = service.FindChannel("channel_id");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->name, "Default Channel");
  EXPECT_EQ(channel->description, "Generic notifications");
  EXPECT_EQ(channel->importance, 4);
  EXPECT_FALSE(channel->canBypassDnd || channel->canShowBadge || channel->enableLights || channel->enableVibration);

  const auto& pending = service.Pending();
  ASSERT_EQ(pending.size(), 1u);  // the zero-delay reminder was due at once and has been shown
  EXPECT_EQ(pending[0].id, 1);
  EXPECT_EQ(pending[0].title, "Hunt");
  EXPECT_EQ(pending[0].text, "Come back");
  EXPECT_EQ(pending[0].fireTime, kNow + 24 * kHour);
  ASSERT_EQ(service.shown().size(), 1u);
  EXPECT_EQ(service.shown()[0].id, 2);
  EXPECT_EQ(service.shown()[0].fireTime, kNow);
}

TEST_F(NotificationManagerTest, ReminderAlreadyDueAtStartIsShownOnceNotDropped) {
  sc::NotificationChannel old;
  old.id = "channel_id";
  service.RegisterChannel(old);
  service.ScheduleAt("channel_id", 1, "Hunt", "Come back", kNow - 2 * kHour);  // fell due while closed

  MakeManager({{"Come back", 24}});
  // The overdue reminder shares id 1 with the new entry, yet must not be lost when the entry is
  // scheduled. Three frames, not one, would reveal a second showing.
  Step(3);
  ASSERT_EQ(service.shown().size(), 1u);
  EXPECT_EQ(service.shown()[0].fireTime, kNow - 2 * kHour);
  ASSERT_EQ(service.Pending().size(), 1u);
  EXPECT_EQ(service.Pending()[0].fireTime, kNow + 24 * kHour);
}

TEST_F(NotificationManagerTest, ReschedulingTwiceLeavesOnePerEntry) {
  NotificationManager* manager = MakeManager({{"one", 1}, {"two", 2}, {"three", 3}});
  // No Step has run, so Start has scheduled nothing. If the second call only added to the first,
  // six reminders would be pending.
  manager->Notifcations();
  manager->Notifcations();
  std::vector<int> ids;
  for (const auto& n : service.Pending()) ids.push_back(n.id);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));

  manager->_notifications.clear();
  manager->Notifcations();
  EXPECT_TRUE(service.Pending().empty());
  EXPECT_NE(service.FindChannel("channel_id"), nullptr);
}

}  // namespace
}  // namespace game
