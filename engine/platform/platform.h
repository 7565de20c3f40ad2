#pragma once
// The device the game runs on: its name, opening addresses in the browser or store, the screen
// sleep setting and quitting. Its files (content, data folder) are PlatformFiles' (platform_files.h).
//
// OpenURL accepts http, https and "market://details?id=<package>" (mapped to the web store page
// of DeploymentSettings); everything else is refused and logged. Every accepted address is
// recorded (OpenedUrls) and handed to the launcher. The default launcher calls SDL_OpenURL only
// when SDL video is running and the world is not headless; otherwise it only logs, so tests and
// headless runs never start a browser.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

class Platform {
 public:
  struct OpenedUrl {
    std::string requested;  // as the game asked
    std::string launched;   // as handed to the launcher
  };
  using UrlLauncher = std::function<bool(const std::string& address)>;

  // "Linux", "Windows", "Android", ... (SDL's platform name).
  static std::string Name();

  static bool OpenURL(std::string_view url);
  // The most recent accepted addresses, oldest first (at most 64 are kept).
  static const std::vector<OpenedUrl>& OpenedUrls();
  static void ClearOpenedUrls();
  // Replaces the launcher (null restores the default); returns the previous one.
  static UrlLauncher SetUrlLauncher(UrlLauncher launcher);

  // Allows or prevents the screen from dimming and sleeping. Applied through SDL when its video
  // is running, otherwise only remembered (the window code applies ScreenSleepAllowed()).
  static void SetScreenSleep(bool allow);
  static bool ScreenSleepAllowed();

  // Asks the application to close, as the window's close button does: with SDL video running a
  // quit event ends the window loop after this frame; it is always recorded (QuitRequested).
  static void Quit();
  static bool QuitRequested();
  static void ClearQuitRequest();
};

}  // namespace sc
