// Writing over an existing file as Save and the exports do, in bytes per second: replaced by a
// rename, and written in place (a file with a second name), where its old bytes are first kept in a
// temporary file. The bytes come in 1 MiB pieces, as the bitmap export makes them; the peak memory
// a write adds shows that neither way holds the file in memory.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "AtomicFile.h"
#include "PeakMemory.h"

namespace {

namespace fs = std::filesystem;

enum class Way { Rename, InPlace };

void BM_WriteOverFile(benchmark::State& state, Way way) {
  const size_t size = size_t(state.range(0)) << 20;
  std::string folder = (fs::temp_directory_path() / "orvane-bench-XXXXXX").string();
  if (!::mkdtemp(folder.data())) return state.SkipWithError("cannot make a scratch folder");
  const std::string file = folder + "/chart.bmp";
  const std::string piece(size_t(1) << 20, 'x');
  const auto writeAll = [&](const platform::WriteBytes& write) {
    for (size_t done = 0; done < size; done += piece.size()) write(piece);
  };
  platform::WriteFileAtomically(file, writeAll);
  if (way == Way::InPlace) fs::create_hard_link(file, folder + "/second name.bmp");
  ResetPeak();
  const double before = ResidentMiB();
  for (auto _ : state) platform::WriteFileAtomically(file, writeAll);
  state.counters["peak_added_MiB"] = PeakMiB() - before;
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
  fs::remove_all(folder);
}
BENCHMARK_CAPTURE(BM_WriteOverFile, rename, Way::Rename)
    ->Arg(16)
    ->Arg(256)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_WriteOverFile, in_place, Way::InPlace)
    ->Arg(16)
    ->Arg(256)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
