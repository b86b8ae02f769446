// Reading and writing back source files that are not UTF-8: deciding the encoding, decoding to the
// editor's UTF-8 and encoding for a save, over generated PHP of growing size.

#include <benchmark/benchmark.h>

#include <string>

#include "SourceFile.h"

namespace {

// Lines of PHP with Latin-1 words (argument 0) or GBK Chinese comments (argument 1), about bytes
// long. The Latin-1 words fit GB18030's structure, so the whole text is looked at before it is read
// as Windows-1252.
std::string GeneratedSource(bool chinese, size_t bytes) {
  const std::string line = chinese ? "    $total += $price; // \xBC\xC6\xCB\xE3\xD7\xDC\xBC\xDB \xE9\x46\n"
                                   : "    $label = \"Gr\xF6\xDFte M\xE9nager\";\n";
  std::string text = "<?php\n";
  while (text.size() < bytes) text += line;
  return text;
}

void BM_DecodeSource(benchmark::State& state) {
  const std::string bytes = GeneratedSource(state.range(0) != 0, size_t(state.range(1)) << 10);
  for (auto _ : state) benchmark::DoNotOptimize(DecodeSource(bytes));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_DecodeSource)->ArgsProduct({{0, 1}, {64, 1024, 8192}})->Unit(benchmark::kMillisecond);

void BM_EncodeSource(benchmark::State& state) {
  const SourceText text = DecodeSource(GeneratedSource(state.range(0) != 0, size_t(state.range(1)) << 10));
  for (auto _ : state) benchmark::DoNotOptimize(EncodeSource(text.Utf8, text.Encoding, text.Bom));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.Utf8.size()));
}
BENCHMARK(BM_EncodeSource)->ArgsProduct({{0, 1}, {64, 1024, 8192}})->Unit(benchmark::kMillisecond);

}  // namespace
