#pragma once

#include <string>

#include "engine/system/files.h"

namespace zen {

/// The names under which a folder keeps, or once kept, the file of a URL.
class CacheNames {
 public:
  CacheNames(const FilePath& folder, const std::string& url);

  /// 64 upper-case hexadecimal digits.
  static std::string ComputeSHA256(const std::string& url);

  /// Renames a file that has one of the older names, unless there is one with the current name.
  void Migrate() const;

  FilePath current;  ///< The hash, and the extension of the URL's path.
  FilePath bare;     ///< The hash alone.
  FilePath legacy;   ///< The URL itself, with underscores for its punctuation.
};

}  // namespace zen
