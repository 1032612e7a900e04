#pragma once

#include <filesystem>
#include <string>

#include "engine/system/files.h"

namespace zen {

/// Reads a file of the source tree, which is found from the test program's place in build/<preset>/bin.
inline std::string ReadProjectFile(const FilePath& path) {
  return Files().Read(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../../.." / path);
}

}  // namespace zen
