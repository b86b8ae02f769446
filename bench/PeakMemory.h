// The process's resident memory, for benchmarks that report the peak a piece of work adds to it.
#pragma once

#include <malloc.h>

#include <fstream>
#include <string>

// A size field of /proc/self/status ("VmHWM:", "VmRSS:") in MiB; 0 where /proc lacks it.
inline double StatusMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024.0;
  return 0;
}

// The resident-set peak of the process since the last reset.
inline double PeakMiB() { return StatusMiB("VmHWM:"); }

// The resident set now.
inline double ResidentMiB() { return StatusMiB("VmRSS:"); }

// Starts a new peak at the present size, where the kernel allows it; memory the heap keeps from
// earlier work goes back first, so that work done next cannot reuse it unseen.
inline void ResetPeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}
