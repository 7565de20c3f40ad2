/*
 * Takes the memory figures from a line-by-line scan of the process status, with a system call as
 * second source for the peak.
 */
#include "app/autoplay/process_memory.h"

#include <sys/resource.h>

#include <cstdio>

namespace autoplay {

ProcessMemory ReadProcessMemory() {
  ProcessMemory m;
  if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
      long kb = 0;
      if (std::sscanf(line, "VmRSS: %ld kB", &kb) == 1) m.residentKb = kb;
      if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) m.peakKb = kb;
    }
    std::fclose(f);
  }
  // This also covers a status text that opened but held no VmHWM line.
  if (m.peakKb < 0) {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) == 0) m.peakKb = usage.ru_maxrss;  // kilobytes on Linux
  }
  return m;
}

}  // namespace autoplay
