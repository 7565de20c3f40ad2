#pragma once
// The first scene of the game: the persistent advert component (with the mini-advert panel and
// the rate prompt), the persistent sound manager, the reminder schedule, the graphics quality
// choice and the promotion list loader over a title splash. The loader goes on to scene 1
// ("0_Menu") once the list has failed, shown nothing, or been closed by the player.
#include <vector>

#include "engine/core/scene_manager.h"
#include "game/services/notification_manager.h"
#include "game/shared/scene_names.h"

namespace content {

// The reminders scheduled at every start, in order.
const std::vector<game::Notification>& ReminderMessages();

void BuildStartUpScene(sc::SceneBuild& build);

}  // namespace content
