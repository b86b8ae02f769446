// A PHP file shaped like a large real library: one class of many methods with the usual mix of
// branches, loops, switches and jumps, and doc comments. Used when no real file is given.
#pragma once

#include <string>

// About bytes long; the same text on every call.
std::string OneClassPhp(size_t bytes);

// The file named by the environment variable ORVANE_BENCH_PHP when set (a real library file, for
// example the one bench/fetch_real_php.sh unpacks), otherwise OneClassPhp of about 1 MB written to
// a temporary file. Returns the file's path.
std::string LargeOneClassFile();
