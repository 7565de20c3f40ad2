#pragma once
// Keeps the open profile saving while the game runs. Every kRetrySeconds of real frame time it
// retries the profile writes the disk refused (ProfileStore::RetryPendingWrites), and it shows
// the store's one-time notice (progress cannot be saved, the profile is open in another game)
// as a banner across the bottom of the screen for kBannerSeconds. The banner survives scene loads
// and takes no touches. After a frame whose writes reached the file it asks the platform to keep
// them (PlatformFiles::PersistDataDir: the browser copies the data folder to IndexedDB). The app creates it for the whole run: world.Service<ProfileSaveMonitor>().
#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/world_service.h"

namespace sc {

class GameObject;
class World;

class ProfileSaveMonitor : public WorldService {
 public:
  static constexpr float kRetrySeconds = 5.0f;
  static constexpr float kBannerSeconds = 8.0f;
  static constexpr int kSortOrder = 30100;  // above the house advert (30000)

  explicit ProfileSaveMonitor(World& world) : world_(world) {}

  void AfterRoutines() override;

  // The banner's root object while it is shown (tests, screenshots).
  GameObject* banner() const { return banner_.get(); }

 private:
  void ShowBanner(std::string text);

  World& world_;
  float sinceRetry_ = 0.0f;
  float bannerLeft_ = 0.0f;
  const void* persistedStore_ = nullptr;  // the store persistedCommits_ counts for
  uint64_t persistedCommits_ = 0;
  Ref<GameObject> banner_;
};

}  // namespace sc
