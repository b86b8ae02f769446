// Rewrites the golden export files under tests/data/export from their inputs.
#include <iostream>

#include "../TestFiles.h"
#include "export_golden.h"

int main() {
  try {
    for (const GoldenCase& golden : GoldenCases())
      for (const auto& [name, bytes] : GoldenOutputs(golden)) {
        WriteBytes(GoldenDataDir() + "/" + name, bytes);
        std::cout << name << '\n';
      }
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
