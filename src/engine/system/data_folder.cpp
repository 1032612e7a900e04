/*
 * Finds, checks and locks the folder for the app's lasting data. `Open` must succeed before `Path`
 * can be used, and it turns system errors into one-line messages.
 */
#include "engine/system/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <unistd.h>

namespace zen {

FilePath DataFolder::DefaultPath(std::string_view appName) {
  // A relative XDG_DATA_HOME is ignored, as if it were not set, and HOME decides.
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && FilePath(dataHome).is_absolute()) {
    return FilePath(dataHome) / appName;
  }
  if (const char* home = std::getenv("HOME"); home && *home) return FilePath(home) / ".local/share" / appName;
  throw std::runtime_error("There is no place for the data folder: neither XDG_DATA_HOME nor HOME is set");
}

void DataFolder::Open(const FilePath& path) {
  try {
    // Made absolute so that a later change of working directory does not move it.
    const FilePath folder = std::filesystem::absolute(path);
    files_.MakeFolder(folder);
    // Thrown as a system error so that the handler below words it like the other failures.
    if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0) throw std::system_error(errno, std::generic_category());
    // The lock is on the folder itself: it takes no room on a full disk, and there is no file to delete by mistake.
    if (!lock_.emplace(files_, folder, FileAccess::Read).TryLock()) {
      // Not a `system_error`, so it passes the handler below unchanged.
      throw std::runtime_error(fmt::format("The data folder \"{}\" is in use by another instance", path.string()));
    }
    // Stored last: a first `Open` that fails leaves `Path` throwing.
    path_ = folder;
  } catch (const std::system_error& error) {
    throw std::runtime_error(
        fmt::format("Cannot use the data folder \"{}\": {}", path.string(), error.code().message()));
  }
}

const FilePath& DataFolder::Path() const {
  if (path_.empty()) throw std::logic_error("The data folder has not been opened");
  return path_;
}

}  // namespace zen
