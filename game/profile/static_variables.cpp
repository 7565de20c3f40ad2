/*
 * Defines the persistent profile keys with their defaults and the rules built on them: gun
 * ownership, gun choice, gun kind per level and level unlocking. A key holds only a name and a
 * default, so reads and assignments go straight to the store and the helpers keep no state of
 * their own. Helpers that take a mode pick the matching key or table, with Dino's as the fallback
 * for modes other than Deer and Wild.
 */
#include "game/profile/static_variables.h"

#include <algorithm>

#include "engine/store/profile_store.h"

namespace game {

using SV = StaticVariables;

// The strings name the stored values: after a rename the old value is no longer found and the
// default is returned instead.
SV::IntKey SV::_ifirsttime{"firsttime", 0};
SV::ModeKey SV::_iSelectedMode{"SelectedMode", HuntMode::Dino};
SV::IntKey SV::_iDifficultType{"DifficultType", 0};
SV::IntKey SV::_iFreeWorldDinoCount{"FreeWorldDinoCount", 5};
SV::IntKey SV::_iShow_Menu{"Show_Menu", 0};
SV::IntKey SV::iSoundStatus{SV::str_SoundStatus, 1};
SV::GunKindKey SV::mi_Guntype{SV::_sGunType, GunKind::Sniper};
SV::IntKey SV::mi_TotalCoins{SV::_sTotalCoins, 0};
SV::IntKey SV::mi_Selected_Sniper{SV::_sSelectedGun_Sniper, 1};
SV::IntKey SV::mi_Selected_Assault{SV::_sSelectedGun_Assault, 1};
SV::IntKey SV::mi_CurrentLevel{SV::_sSelectedLevel, 1};
SV::IntKey SV::mi_CurrentDeerLevel{"CurrentDeerLevel", 1};
SV::IntKey SV::mi_CurrentWildLevel{"CurrentWildLevel", 1};
SV::IntKey SV::mi_UnlockedLevels{SV::_sUnlockedLevels, 1};
SV::IntKey SV::mi_UnlockedDeerLevels{"UnlockedDeerLevels", 1};
SV::IntKey SV::mi_UnlockedWildLevels{"UnlockedWildLevels", 1};
SV::IntKey SV::mi_UnlockedLevels_Original{"UnlockedLevels_Original", 1};
SV::IntKey SV::mi_UnlockedDeerLevels_Original{"UnlockedDeerLevels_Original", 1};
SV::IntKey SV::mi_UnlockedWildLevels_Original{"UnlockedWildLevels_Original", 1};
// Owns gun 1 alone, which agrees with the default selected gun of 1.
SV::StringKey SV::strUnlockedSnipers{"strUnlockedSnipers", "100000000000000"};
SV::StringKey SV::strUnlockedSnipers_Original{"UnlockedSnipers_Original", "100000000000000"};
SV::StringKey SV::strUnlockedAssaults{"strUnlockedAssaults", "100000000000000"};
SV::StringKey SV::strUnlockedAssaults_Original{"UnlockedAssaults_Original", "100000000000000"};
SV::IntKey SV::_iSensitivityVal{"SensitivityVal", 5};
SV::IntKey SV::mi_LeftHanded{"LeftHanded", 0};
SV::IntKey SV::mi_XRayPalette{"XRayPalette", SV::kXRayStandard};

// Within a mode the sniper and assault tables split levels 1 to 30 with no gap or overlap. A level
// added to one must leave the other, since DecideGunType lets the assault table win.
const std::vector<int> SV::_iSniperLevels{1, 4, 5, 9, 11, 13, 16, 17, 21, 22, 24, 27, 29};
const std::vector<int> SV::_iAssaultLevels{2, 3, 6, 7, 8, 10, 12, 14, 15, 18, 19, 20, 23, 25, 26, 28, 30};
const std::vector<int> SV::_iSniperDeerLevels{1, 4, 5, 7, 8, 11, 13, 16, 17, 21, 22, 24, 27, 29};
const std::vector<int> SV::_iAssaultDeerLevels{2, 3, 6, 9, 10, 12, 14, 15, 18, 19, 20, 23, 25, 26, 28, 30};
const std::vector<int> SV::_iSniperWildLevels{1, 4, 5, 7, 8, 11, 13, 16, 17, 21, 22, 24, 27, 29};
const std::vector<int> SV::_iAssaultWildLevels{2, 3, 6, 9, 10, 12, 14, 15, 18, 19, 20, 23, 25, 26, 28, 30};

namespace {
bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

const std::vector<int>& SniperTable(HuntMode mode) {
  return mode == HuntMode::Deer   ? SV::_iSniperDeerLevels
         : mode == HuntMode::Wild ? SV::_iSniperWildLevels
                                  : SV::_iSniperLevels;
}
const std::vector<int>& AssaultTable(HuntMode mode) {
  return mode == HuntMode::Deer   ? SV::_iAssaultDeerLevels
         : mode == HuntMode::Wild ? SV::_iAssaultWildLevels
                                  : SV::_iAssaultLevels;
}
}  // namespace

bool SV::IsGunOwned(std::string_view ownership, int gun) {
  // Gun 0 wraps to a huge index here, but the gun >= 1 test runs before the index is used.
  size_t i = static_cast<size_t>(gun - 1);
  return gun >= 1 && i < ownership.size() && ownership[i] == '1';
}

std::string SV::WithGunOwned(std::string ownership, int gun) {
  if (gun < 1 || gun > kGunSlots) return ownership;
  // A short or damaged string is padded with "not owned" so it keeps its 15 slots.
  if (ownership.size() < static_cast<size_t>(kGunSlots)) ownership.resize(kGunSlots, '0');
  // Gun 3 sets index 2, so a string starting 100 then starts 101. Only the local copy changes; the
  // caller has to store the result.
  ownership[static_cast<size_t>(gun - 1)] = '1';
  return ownership;
}

int SV::SelectedGun(GunKind kind, int gunCount) {
  const int gun = (kind == GunKind::Sniper ? mi_Selected_Sniper : mi_Selected_Assault).get();
  // With a count of 0 this still answers 1, so callers must check the index against their list.
  return gun >= 1 && gun <= gunCount ? gun : 1;
}

const ProfileKey<int>& SV::CurrentLevelKey(HuntMode mode) {
  return mode == HuntMode::Deer ? mi_CurrentDeerLevel : mode == HuntMode::Wild ? mi_CurrentWildLevel : mi_CurrentLevel;
}

const ProfileKey<int>& SV::UnlockedLevelsKey(HuntMode mode) {
  return mode == HuntMode::Deer   ? mi_UnlockedDeerLevels
         : mode == HuntMode::Wild ? mi_UnlockedWildLevels
                                  : mi_UnlockedLevels;
}

const ProfileKey<int>& SV::UnlockedLevelsOriginalKey(HuntMode mode) {
  return mode == HuntMode::Deer   ? mi_UnlockedDeerLevels_Original
         : mode == HuntMode::Wild ? mi_UnlockedWildLevels_Original
                                  : mi_UnlockedLevels_Original;
}

void SV::DecideGunType(HuntMode mode, int level) {
  if (Contains(SniperTable(mode), level)) mi_Guntype = GunKind::Sniper;
  if (Contains(AssaultTable(mode), level)) mi_Guntype = GunKind::Assault;
}

bool SV::IsSniperLevel(HuntMode mode, int level) { return Contains(SniperTable(mode), level); }

bool SV::UnlockNextLevel() {
  const HuntMode mode = _iSelectedMode;
  const ProfileKey<int>& unlocked = UnlockedLevelsKey(mode);
  int count = unlocked;
  // With 5 unlocked, finishing level 5 raises the count to 6. Calling again finds level 5 below 6
  // and does nothing, as does replaying level 3, and at 30 the count stops.
  if (count < mi_TotalLevels && CurrentLevelKey(mode).get() == count) {
    unlocked = count + 1;
    const ProfileKey<int>& twin = UnlockedLevelsOriginalKey(mode);
    // Raised from its own value rather than copied, so a difference between the two counts is
    // kept.
    twin = twin + 1;
    return true;
  }
  return false;
}

// Stored text other than "false" counts as rated; a missing key does not.
bool SV::IsRated() { return sc::ProfileStore::Instance().GetString(kIsRatedKey, "false") != "false"; }
void SV::SetRated() { sc::ProfileStore::Instance().SetString(kIsRatedKey, "true"); }

// Touches only values held in memory; the stored profile stays as it is.
void SV::ResetProcessValues() {
  _sSceneToLoad = scenes::kMenu;
  mb_ShowLevelsel = false;
  mb_ShowModeSel = false;
}

}  // namespace game
