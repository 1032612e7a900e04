#pragma once

#include <optional>
#include <string_view>

#include "engine/system/files.h"
#include "platform/storage/vantor_json.h"

namespace zen {

/// One JSON file per key, holding the bare value. A "/" in a key names a sub-folder; a key that would leave the
/// store's folder is logged and names nothing. Loads never throw; saves and deletions throw FileError. A deletion takes
/// the ".temp" file that saves leave beside the key's file along.
class StorageContainer {
 public:
  /// The folder lies in the data folder.
  explicit StorageContainer(const FilePath& folder);

  const FilePath& SavePath() const { return savePath_; }
  std::optional<FilePath> FilePathForKey(std::string_view key) const;

  void Save(std::string_view key, const auto& value) const {
    if (const auto file = FilePathForKey(key)) Vantor::JSON::SerializeToFile(*file, value);
  }
  /// Makes the bytes here, and leaves the disk to a job, which tells `done` how it went. A key that leads out of the
  /// store is told as a refused write is.
  void SaveLater(std::string_view key, const auto& value, std::function<void(std::exception_ptr)> done) const {
    if (const auto file = FilePathForKey(key)) {
      Vantor::JSON::SerializeToFileLater(*file, value, std::move(done));
    } else {
      RefuseLater(key, std::move(done));
    }
  }

  template <class T>
  T Load(std::string_view key, T defaultValue = {}) const {
    const auto file = FilePathForKey(key);
    if (!file) return defaultValue;
    return Vantor::JSON::DeserializeFromFile<T>(*file, std::move(defaultValue));
  }

  void Delete(std::string_view key) const;
  void DeleteAll() const;

 private:
  void RefuseLater(std::string_view key, std::function<void(std::exception_ptr)> done) const;

  FilePath savePath_;
};

}  // namespace zen
