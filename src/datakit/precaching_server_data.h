#pragma once

#include <string_view>

#include "shell/storage/zentile_simple_storage.h"

/// The kit's way into the open game's file store.
namespace zen::PrecachingServerData {

/// What is missing gives the type's default; a file that cannot be read as a T is logged and counts as missing.
template <class T>
T Load(std::string_view key) {
  return ZentileSimpleStorage::Instance().LoadLogged<T>(key);
}

/// Throws when the disk refuses.
template <class T>
void Save(std::string_view key, const T& value) {
  ZentileSimpleStorage::Instance().Save(key, value);
}

constexpr bool IsCachingActive() { return false; }

}  // namespace zen::PrecachingServerData
