/*
 * Passes the notification text straight to and from the current profile store under one key, with
 * empty text as the read's fallback.
 */
#include "engine/platform/notification_storage.h"

#include "engine/store/profile_store.h"

namespace sc {

std::string ProfileNotificationStorage::Read() { return ProfileStore::Instance().GetString(kKey, ""); }

bool ProfileNotificationStorage::Write(std::string_view text) { return ProfileStore::Instance().SetString(kKey, text); }

}  // namespace sc
