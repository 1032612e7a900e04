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

/// Every value is stored in the midst of play, which goes on whatever the disk does: a refusal leaves the file as it
/// was and is logged, and the next store writes the whole value again. The disk's part runs on a job after the frame.
template <class T>
void Save(std::string_view key, const T& value) {
  ZentileSimpleStorage::Instance().TrySaveLater(key, value);
}

/// The same, done here and now: whether the disk took it.
template <class T>
bool SaveNow(std::string_view key, const T& value) {
  return ZentileSimpleStorage::Instance().TrySave(key, value);
}

constexpr bool IsCachingActive() { return false; }

}  // namespace zen::PrecachingServerData
