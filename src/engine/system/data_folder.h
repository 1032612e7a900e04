#pragma once

#include <optional>

#include "engine/core/runtime.h"
#include "engine/system/files.h"
#include "engine/system/random_access_file.h"

namespace zen {

/// The folder in which everything is kept from run to run: `Slot<DataFolder>().Path()`. One run holds it at a time.
class DataFolder {
 public:
  /// The folder of that name under the XDG data home. Throws when the environment names no home.
  static FilePath DefaultPath(std::string_view appName);

  /// Makes the folder if need be and locks it. Throws, with one line for the user, when it is unusable or in use.
  void Open(const FilePath& path);
  /// Absolute. Throws when no folder was opened.
  const FilePath& Path() const;

 private:
  const Files& files_ = Slot<Files>();
  FilePath path_;
  std::optional<RandomAccessFile> lock_;
};

}  // namespace zen
