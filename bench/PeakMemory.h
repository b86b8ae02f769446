// The process's resident-set peak, for benchmarks that report the memory a step takes.
#pragma once

// The resident-set peak of the process since the last reset, in MiB (0 where /proc lacks it).
double PeakMiB();

// Starts a new peak at the present size, where the kernel allows it.
void ResetPeak();
