/*
 * Opens an SDL window with an OpenGL context, feeds its events to the game's input and drives the
 * world frame by frame. RunWindowed() ties it together: Open, graphics setup, then for each frame
 * PumpEvents, Step, a check for a lost context, and Present. The static Screen fields are shared
 * with the game in both directions: SyncScreen() publishes the drawable size there and applies the
 * fullscreen and sleep settings found there.
 */
#include "engine/render/game_window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/render/frame_loop.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/render_system.h"
#include "engine/render/screenshot.h"
#include "engine/render/sdl_input.h"

namespace sc {

// Holds the SDL state, so the header needs no SDL include.
struct GameWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool sdlStarted = false;
  bool reset = false;
  int sleepTimeout = -3;  // last applied Screen::sleepTimeout
  SdlInputTranslator input;
};

GameWindow::GameWindow() : impl_(std::make_unique<Impl>()) {}
GameWindow::~GameWindow() { Close(); }

namespace {

struct ContextRequest {
  const char* kind;
  int profile, major, minor;
};

// Must run before SDL_CreateWindow, which reads these attributes. The reset drops whatever the
// previous attempt asked for.
void SetAttributes(const ContextRequest& r) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, r.profile);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, r.major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, r.minor);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

}  // namespace

// Tries each context kind in turn with a window of its own and keeps the first that works. On
// failure everything is closed again and error lists the reason for each attempt.
bool GameWindow::Open(const WindowOptions& o, std::string& error) {
  Close();
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive as fingers only
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError() +
            " (without a display, set SDL_VIDEODRIVER=offscreen or run under Xvfb)";
    return false;
  }
  // Set only after SDL has started, so that Close() pairs each quit with a successful start.
  impl_->sdlStarted = true;

  const ContextRequest requests[] = {{"OpenGL ES 3.0", SDL_GL_CONTEXT_PROFILE_ES, 3, 0},
                                     {"OpenGL 3.3 core", SDL_GL_CONTEXT_PROFILE_CORE, 3, 3}};
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  // SC_GL_CONTEXT=es or =core limits the attempts to one kind (driver checks, tests).
  const char* only = std::getenv("SC_GL_CONTEXT");
  // Unset, or any value other than es and core, leaves both kinds to be tried.
  const std::string onlyKind = only ? only : "";
  std::string attempts;
  for (const ContextRequest& r : requests) {
    if ((onlyKind == "es" && r.profile != SDL_GL_CONTEXT_PROFILE_ES) ||
        (onlyKind == "core" && r.profile != SDL_GL_CONTEXT_PROFILE_CORE))
      continue;
    // The pixel format is chosen with the window, so each attempt gets a fresh one.
    SetAttributes(r);
    impl_->window = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(o.width, 1), std::max(o.height, 1), flags);
    if (!impl_->window) {
      attempts += std::string(attempts.empty() ? "" : "; ") + "window: " + SDL_GetError();
      continue;
    }
    impl_->context = SDL_GL_CreateContext(impl_->window);
    if (impl_->context) {
      contextKind_ = r.kind;
      break;
    }
    attempts += std::string(attempts.empty() ? "" : "; ") + r.kind + ": " + SDL_GetError();
    SDL_DestroyWindow(impl_->window);
    impl_->window = nullptr;
  }
  if (!impl_->context) {
    error = "cannot create an OpenGL ES 3.0 or OpenGL 3.3 context (" + attempts + ")";
    Close();
    return false;
  }
  SDL_GL_MakeCurrent(impl_->window, impl_->context);
  // Fixed-step runs (screenshots, benchmarks) do not wait for the display.
  SDL_GL_SetSwapInterval(o.frames >= 0 || !o.screenshotPath.empty() ? 0 : 1);
  float ddpi = 0;
  if (SDL_GetDisplayDPI(0, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) Screen::dpi = ddpi;
  // Both flags are set before SyncScreen(), which would otherwise see a difference and switch the
  // mode.
  fullscreen_ = o.fullscreen;
  Screen::fullScreen = fullscreen_;
  SyncScreen();
  return true;
}

