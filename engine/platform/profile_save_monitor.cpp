/*
 * Runs once per AfterRoutines call: it expires the banner, retries refused writes, asks for new
 * commits to be persisted, then shows any waiting notice. The store is looked up afresh each time,
 * because it may be closed or replaced during the run. Times use the unscaled delta, so changing
 * the time scale does not affect them.
 */
#include "engine/platform/profile_save_monitor.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/platform_files.h"
#include "engine/store/profile_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"

namespace sc {
namespace {

const Color kBannerColor{0.10f, 0.05f, 0.03f, 0.88f};
const Color kTextColor{0.98f, 0.80f, 0.45f, 1.0f};

}  // namespace

void ProfileSaveMonitor::AfterRoutines() {
  const float dt = Time::unscaledDeltaTime;
  // Comes before the store check, so a banner still expires after the store has closed.
  if (banner_ && (bannerLeft_ -= dt) <= 0.0f) {
    world_.Destroy(banner_.get());
    banner_ = {};
  }
  ProfileStore* store = ProfileStore::InstanceIfOpen();
  if (!store) return;
  if ((sinceRetry_ += dt) >= kRetrySeconds) {
    sinceRetry_ = 0.0f;
    store->RetryPendingWrites();
  }
  // Commit counts belong to one store. Starting again from 0 means a new store that already has
  // commits is persisted at once.
  if (store != persistedStore_) {
    persistedStore_ = store;
    persistedCommits_ = 0;
  }
  // Compares for any difference, so several commits since the last call lead to a single request.
  if (const uint64_t commits = store->commitCount(); commits != persistedCommits_) {
    persistedCommits_ = commits;
    if (!store->IsInMemory()) PlatformFiles::PersistDataDir();
  }
  // Taking the notice after the retry lets one raised by that retry appear in the same frame.
  if (std::string notice = store->TakePlayerNotice(); !notice.empty()) ShowBanner(std::move(notice));
}

void ProfileSaveMonitor::ShowBanner(std::string text) {
  // Removes the earlier banner first, so a new notice replaces it with a full display time instead
  // of stacking on top.
  if (GameObject* old = banner_.get()) world_.Destroy(old);
  Canvas* canvas = UiFactory::CreateCanvas("ProfileNotice", kSortOrder);
  GameObject* root = &canvas->gameObject();
  world_.DontDestroyOnLoad(root);
  UiImage* strip = UiFactory::CreateImage("Banner", root, UiPlacement::At({0.5f, 0.0f}, {0, 90}, {1500, 110}), kBannerColor);
  strip->raycastTarget = false;
  Text* line = UiFactory::CreateText("Text", &strip->gameObject(), UiPlacement::Fill({30, 0}, {30, 0}), std::move(text), 34.0f);
  line->color = kTextColor;
  banner_ = root;
  bannerLeft_ = kBannerSeconds;
}

}  // namespace sc
