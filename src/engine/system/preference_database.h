#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

#include "engine/system/files.h"

struct sqlite3;

namespace zen {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;

/// The file is not, or no longer, a store of preferences. Any other failure may pass, and leaves the file as it was.
class DamagedDatabase : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// Another program holds the file. It is not damaged, and may well be free later.
class BusyDatabase : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The SQLite file beneath Preferences.
class PreferenceDatabase {
 public:
  /// Opens the file, or makes it, waiting so long for another program that holds it. A journal beside it that is not
  /// a file makes it damaged.
  PreferenceDatabase(const Files& files, FilePath path, std::chrono::milliseconds patience = {});

  /// Renames a closed store and its journals, so that a new one can take its place.
  static void SetAside(const Files& files, const FilePath& path);

  /// Hands over every pair. When it throws, those that could still be read have been added.
  void ReadInto(PreferenceMap& values);
  /// Stores the keys' values, and deletes the keys that have none, all or nothing. It does not wait for the disk.
  void Write(const std::set<std::string>& keys, const PreferenceMap& values);
  /// Waits until what was written would survive a loss of power, and not only the death of the process.
  void Sync();

 private:
  struct Closer {
    void operator()(sqlite3* connection) const;
  };

  void Execute(const char* sql);

  const Files& files_;
  FilePath path_;
  std::unique_ptr<sqlite3, Closer> connection_;
};

}  // namespace zen
