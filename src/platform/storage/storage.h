#pragma once

#include "platform/storage/simple_storage.h"
#include "platform/storage/storage_container.h"

namespace zen::Storage {

inline constexpr char LastTimeCheckedPrefsKey[] = "VNT_Storage_LastTimeChecked";

inline SimpleStorage& Lifetime() { return SimpleStorage::Instance(); }
/// Emptied at the start of every analytics session.
StorageContainer& Session();
/// Emptied whenever the local date changes, in either direction.
StorageContainer& Daily();

/// Checks the date at once, and then every second. Once per process, by `SDK::Init`.
void Init();

}  // namespace zen::Storage
