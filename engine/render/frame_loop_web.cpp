// The browser's frame loop: emscripten's main loop calls one frame per requestAnimationFrame.
//
// Starting it throws to the browser instead of returning (the page must never block), and the
// frames of the callers stay where they are: nothing on the C++ stack is destroyed. The exception
// support's call wrappers still move the stack pointer back up as the throw passes them, which
// would hand the callers' frames to the next call into the game; so, before any event or frame
// runs, the stack pointer is set below this function's frame for good.
#include <emscripten.h>
#include <emscripten/stack.h>

#include <cstdint>
#include <utility>

#include "engine/render/frame_loop.h"

namespace sc {
namespace {

struct Loop {
  std::function<bool()> frame;
  std::function<void()> done;
};

void Tick(void* arg) {
  Loop& loop = *static_cast<Loop*>(arg);
  if (loop.frame()) return;
  emscripten_cancel_main_loop();
  loop.done();
}

// clang-format off
// A microtask runs after the throw has reached the browser and before any event or frame.
EM_JS(void, sc_keep_stack_below, (uintptr_t pointer), {
  Promise.resolve().then(function() { stackRestore(pointer); });
});
// clang-format on

}  // namespace

void RunFrameLoop(std::function<bool()> frame, std::function<void()> done) {
  // Lives as long as the page: the browser calls Tick until the last frame.
  static Loop loop;
  loop = {std::move(frame), std::move(done)};
  sc_keep_stack_below(emscripten_stack_get_current());
  // 0 frames per second: requestAnimationFrame's rate; never returns.
  emscripten_set_main_loop_arg(Tick, &loop, 0, 1);
}

}  // namespace sc
