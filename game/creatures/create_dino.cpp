/*
 * Spawns one creature each time the spawner is enabled, picking the template by the current
 * difficulty and placing the copy at the spawner's pose as its child. The copy is then listed with
 * the running hunt, if there is one, and given its behaviour.
 */
#include "game/creatures/create_dino.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/mission/free_world_handler.h"
#include "game/profile/static_variables.h"

namespace game {

SC_DEFINE_METHODS(CreateDino, sc::Component);

void CreateDino::OnEnable() {
  _iDinoID = StaticVariables::_iDifficultType;
  // Forget the previous creature first, so a failed spawn never hands the old one out again.
  _gDino.reset();
  scr_Dino.reset();
  // The range is tested before the list is indexed, so a bad difficulty ends in the log.
  if (_iDinoID < 0 || _iDinoID >= static_cast<int>(_gDinoObj.size()) || !_gDinoObj[_iDinoID]) {
    sc::Log::Error("spawner '{}' has no creature template for difficulty {} ({} templates)", gameObject().name(),
                   _iDinoID, _gDinoObj.size());
    return;
  }
  sc::GameObject* copy =
      sc::Instantiate(_gDinoObj[_iDinoID], transform().position(), transform().rotation(), &transform());
  if (!copy) return;
  _gDino = copy;
  // Listing comes before the behaviour check, so a copy without a behaviour still counts among the
  // hunt's creatures, while `scr_Dino` stays null.
  if (FreeWorldHandler* hunt = FreeWorldHandler::_instance.get()) hunt->mlist_InsDinos.emplace_back(copy);

  DinoBehaviourHandler* dino = copy->GetComponent<DinoBehaviourHandler>();
  if (!dino) {
    sc::Log::Error("spawner '{}': template '{}' has no creature behaviour", gameObject().name(),
                   _gDinoObj[_iDinoID].name());
    return;
  }
  scr_Dino = dino;
  using B = DinoBehaviourHandler::e_DinoBihaviour;
  if (m_BehaviorType == e_BehaviorType::RunAway) {
    dino->m_DinoBehaviour = B::RunAway;
    dino->mt_TargetPos = _tTargetPos;
  } else {
    dino->m_DinoBehaviour = B::AttacktoPlayer;  // the template's own target stays
  }
  dino->mb_RespondinStart = _bRespondinStart;
}

}  // namespace game
