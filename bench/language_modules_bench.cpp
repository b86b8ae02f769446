// Times the PHP language modules through their entries, file by file, as the program calls them:
// GetReserves of KxReserve.so (--scanner) or GetXML of KxXML.so (--builder), each module loaded
// for its one call and unloaded after it. Only the call is timed: loading and unloading the
// module, copying the text into a counted string, the word list the builder is given (made by
// GetReserves beforehand) and freeing the result are outside the clock. Every file's bytes are
// passed as they stand, so that a peer timed on the same files gets the same text.
//
// Usage: language_modules_bench --scanner|--builder [-m MODULE_FOLDER] FILE... ; a FILE of -
// reads file names from standard input, one a line. Prints one line: the seconds spent in the
// calls, the files whose result is empty (no words, or no structure XML) and the builder's
// messages.

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "CountedData.h"
#include "MessageSeam.h"
#include "ModuleEntries.h"
#include "ModuleLoader.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(path + ": cannot be read");
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Loads the module at path and finds its entry; throws naming the module when either fails.
template <typename Proc>
Proc Entry(const platform::LoadedModule& module, const std::string& path, const char* name) {
  if (module.Status() != platform::ModuleStatus::Loaded) throw std::runtime_error(path + ": " + module.Error());
  if (Proc proc = module.EntryAs<Proc>(name)) return proc;
  throw std::runtime_error(path + ": no entry " + name);
}

// The word list of text; seconds grows by the time of the GetReserves call alone.
WordsHolder Scan(const std::string& modulePath, const std::string& text, double& seconds) {
  CountedHolder counted(AllocCountedString(text));
  TKxWords words = nullptr;
  {
    platform::LoadedModule module(modulePath);
    auto getReserves = Entry<GetReservesProc>(module, modulePath, kGetReservesEntry);
    const Clock::time_point start = Clock::now();
    getReserves(&words, counted.get(), 0, int32_t(text.size()), 0);
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  return WordsHolder(words);
}

// The structure XML of text and words; seconds grows by the time of the GetXML call alone.
CountedHolder Build(const std::string& modulePath, const std::string& text, TKxWords words, double& seconds) {
  CountedHolder counted(AllocCountedString(text));
  char* xml = nullptr;
  {
    platform::LoadedModule module(modulePath);
    auto getXml = Entry<GetXMLProc>(module, modulePath, kGetXMLEntry);
    const Clock::time_point start = Clock::now();
    getXml(&xml, counted.get(), words, 0);
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  return CountedHolder(xml);
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode, folder = ORVANE_BENCH_MODULE_DIR;
  std::vector<std::string> names;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--scanner" || arg == "--builder") {
      mode = arg;
    } else if (arg == "-m" && i + 1 < argc) {
      folder = std::string(argv[++i]) + "/";
    } else if (arg == "-") {
      for (std::string line; std::getline(std::cin, line);)
        if (!line.empty()) names.push_back(line);
    } else {
      names.push_back(arg);
    }
  }
  if (mode.empty() || names.empty()) {
    std::fprintf(stderr,
                 "usage: %s --scanner|--builder [-m MODULE_FOLDER] FILE... (- reads names from standard input)\n",
                 argv[0]);
    return 2;
  }
  const std::string reserve = folder + "KxReserve.so", builder = folder + "KxXML.so";
  platform::MessageRecorder messages;
  double seconds = 0, unused = 0;
  size_t empty = 0;
  try {
    for (const std::string& name : names) {
      const std::string text = ReadBytes(name);
      if (mode == "--scanner") {
        empty += Scan(reserve, text, seconds) ? 0 : 1;
      } else {
        const WordsHolder words = Scan(reserve, text, unused);
        empty += CountedStringLength(Build(builder, text, words.get(), seconds).get()) == 0 ? 1 : 0;
      }
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  std::printf("%.6f %zu %zu\n", seconds, empty, messages.Requests().size());
  return 0;
}
