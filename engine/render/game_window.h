#pragma once
// The platform window: an SDL2 window with an OpenGL ES 3.0 context (desktop GL 3.3 core when
// ES is unavailable), input from the mouse, touch and keys, and the frame loop.
// Without a display it works with SDL's offscreen driver (SDL_VIDEODRIVER=offscreen) or Xvfb.
// SC_GL_CONTEXT=es or SC_GL_CONTEXT=core asks for only that kind of context.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/image.h"

namespace sc {

class InputState;
class World;

struct WindowOptions {
  int width = 1280, height = 720;
  std::string title = "Scope & Claw";
  int frames = -1;  // run until closed
  std::string screenshotPath;
  bool fullscreen = false;
};

// Frame a screenshot is taken on when no frame count is given.
inline constexpr int kDefaultScreenshotFrame = 60;

// Runs the world in a window: poll events, Step (real frame time, at most 0.1 s; exactly 1/60 s
// when a frame count or screenshot is asked for), draw, swap. With a screenshot path the PNG of
// the last frame is written before it is shown. Returns 0, or 2 after one message on stderr when
// the window, the GL context or the screenshot fails, or the context is lost.
int RunWindowed(World& world, const WindowOptions& options);

class GameWindow {
 public:
  GameWindow();
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  bool Open(const WindowOptions& options, std::string& error);
  void Close();
  // Feeds pending events to input; false once the window is closed or the context reset.
  bool PumpEvents(InputState& input);
  // Screen::width/height follow the drawable size; Screen::fullScreen is applied when changed.
  void SyncScreen();
  void SetFullscreen(bool on);
  void Present();
  void Finish();
  // The last frame's pixels, before Present.
  Image Capture() const;
  bool contextLost();
  const std::string& contextKind() const { return contextKind_; }
  int drawableWidth() const { return drawableWidth_; }
  int drawableHeight() const { return drawableHeight_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string contextKind_;
  int drawableWidth_ = 0, drawableHeight_ = 0;
  bool fullscreen_ = false;
};

}  // namespace sc
