// Writing a file's new bytes over its old ones, for a file that a new file renamed over it would
// change.
#pragma once

#include <sys/stat.h>

#include <string>

#include "AtomicFile.h"

namespace platform {

// Writes target (path as the caller named it, old as examined) in place. Its old bytes are kept in
// a private temporary file, beside it or else in the system's temporary folder, until the new ones
// are on disk, and are put back, with the old time stamps, if writing fails. When even that fails
// the temporary file stays and the error names it.
void WriteInPlace(const std::string& path, const std::string& target, const struct stat& old,
                  const ProduceBytes& produce);

}  // namespace platform
