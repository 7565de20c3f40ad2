/*
 * Tests a service that watches the profile store for writes that could not be saved, tells the
 * player with a banner and retries until they land. A file system that can be made to report a
 * full disk provokes the failures; stepping frames gives the monitor time to notice, hide the
 * banner and retry. A profile held by another store is announced the same way.
 */
#include "engine/platform/profile_save_monitor.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/store/profile_store.h"
#include "engine/ui/text.h"
#include "tests/engine/store/full_disk_vfs.h"
#include "tests/engine/store/temp_dir.h"
#include "tests/support/headless_world.h"

namespace sc {
namespace {

class ProfileSaveMonitorTest : public test::HeadlessWorldTest {
 protected:
  // `world` belongs to the base class, so the service can be fetched while the members are set up.
  // The disk and the folder also exist before the store opens, and the destructor closes the store
  // before they go.
  ProfileSaveMonitorTest() : monitor(world.Service<ProfileSaveMonitor>()) { ProfileStore::Open(dir.File("profile.db")); }
  ~ProfileSaveMonitorTest() override { ProfileStore::Close(); }

  static ProfileStore& Store() { return ProfileStore::Instance(); }
  // Empty when there is no banner or it has no text, so a failed search prints cleanly.
  std::string BannerText() const {
    const Text* text = monitor.banner() ? monitor.banner()->GetComponentInChildren<Text>() : nullptr;
    return text ? text->text : std::string();
  }

  test::FullDiskVfs disk;
  LogCapture log;
  test::TempDir dir;
  ProfileSaveMonitor& monitor;
};

TEST_F(ProfileSaveMonitorTest, ARefusedWriteShowsOneBannerAndIsRetriedUntilItLands) {
  Step(10);
  EXPECT_EQ(monitor.banner(), nullptr);
  disk.SetFull(true);
  // The call reports failure, but the value is kept as an unsaved write for a later retry.
  EXPECT_FALSE(Store().SetInt("GunTypeA", 1));
  Step();
  ASSERT_NE(monitor.banner(), nullptr);
  EXPECT_NE(BannerText().find("cannot be saved"), std::string::npos) << BannerText();

  StepSeconds(ProfileSaveMonitor::kBannerSeconds + 0.1f);
  EXPECT_EQ(monitor.banner(), nullptr) << "the banner goes after a while";
  // A second failure after the banner has gone, followed by three retry periods, shows that
  // neither a new failure nor a failed retry brings it back.
  EXPECT_FALSE(Store().SetInt("TotalCoinsA", 10));
  StepSeconds(3 * ProfileSaveMonitor::kRetrySeconds);
  EXPECT_EQ(monitor.banner(), nullptr) << "and does not come back";
  EXPECT_TRUE(Store().HasUnsavedWrites()) << "still full";

  disk.SetFull(false);
  StepSeconds(ProfileSaveMonitor::kRetrySeconds);
  EXPECT_FALSE(Store().HasUnsavedWrites()) << "a retry landed the writes";
  // Reopening makes the values below come from the file and not from what the store held in
  // memory.
  ProfileStore::Open(dir.File("profile.db"));
  EXPECT_EQ(Store().GetInt("GunTypeA", 0), 1);
  EXPECT_EQ(Store().GetInt("TotalCoinsA", 0), 10);
}

TEST_F(ProfileSaveMonitorTest, AProfileInUseElsewhereIsAnnouncedOnScreen) {
  // This store keeps the file in use, so the shared store falls back to memory when it opens the
  // same path.
  ProfileStore other(dir.File("held.db"));
  ProfileStore::Open(dir.File("held.db"));
  ASSERT_TRUE(Store().IsInMemory());
  Step();
  EXPECT_NE(BannerText().find("open in another game"), std::string::npos) << BannerText();
  ProfileStore::Close();
  StepSeconds(ProfileSaveMonitor::kBannerSeconds + 0.1f);  // no profile open: nothing to do
  EXPECT_EQ(monitor.banner(), nullptr);
}

}  // namespace
}  // namespace sc
