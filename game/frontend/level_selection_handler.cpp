/*
 * Prepares the mission list of the selected mode each time it is switched on, then handles the
 * choice of a level. OnEnable's order matters: FillLists collects the item parts, Check_Locks
 * works on the collected lock images, and Set_ScrollOnPosition animates the collected items and
 * moves the content. Index k stands for level k + 1 in these lists and in the scene's button list.
 * The unlocked count is read again from the profile at each step that needs it.
 */
#include "game/frontend/level_selection_handler.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "game/frontend/menu_handler.h"
#include "game/frontend/menu_sounds.h"
#include "game/profile/static_variables.h"

namespace game {

SC_DEFINE_METHODS(LevelSelectionHandler, sc::Component, SC_METHOD(LevelSelectionHandler, Check_Locks),
                  SC_METHOD(LevelSelectionHandler, Set_ScrollOnPosition),
                  SC_METHOD(LevelSelectionHandler, Select_Level), SC_METHOD(LevelSelectionHandler, OnBtnClick));

namespace {

// Gives null both for an index past the last child and for a child without the component, so an
// incomplete item does not stop the list from being filled.
template <class T>
T* ChildComponent(sc::Transform& parent, size_t index) {
  const auto& children = parent.children();
  return index < children.size() ? children[index]->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

int LevelSelectionHandler::UnlockedLevelsOfMode(HuntMode mode) {
  if (mode == HuntMode::Dino) return StaticVariables::mi_UnlockedLevels;
  if (mode == HuntMode::Deer) return StaticVariables::mi_UnlockedDeerLevels;
  return StaticVariables::mi_UnlockedWildLevels;
}

// Each step covers four levels and the first matching limit decides: 9 fails n <= 8 and gives
// -2378, as do 10 to 12. From 29 on the offset stays at -6589.
float LevelSelectionHandler::ScrollOffsetFor(int n) {
  if (n < 5) return std::numeric_limits<float>::quiet_NaN();
  if (n <= 8) return -1450.0f;
  if (n <= 12) return -2378.0f;
  if (n <= 16) return -3316.0f;
  if (n <= 20) return -4245.0f;
  if (n <= 24) return -5179.0f;
  if (n <= 28) return -6100.0f;
  return -6589.0f;
}

void LevelSelectionHandler::OnEnable() {
  _instance = this;
  FillLists();
  Check_Locks();
  Set_ScrollOnPosition();
}

void LevelSelectionHandler::OnDisable() {
  if (_instance) _instance = nullptr;
}

void LevelSelectionHandler::FillLists() {
  // Rebuilt on every opening; appending again would double the lists each visit.
  mlist_Levels.clear();
  mlist_LevelNum.clear();
  mlist_Locks.clear();
  mlist_LvlImages.clear();
  if (!_content) return;
  int i = 0;
  for (sc::Transform* child : _content->transform().children()) {
    mlist_Levels.emplace_back(&child->gameObject());
    sc::Text* caption = ChildComponent<sc::Text>(*child, 1);
    // A null caption is appended too, as are null images below, which keeps the index of an item
    // the same in all four lists.
    mlist_LevelNum.emplace_back(caption);
    mlist_Locks.emplace_back(ChildComponent<sc::UiImage>(*child, 2));
    mlist_LvlImages.emplace_back(ChildComponent<sc::UiImage>(*child, 0));
    ++i;
    if (caption) caption->text = "MISSION " + std::to_string(i);
  }
}

void LevelSelectionHandler::Check_Locks() {
  _iUnlockedLevels = UnlockedLevelsOfMode(StaticVariables::_iSelectedMode);
  for (int i = 0; i < _iUnlockedLevels; ++i) {
    const size_t k = static_cast<size_t>(i);
    // The size tests allow an unlocked count larger than either list: with 40 unlocked and 30
    // locks, indices 30 to 39 are skipped.
    if (k < mlist_Locks.size() && mlist_Locks[k]) mlist_Locks[k]->SetEnabled(false);
    if (k < mlist_BtnSelect.size() && mlist_BtnSelect[k]) mlist_BtnSelect[k]->SetActive(true);
  }
}

void LevelSelectionHandler::Set_ScrollOnPosition() {
  _iUnlockedLevels = UnlockedLevelsOfMode(StaticVariables::_iSelectedMode);
  sc::Log::Debug("------------- Unlocked Levels:::: {}", _iUnlockedLevels);

  for (const sc::Ref<sc::GameObject>& item : mlist_Levels) {
    if (!item) continue;
    // Stopped by name, so only an earlier scale-in ends; the item then restarts from zero size.
    sc::Tween::Stop(item.get(), kScaleInTween);
    item->transform().SetLocalScale(sc::Vector3(0.0f));
    sc::Tween::ScaleTo(item.get(), sc::Vector3(1.0f),
                       {.time = kScaleInSeconds, .ease = sc::EaseType::Spring, .name = kScaleInTween});
  }
  for (const sc::Ref<sc::GameObject>& button : mlist_BtnSelect) {
    if (!button) continue;
    // The pulse started below has no name to stop it by, so every tween on the button is ended.
    sc::Tween::StopAll(button.get());
    // A stopped pulse stays where it was; back to rest so the next pulse has its full swing.
    button->transform().SetLocalScale(sc::Vector3(1.0f));
  }
  // With nothing unlocked this is -1 cast to a huge index, which the >= 1 test below keeps from
  // being used. With 7 unlocked, index 6 pulses.
  const size_t newest = static_cast<size_t>(_iUnlockedLevels - 1);
  if (_iUnlockedLevels >= 1 && newest < mlist_BtnSelect.size() && mlist_BtnSelect[newest]) {
    sc::Tween::ScaleTo(mlist_BtnSelect[newest].get(), sc::Vector3(kPulseScale),
                       {.time = kPulseSeconds, .ease = sc::EaseType::Spring, .loop = sc::LoopType::PingPong,
                        .axes = sc::kAxisXY});
  }

  const float x = ScrollOffsetFor(_iUnlockedLevels);
  // NaN has to be tested with isnan, since it compares unequal even to itself; without the test it
  // would end up in the content's position.
  if (_content && !std::isnan(x)) {
    sc::Transform& content = _content->transform();
    content.SetLocalPosition(sc::Vector3(x, content.localPosition().y, 0.0f));
  }
}

void LevelSelectionHandler::Select_Level(int _val) {
  menu_sounds::PlayClick();
  const HuntMode mode = StaticVariables::_iSelectedMode;
  _iUnlockedLevels = UnlockedLevelsOfMode(mode);
  // Levels count from 1: with 4 unlocked, 4 goes on, while 5 only plays the click and leaves the
  // current level and gun type unchanged.
  if (_val > _iUnlockedLevels) return;
  if (mode == HuntMode::Dino) {
    StaticVariables::mi_CurrentLevel = _val;
    StaticVariables::DecideGunType(mode, _val);
    sc::Log::Debug("<color=cyan>Dino Level :::: </color>{}", _val);
  } else if (mode == HuntMode::Deer) {
    StaticVariables::mi_CurrentDeerLevel = _val;
    StaticVariables::DecideGunType(mode, _val);
    sc::Log::Debug("<color=cyan>Deer Level :::: </color>{}", _val);
  } else if (mode == HuntMode::Wild) {
    StaticVariables::mi_CurrentWildLevel = _val;
    StaticVariables::DecideGunType(mode, _val);
    sc::Log::Debug("<color=cyan>Wild Level :::: </color>{}", _val);
  }
  if (MenuHandler* menu = MenuHandler::_instance.get()) menu->CallGotoUpgrade();
}

void LevelSelectionHandler::OnBtnClick(std::string /*_str*/) { menu_sounds::PlayClick(); }

}  // namespace game
