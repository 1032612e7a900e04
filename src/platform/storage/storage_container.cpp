#include "platform/storage/storage_container.h"

#include "engine/core/runtime.h"
#include "engine/system/data_folder.h"
#include "engine/system/file_writer.h"
#include "platform/core/logs.h"

namespace zen {

StorageContainer::StorageContainer(const FilePath& folder) : savePath_(Slot<DataFolder>().Path() / folder) {}

std::optional<FilePath> StorageContainer::FilePathForKey(std::string_view key) const {
  if (key.empty() || IsConfinedName(key)) return savePath_ / std::string(key).append(".json");
  Logs::Error("[VNTSDK] Refused the storage key {:?}: it leads out of the store", key);
  return std::nullopt;
}

void StorageContainer::RefuseLater(std::string_view key, std::function<void(std::exception_ptr)> done) const {
  // Through the writer, so that `done` hears of it when it would hear of any other failure, and not here and now.
  const FilePath named = savePath_ / std::string(key);
  Slot<FileWriter>().Write(
      named,
      [named](const Files&) {
        throw FileError(FileStep::Open, named, std::make_error_code(std::errc::invalid_argument));
      },
      std::move(done));
}

void StorageContainer::Delete(std::string_view key) const {
  const auto file = FilePathForKey(key);
  if (!file) return;
  // The copy that a save leaves beside its file goes with it, or it would stay for good.
  for (const FilePath& each : {*file, FilePath(*file) += ".temp"}) {
    if (Slot<Files>().Exists(each)) Slot<Files>().Remove(each);
  }
}

void StorageContainer::DeleteAll() const { Slot<Files>().Remove(savePath_); }

}  // namespace zen
