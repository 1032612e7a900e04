#include "platform/storage/storage_container.h"

#include "engine/core/runtime.h"
#include "engine/system/data_folder.h"
#include "platform/core/logs.h"

namespace zen {

StorageContainer::StorageContainer(const FilePath& folder) : savePath_(Slot<DataFolder>().Path() / folder) {}

std::optional<FilePath> StorageContainer::FilePathForKey(std::string_view key) const {
  if (key.empty() || IsConfinedName(key)) return savePath_ / std::string(key).append(".json");
  Logs::Error("[VNTSDK] Refused the storage key {:?}: it leads out of the store", key);
  return std::nullopt;
}

void StorageContainer::Delete(std::string_view key) const {
  const auto file = FilePathForKey(key);
  if (file && Slot<Files>().Exists(*file)) Slot<Files>().Remove(*file);
}

void StorageContainer::DeleteAll() const { Slot<Files>().Remove(savePath_); }

}  // namespace zen
