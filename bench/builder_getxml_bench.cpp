// GetXML's build on a large generated PHP file with its word list: bytes of source per second,
// at several sizes to show that time grows linearly with the input.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CountedData.h"
#include "GetXML.h"
#include "TestWords.h"

namespace {

// One function with every construct, a comment and a Chinese string; words separated by blanks.
std::string FunctionSource(int n) {
  const std::string id = std::to_string(n);
  return "function f" + id +
         " ( $a , $b ) {\n"
         "  // sums and branches \xE4\xB8\xAD\xE6\x96\x87\n"
         "  $x = $a + $b * " +
         id +
         " ;\n"
         "  if ( $x > 10 ) { $y = 1 ; } elseif ( $x ) { $y = 2 ; } else { $y = \"\xE4\xB8\xAD\" ; }\n"
         "  for ( $i = 0 ; $i < 10 ; $i ++ ) { $s .= $i ; if ( $i ) continue ; }\n"
         "  while ( $x ) { $x -- ; } do { $x ++ ; } while ( $x < 5 ) ;\n"
         "  switch ( $x ) { case 1 : $r = 1 ; break ; case 2 : case 3 : $r = f ( 2 ) ; break ; default : $r = 0 ; }\n"
         "  try { g ( ) ; } catch ( Exception $e ) { h ( $e ) ; }\n"
         "  return $x ;\n"
         "}\n";
}

// Code regions of about 4 KB between lines of page text, up to at least bytes.
std::string GeneratedFile(size_t bytes) {
  std::string text;
  text.reserve(bytes + 8192);
  for (int n = 0; text.size() < bytes;) {
    text += "<p>page text</p>\n<?php\n";
    for (int k = 0; k < 6; ++k) text += FunctionSource(n++);
    text += "?>\n";
  }
  return text;
}

void BM_GetXML(benchmark::State& state) {
  const std::string source = GeneratedFile(size_t(state.range(0)) << 20);
  const std::vector<TKxWord> scanned = TestWords(source);
  char* text = AllocCountedString(source);
  size_t xmlBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TKxWord* words = AllocWords(int32_t(scanned.size()));
    std::copy(scanned.begin(), scanned.end(), words);
    char* result = nullptr;
    state.ResumeTiming();
    RunGetXML(&result, text, words);
    state.PauseTiming();
    xmlBytes = size_t(CountedStringLength(result));
    FreeCountedString(result);
    FreeWords(words);
    state.ResumeTiming();
  }
  FreeCountedString(text);
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(source.size()));
  state.counters["words"] = double(scanned.size());
  state.counters["xml_bytes"] = double(xmlBytes);
}

}  // namespace

BENCHMARK(BM_GetXML)->ArgsProduct({{3, 6, 12, 24}})->Unit(benchmark::kMillisecond);
