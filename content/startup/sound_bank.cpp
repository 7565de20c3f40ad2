/*
 * Builds the sound manager object with one child audio source per row of a slot table. A second
 * table ties field names to members of Sound_Manager, and the builder uses it to put each source
 * into the right field. The two tables are joined by name, not by position, so a field's spelling
 * must be the same in both.
 */
#include "content/startup/sound_bank.h"

#include <string_view>

#include "content/audio/sound_library.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/flow/sound_manager.h"

namespace content {

namespace {

// C++ cannot look up a member by its name at run time, so this table pairs each name with a
// pointer to the member. A new audio field needs a row here and another in SoundManagerSlots.
constexpr SoundManagerFieldRef kFields[] = {
    {"Sound_Menu", &game::Sound_Manager::Sound_Menu},
    {"Sound_PlayBG", &game::Sound_Manager::Sound_PlayBG},
    {"Sound_LeveFail", &game::Sound_Manager::Sound_LeveFail},
    {"Sound_Levelcomplete", &game::Sound_Manager::Sound_Levelcomplete},
    {"Sound_LevelcompleteAnim", &game::Sound_Manager::Sound_LevelcompleteAnim},
    {"Sound_ForestTheme", &game::Sound_Manager::Sound_ForestTheme},
    {"Sound_DesertTheme", &game::Sound_Manager::Sound_DesertTheme},
    {"Sound_Snow", &game::Sound_Manager::Sound_Snow},
    {"Sound_BulletMove", &game::Sound_Manager::Sound_BulletMove},
    {"Sound_Button", &game::Sound_Manager::Sound_Button},
    {"Sound_GunUnlocked", &game::Sound_Manager::Sound_GunUnlocked},
    {"Sound_BloodSplit", &game::Sound_Manager::Sound_BloodSplit},
    {"Sound_DinoAttack", &game::Sound_Manager::Sound_DinoAttack},
    {"Sound_DinoDie", &game::Sound_Manager::Sound_DinoDie},
};

// Returns a null member pointer for an unknown name, which BuildSoundManager tests for before it
// assigns.
SoundManagerSource FieldNamed(std::string_view name) {
  for (const SoundManagerFieldRef& f : kFields)
    if (name == f.name) return f.field;
  return nullptr;
}

}  // namespace

std::span<const SoundManagerFieldRef> SoundManagerFields() { return kFields; }

const std::vector<SoundSlot>& SoundManagerSlots() {
  // Sound_Menu and Sound_PlayBG use the same sound at volumes 0.6 and 0.25. As each slot has its
  // own source, the two can be started and stopped separately.
  static const std::vector<SoundSlot> slots = {
      {"Sound_Menu", "menu_theme", true, 0.6f},
      // The mission bed under each landscape's ambience: the calm theme, quietly.
      {"Sound_PlayBG", "menu_theme", true, 0.25f},
      {"Sound_LeveFail", "failed", false, 0.9f},
      {"Sound_Levelcomplete", "complete", false, 0.9f},
      {"Sound_LevelcompleteAnim", "coin", false, 0.8f},
      {"Sound_ForestTheme", "ambience_forest", true, 0.6f},
      {"Sound_DesertTheme", "ambience_desert", true, 0.6f},
      {"Sound_Snow", "ambience_snow", true, 0.6f},
      {"Sound_BulletMove", "bullet_whoosh", false, 1.0f},
      {"Sound_Button", "ui_click", false, 0.8f},
      {"Sound_GunUnlocked", "unlock", false, 1.0f},
      {"Sound_BloodSplit", "blood_splat", false, 1.0f},
      {"Sound_DinoAttack", "dino_attack", false, 0.9f},
      {"Sound_DinoDie", "dino_die", false, 1.0f},
  };
  return slots;
}

game::Sound_Manager* BuildSoundManager() {
  sc::GameObject* root = sc::GameObject::Create("SoundManager");
  // Sources are collected with their fields first, because a member pointer can be applied only
  // once there is a manager object.
  std::vector<std::pair<SoundManagerSource, sc::AudioSource*>> sources;
  for (const SoundSlot& slot : SoundManagerSlots()) {
    // The slot's field name also becomes the name of the child object.
    sc::GameObject* child = sc::GameObject::Create(slot.field, root);
    auto* source = child->AddComponent<sc::AudioSource>(Sound(slot.sound));
    source->SetLoop(slot.loop);
    source->SetVolume(slot.volume);
    sources.emplace_back(FieldNamed(slot.field), source);
  }
  auto* manager = root->AddComponent<game::Sound_Manager>();
  // A slot whose name had no match still has its child and source, but no field of the manager
  // refers to it.
  for (auto& [field, source] : sources)
    if (field) manager->*field = source;
  return manager;
}

}  // namespace content
