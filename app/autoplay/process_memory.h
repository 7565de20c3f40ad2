#pragma once
// How much memory this process holds: resident now and at its peak, in kilobytes, from
// /proc/self/status (VmRSS, VmHWM); the peak falls back to getrusage where /proc is missing.
namespace autoplay {

struct ProcessMemory {
  long residentKb = -1;  // -1: not known
  long peakKb = -1;
};

ProcessMemory ReadProcessMemory();

}  // namespace autoplay
