#pragma once
// The player profile: every persistent key with its default, and the process-wide values that
// live across scene loads until the game restarts.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/profile/profile_key.h"
#include "game/shared/gun_kind.h"
#include "game/shared/hunt_mode.h"
#include "game/shared/scene_names.h"

namespace game {

class StaticVariables {
 public:
  using IntKey = const ProfileKey<int>;
  using StringKey = const ProfileKey<std::string>;
  using ModeKey = const ProfileKey<HuntMode>;
  using GunKindKey = const ProfileKey<GunKind>;

  // Key names held in fields and used by the accessors below.
  static constexpr const char* _sGunType = "GunTypeA";
  static constexpr const char* _sTotalCoins = "TotalCoinsA";
  static constexpr const char* _sSelectedGun_Sniper = "SelectedGun_SniperA";
  static constexpr const char* _sSelectedGun_Assault = "SelectedGun_AssaultA";
  static constexpr const char* _sSelectedLevel = "SelectedLevelA";
  static constexpr const char* _sUnlockedLevels = "UnlockedLevelsA";
  static constexpr const char* str_SoundStatus = "SC_Sound";

  // Persistent keys.
  static IntKey _ifirsttime;
  static ModeKey _iSelectedMode;
  static IntKey _iDifficultType;
  static IntKey _iFreeWorldDinoCount;
  static IntKey _iShow_Menu;
  static IntKey iSoundStatus;
  static GunKindKey mi_Guntype;
  static IntKey mi_TotalCoins;
  static IntKey mi_Selected_Sniper;
  static IntKey mi_Selected_Assault;
  static IntKey mi_CurrentLevel;
  static IntKey mi_CurrentDeerLevel;
  static IntKey mi_CurrentWildLevel;
  static IntKey mi_UnlockedLevels;
  static IntKey mi_UnlockedDeerLevels;
  static IntKey mi_UnlockedWildLevels;
  static IntKey mi_UnlockedLevels_Original;
  static IntKey mi_UnlockedDeerLevels_Original;
  static IntKey mi_UnlockedWildLevels_Original;
  static StringKey strUnlockedSnipers;
  static StringKey strUnlockedSnipers_Original;
  static StringKey strUnlockedAssaults;
  static StringKey strUnlockedAssaults_Original;
  static IntKey _iSensitivityVal;
  // Accessibility: the mission HUD's thumb controls on the left (1) and the x-ray palette
  // (0 standard, 1 high contrast, safe for red-green colour blindness). Both off by default.
  static IntKey mi_LeftHanded;
  static IntKey mi_XRayPalette;
  static constexpr int kXRayStandard = 0;
  static constexpr int kXRayHighContrast = 1;
  // Read and written directly by the rate prompt and the result screen.
  static constexpr const char* kIsRatedKey = "IsRated";

  // Process-wide values.
  static inline std::string _sSceneToLoad = scenes::kMenu;
  static inline bool mb_ShowLevelsel = false;
  static inline bool mb_ShowModeSel = false;
  static constexpr int mi_TotalLevels = 30;
  static const std::vector<int> _iSniperLevels;
  static const std::vector<int> _iAssaultLevels;
  static const std::vector<int> _iSniperDeerLevels;
  static const std::vector<int> _iAssaultDeerLevels;
  static const std::vector<int> _iSniperWildLevels;
  static const std::vector<int> _iAssaultWildLevels;

  // Gun ownership strings: 15 characters, index N-1 is gun N, '1' owned.
  static constexpr int kGunSlots = 15;
  static bool IsGunOwned(std::string_view ownership, int gun);
  static std::string WithGunOwned(std::string ownership, int gun);
  // The stored selected gun of a kind (mi_Selected_Sniper / mi_Selected_Assault), or gun 1 when
  // the stored number is not one of the `gunCount` guns (a damaged or edited profile).
  static int SelectedGun(GunKind kind, int gunCount);

  // A campaign mode's current level and unlocked count (any other mode reads Dino's).
  static const ProfileKey<int>& CurrentLevelKey(HuntMode mode);
  static const ProfileKey<int>& UnlockedLevelsKey(HuntMode mode);
  static const ProfileKey<int>& UnlockedLevelsOriginalKey(HuntMode mode);
  static int CurrentLevel() { return CurrentLevelKey(_iSelectedMode).get(); }
  static int UnlockedLevels() { return UnlockedLevelsKey(_iSelectedMode).get(); }

  // Sets mi_Guntype from the mode's two level tables; a level in neither leaves it unchanged.
  static void DecideGunType(HuntMode mode, int level);
  static bool IsSniperLevel(HuntMode mode, int level);
  // Raises the active mode's unlocked count (and its twin) when the current level is the
  // highest unlocked one and below the total. Returns whether it unlocked.
  static bool UnlockNextLevel();
  static void AddCoins(int amount) { mi_TotalCoins = mi_TotalCoins + amount; }

  static bool IsRated();
  static void SetRated();

  // Back to the initial process-wide values (a new run; tests).
  static void ResetProcessValues();
};

}  // namespace game
