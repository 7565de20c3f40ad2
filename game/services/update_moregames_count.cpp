/*
 * Writes the bridge's more-games text into the label on each enable, looking the label up on this
 * object when unset.
 */
#include "game/services/update_moregames_count.h"

#include "engine/core/game_object.h"
#include "game/services/external_interface_handler.h"

namespace game {

void UpdateMoregamesCount::OnEnable() {
  if (!_CountText) _CountText = GetComponent<sc::Text>();
  if (_CountText) _CountText->text = ExternalInterfaceHandler::Instance()->getStringForPopUps(eBUTTON_CALL_STATE::MoreGames);
}

}  // namespace game
