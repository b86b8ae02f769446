/*
 * Reads and restarts the kernel's resident-set high-water mark through the process's /proc files.
 */
#include "PeakMemory.h"

#include <fstream>
#include <string>

double PeakMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  return 0;
}

void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }
