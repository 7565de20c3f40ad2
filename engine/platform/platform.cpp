/*
 * Connects the game to SDL for opening addresses, screen sleep and quitting, with one shared state
 * behind the static methods. OpenURL asks DecideOpenUrl first, then records the accepted address
 * and passes it to the installed launcher or the default one. Screen sleep and quit requests are
 * stored before SDL is involved, so they can be read back even when no video is running.
 */
#include "engine/platform/platform.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/deployment_settings.h"
#include "engine/platform/log_text.h"
#include "engine/platform/open_url_policy.h"

namespace sc {
namespace {

constexpr size_t kMaxRecordedUrls = 64;

struct PlatformState {
  std::vector<Platform::OpenedUrl> opened;
  Platform::UrlLauncher launcher;
  bool screenSleepAllowed = true;
  bool quitRequested = false;
};

// Created on first use, so it is ready whichever method is called first.
PlatformState& State() {
  static PlatformState state;
  return state;
}

bool VideoRunning() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }

bool DefaultLauncher(const std::string& address) {
  World* world = World::currentOrNull();
  // Having no current world does not block a launch; only a headless world or missing SDL video
  // does.
  if (!VideoRunning() || (world && world->headless())) {
    Log::Debug("Platform: not launching '{}' (no window)", PrintableForLog(address));
    // Reports success although nothing was opened, so callers behave the same in a run without a
    // window.
    return true;
  }
  // SDL_OpenURL returns 0 on success and -1 on failure.
  if (SDL_OpenURL(address.c_str()) != 0) {
    Log::Warning("Platform: could not open '{}': {}", PrintableForLog(address), SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace

std::string Platform::Name() { return SDL_GetPlatform(); }

bool Platform::OpenURL(std::string_view url) {
  const OpenUrlDecision d = DecideOpenUrl(url, DeploymentSettings::Get().StorePagePrefix());
  if (!d.allowed) {
    Log::Warning("Platform: refused to open '{}': {}", PrintableForLog(url), d.reason);
    return false;
  }
  PlatformState& s = State();
  // Makes room by dropping the oldest entry, so the list never grows past the limit.
  if (s.opened.size() >= kMaxRecordedUrls) s.opened.erase(s.opened.begin());
  // Recorded before the launch, so an address whose launcher then fails is still listed.
  s.opened.push_back({std::string(url), d.launchAddress});
  Log::Info("Platform: opening '{}'", PrintableForLog(d.launchAddress));
  return s.launcher ? s.launcher(d.launchAddress) : DefaultLauncher(d.launchAddress);
}

const std::vector<Platform::OpenedUrl>& Platform::OpenedUrls() { return State().opened; }

void Platform::ClearOpenedUrls() { State().opened.clear(); }

Platform::UrlLauncher Platform::SetUrlLauncher(UrlLauncher launcher) {
  // Moved out rather than copied; the next line gives the moved-from launcher a defined value
  // again.
  UrlLauncher previous = std::move(State().launcher);
  State().launcher = std::move(launcher);
  return previous;
}

void Platform::SetScreenSleep(bool allow) {
  State().screenSleepAllowed = allow;
  if (!VideoRunning()) return;
  if (allow) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

bool Platform::ScreenSleepAllowed() { return State().screenSleepAllowed; }

void Platform::Quit() {
  Log::Info("Platform: quitting");
  State().quitRequested = true;
  World* world = World::currentOrNull();
  // The request is already recorded here, so a run without a window can still see it through
  // QuitRequested.
  if (!VideoRunning() || (world && world->headless())) return;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  // SDL copies the event into its queue, so a local variable is enough.
  SDL_PushEvent(&quit);
}

bool Platform::QuitRequested() { return State().quitRequested; }

void Platform::ClearQuitRequest() { State().quitRequested = false; }

}  // namespace sc
