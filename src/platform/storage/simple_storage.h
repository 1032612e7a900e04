/*
 * Keeps each value in a JSON object together with its time of saving, on top of the container's
 * files. Saves wrap the value and loads unwrap it. The base is private, so a bare value cannot be
 * saved through this class.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/runtime.h"
#include "platform/storage/storage_container.h"

namespace zen {

/// A StorageContainer whose files also say when they were saved.
class SimpleStorage : private StorageContainer {
 public:
  template <class T>
  struct Wrapper {
    T value{};
    DateTime savedAt;

    void Fields(auto& field) {
      field("value", value);
      field("savedAt", savedAt);
    }
  };

  explicit SimpleStorage(const FilePath& folder = "SimpleStorage") : StorageContainer(folder) {}

  /// The store that lasts as long as the install.
  static SimpleStorage& Instance() { return Slot<SimpleStorage>(); }

  template <class T>
  void Save(std::string_view key, const T& value) const {
    // The wrapper only refers to the value, which is written out before this returns.
    StorageContainer::Save(key, Wrapper<const T&>{value, DateTime::UtcNow()});
  }

  template <class T>
  void SaveLater(std::string_view key, const T& value, std::function<void(std::exception_ptr)> done) const {
    // The JSON tree is made before this returns, so the reference does not have to outlive the
    // call.
    StorageContainer::SaveLater(key, Wrapper<const T&>{value, DateTime::UtcNow()}, std::move(done));
  }

  template <class T>
  T Load(std::string_view key, T defaultValue = {}) const {
    // The optional tells a file without a wrapper from a saved value: a saved 0 wins over a
    // default of 5.
    auto wrapper = StorageContainer::Load<std::optional<Wrapper<T>>>(key);
    return wrapper ? std::move(wrapper->value) : std::move(defaultValue);
  }

  using StorageContainer::Delete;
  using StorageContainer::DeleteAll;
  using StorageContainer::FilePathForKey;
  using StorageContainer::SavePath;
};

}  // namespace zen
