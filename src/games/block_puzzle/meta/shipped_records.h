#pragma once

#include <string_view>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/resources.h"

namespace zen::BlockPuzzle {

/// The record that the game ships under `T::kResource`; a fresh one, and a logged error naming `what`, when it is
/// missing or cannot be read.
template <class T>
T ReadShippedRecord(std::string_view what) {
  try {
    if (const auto text = Slot<Resources>().ReadJson(T::kResource)) return FromJsonText<T>(*text);
    Log::Error("{} is not among the resources", what);
  } catch (const JsonError& error) {
    Log::Error("{} cannot be read: {}", what, error.what());
  }
  return {};
}

}  // namespace zen::BlockPuzzle
