#pragma once

#include "engine/core/json.h"

namespace zen {

/// The same tree, less every member and item that is null.
Json DropNulls(Json json);

/// Reads a T in which a null, at any depth, counts as absent: `SDK::RemoteConfig().Get<WithoutNulls<T>>(key).value`.
template <class T>
struct WithoutNulls {
  T value{};
};

template <class T>
struct JsonCodec<WithoutNulls<T>> {
  static void Read(const Json& json, WithoutNulls<T>& target) { JsonCodec<T>::Read(DropNulls(json), target.value); }
};

}  // namespace zen
