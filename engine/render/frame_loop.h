#pragma once
// The frame loop of a window, one file per platform: `frame` runs once per shown frame until it
// returns false, then `done` runs once.
//
// Desktop (frame_loop.cpp): a plain loop; RunFrameLoop returns after `done`.
// Browser (frame_loop_web.cpp): the page must never block, so the browser calls `frame` from
// requestAnimationFrame and RunFrameLoop does not return: the callers' frames stay alive (nothing
// on the stack is destroyed), the code after the call never runs, and `done` is the place for
// what comes after the last frame.
#include <functional>

namespace sc {

void RunFrameLoop(std::function<bool()> frame, std::function<void()> done);

}  // namespace sc
