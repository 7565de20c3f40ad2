#pragma once
// Bounds applied to every web request. Tests shorten the time-outs.
#include <cstddef>

namespace sc {

struct NetLimits {
  long connectTimeoutMs = 5000;
  long totalTimeoutMs = 15000;  // the whole request, redirects included
  int maxRedirects = 5;
  size_t maxTextBytes = size_t{1} << 20;   // 1 MiB
  size_t maxImageBytes = size_t{8} << 20;  // 8 MiB of encoded picture
  int maxImageSide = 4096;                 // decoded width and height, each
};

}  // namespace sc
