// The source files that a Visual C++ 6 project file (.dsp) names.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

struct DspError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The existing .c and .cpp files named on the project's "SOURCE=" lines (exactly so spelled), in
// order and as often as listed, each as the project's folder followed by the name with "\" turned
// into "/" and surrounding quotes removed. A project file that does not exist gives no files; one
// that cannot be read or is no regular file throws DspError. The current folder is left alone.
std::vector<std::string> ReadDspSourceFiles(const std::string& projectFile);