// The context goes before the window it was made for. Clearing the handles makes a second call
// harmless, which Open() and the destructor rely on.
void GameWindow::Close() {
  if (impl_->context) SDL_GL_DeleteContext(impl_->context);
  if (impl_->window) SDL_DestroyWindow(impl_->window);
  impl_->context = nullptr;
  impl_->window = nullptr;
  if (impl_->sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  impl_->sdlStarted = false;
}

void GameWindow::SyncScreen() {
  if (!impl_->window) return;
  if (Screen::fullScreen != fullscreen_) SetFullscreen(Screen::fullScreen);
  int ww = 0, wh = 0;
  SDL_GetWindowSize(impl_->window, &ww, &wh);
  // On a high-DPI display the two sizes differ, for example a 1280x720 window with 2560x1440
  // pixels, so the input translator is given both.
  SDL_GL_GetDrawableSize(impl_->window, &drawableWidth_, &drawableHeight_);
  impl_->input.SetSizes(ww, wh, drawableWidth_, drawableHeight_);
  // A drawable of size 0 is shown to the game as 1, while drawableWidth_ keeps the 0.
  Screen::width = std::max(drawableWidth_, 1);
  Screen::height = std::max(drawableHeight_, 1);
  if (Screen::sleepTimeout != impl_->sleepTimeout) {
    impl_->sleepTimeout = Screen::sleepTimeout;
    // -1 keeps the display awake; any other value lets it sleep.
    if (Screen::sleepTimeout == -1)
      SDL_DisableScreenSaver();
    else
      SDL_EnableScreenSaver();
  }
}

// Updates fullscreen_ and Screen::fullScreen together; if they differed, the next SyncScreen()
// would switch the mode back.
void GameWindow::SetFullscreen(bool on) {
  if (!impl_->window) return;
  SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  fullscreen_ = on;
  Screen::fullScreen = on;
}

// Empties the whole queue even after a quit event, then syncs once more to pick up Screen settings
// the game changed without any window event.
bool GameWindow::PumpEvents(InputState& input) {
  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_RENDER_DEVICE_RESET:
        impl_->reset = true;
        break;
      case SDL_WINDOWEVENT:
        // The key-up of a key held now would go to another window, leaving the key stuck down.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) impl_->input.ReleaseAll(input);
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED)
          SyncScreen();
        break;
      case SDL_KEYDOWN:
        // Ignoring repeats keeps a held F11 from flipping the mode over and over. The key still
        // goes on to the game's input.
        if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) SetFullscreen(!fullscreen_);
        impl_->input.Handle(e, input);
        break;
      default:
        impl_->input.Handle(e, input);
        break;
    }
  }
  SyncScreen();
  return open;
}

void GameWindow::Present() {
  if (impl_->window) SDL_GL_SwapWindow(impl_->window);
}

void GameWindow::Finish() { glFinish(); }

Image GameWindow::Capture() const { return ReadFramebuffer(drawableWidth_, drawableHeight_); }

// Once a loss is seen it is remembered in reset, so later calls answer true without asking GL. The
// bounded loop ends even if errors keep coming.
bool GameWindow::contextLost() {
  if (impl_->reset) return true;
  // Drain the error queue; only a lost context is fatal.
  for (int i = 0; i < 16; ++i) {
    const GLenum err = glGetError();
    if (err == GL_NO_ERROR) break;
    if (err == GL_CONTEXT_LOST) return impl_->reset = true;
  }
  return false;
}

int RunWindowed(World& world, const WindowOptions& options) {
  GameWindow window;
  std::string error;
  if (!window.Open(options, error)) {
    std::fprintf(stderr, "%s: %s\n", options.title.c_str(), error.c_str());
    return 2;
  }
  const bool wasHeadless = world.headless();
  world.SetHeadless(false);
  RenderSystem& render = world.Service<RenderSystem>();
  if (!render.InitializeGraphics(error)) {
    std::fprintf(stderr, "%s: cannot set up drawing: %s\n", options.title.c_str(), error.c_str());
    world.SetHeadless(wasHeadless);
    return 2;
  }

  const bool screenshot = !options.screenshotPath.empty();
  // With frames 120 this is 120, with only a screenshot path 60, and with neither -1, which means
  // no limit.
  const int lastFrame = options.frames > 0 ? options.frames : (screenshot ? kDefaultScreenshotFrame : -1);
  const bool fixedStep = options.frames >= 0 || screenshot;
  const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 previous = SDL_GetPerformanceCounter();
  int code = 0;
  int frame = 0;
  // One frame: false when the run is over.
  auto step = [&]() -> bool {
    ++frame;
    // Frames count from 1, so a limit of 120 steps frames 1 to 120 and stops at 121.
    if (lastFrame >= 0 && frame > lastFrame) return false;
    if (options.frames == 0) return false;
    if (!window.PumpEvents(world.input())) return false;
    const Uint64 now = SDL_GetPerformanceCounter();
    const float real = static_cast<float>(static_cast<double>(now - previous) / ticks);
    previous = now;
    // The upper limit turns a stall of 2 s into a step of 0.1 s, so the game does not leap ahead.
    world.Step(fixedStep ? 1.0f / 60.0f : std::clamp(real, 0.0f, 0.1f));
    if (window.contextLost()) {
      std::fprintf(stderr, "%s: the OpenGL context was lost\n", options.title.c_str());
      code = 2;
      return false;
    }
    // Read before Present(), since the back buffer's contents are undefined after a swap.
    if (screenshot && frame == lastFrame) {
      if (!WritePng(window.Capture(), options.screenshotPath)) {
        std::fprintf(stderr, "%s: cannot write the screenshot %s\n", options.title.c_str(),
                     options.screenshotPath.c_str());
        code = 2;
      }
      return false;
    }
    window.Present();
    return true;
  };
  // The graphics are shut down while the window, and with it the GL context, still exists.
  RunFrameLoop(step, [&] {
    render.ShutdownGraphics();
    world.SetHeadless(wasHeadless);
  });
  return code;
}

}  // namespace sc
