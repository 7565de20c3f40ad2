/*
 * Blocks the caller until frame returns false; done then runs before returning.
 */
#include "engine/render/frame_loop.h"

namespace sc {

void RunFrameLoop(std::function<bool()> frame, std::function<void()> done) {
  while (frame()) {
  }
  done();
}

}  // namespace sc
