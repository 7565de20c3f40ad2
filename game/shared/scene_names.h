#pragma once
// Every scene's name, in build order: the names the scene list registers and the names the game
// loads. Nothing else spells a scene name.
#include <array>

namespace game::scenes {

inline constexpr const char* kStartUp = "StartUp";
inline constexpr const char* kMenu = "0_Menu";
inline constexpr const char* kLoading = "LoadingScene";
inline constexpr const char* kSniperForest = "1_Sniper_Forest";
inline constexpr const char* kSniperSnow = "2_Sniper_Snow";
inline constexpr const char* kAssaultForest = "3_Assault_Forest";
inline constexpr const char* kAssaultDesert = "4_Assault_Desert";
inline constexpr const char* kAutumnForest = "5_AS_Forest";
inline constexpr const char* kRenderTest = "RenderTest";
inline constexpr const char* kViewer = "Viewer";  // the creature viewer

// The mission scenes, in build order after the menu and the loading scene.
inline constexpr std::array<const char*, 5> kMissions = {kSniperForest, kSniperSnow, kAssaultForest, kAssaultDesert,
                                                         kAutumnForest};

}  // namespace game::scenes
