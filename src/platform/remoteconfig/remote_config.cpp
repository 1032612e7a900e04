/*
 * Answers key lookups from three JSON layers and takes in the server's values. The first read
 * loads the shipped defaults and the saved download; each read then raises Asked and searches the
 * layers, and the typed readers convert what is found or fall back. A delivery waits in
 * fetchedValues_ until it is applied, which replaces the downloaded layer, saves it and then tells
 * the listeners. Lookups return pointers into the layers, good only until that layer is replaced.
 */
#include "platform/remoteconfig/remote_config.h"

#include <cmath>
#include <span>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "platform/analytics/analytics.h"
#include "platform/core/digest.h"
#include "platform/core/logs.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/config_layer.h"
#include "platform/storage/simple_storage.h"

namespace zen {
namespace {

bool IsNested(std::string_view key) { return Contains(key, "/"); }

/// Null when the layer does not hold the path. Throws when the path runs into an array or a nested plain value.
const Json* FindInLayer(const Json& layer, std::span<const std::string> path) {
  const Json* value = FindMember(layer, path.front());
  // A plain value at the top counts as absent, so the next layer is tried: with "a" as 5, this
  // layer does not hold "a/b". Deeper down the loop throws instead, and that ends the search of
  // all layers.
  if (value && path.size() > 1 && value->is_primitive()) return nullptr;
  for (const std::string& name : path.subspan(1)) {
    if (!value) break;
    if (!value->is_object()) throw JsonError(fmt::format("a JSON {} has no member \"{}\"", value->type_name(), name));
    value = FindMember(*value, name);
  }
  return value;
}

/// Throws JsonError for a number that does not fit.
template <class T>
std::optional<T> Convert(const Json& value) {
  if (value.is_boolean()) return static_cast<T>(value.get<bool>());
  if constexpr (std::same_as<T, bool>) {
    return value.is_string() ? ParseBool(value.get<std::string>()) : FromJson<double>(value) != 0;
  } else {
    if (value.is_string()) return ParseNumber<T>(value.get<std::string>());
    // A real is rounded before it becomes an integer: 2.5 gives 2 and 3.5 gives 4.
    return FromJson<T>(std::integral<T> && value.is_number_float() ? Json(std::nearbyint(value.get<double>())) : value);
  }
}

// Hashes the bytes on disk, so the savedAt beside the values counts too.
std::string HashOfSavedValues() {
  const FilePath file = *SimpleStorage::Instance().FilePathForKey(RemoteConfig::SimpleStorageKey);
  return Slot<Files>().Exists(file) ? ToHex(Sha256(Slot<Files>().Read(file))) : "none";
}

}  // namespace

template <class T>
T RemoteConfig::GetScalar(std::string_view key, T defaultValue, Layers layers) {
  const Json* const value = TryGetScalar(key, layers);
  if (!value) return defaultValue;
  // A null at "a/b" gives the caller's default, but a null at the top level gives false or zero
  // whatever the default.
  if (value->is_null()) return IsNested(key) ? defaultValue : T{};
  try {
    return Convert<T>(*value).value_or(defaultValue);
  } catch (const JsonError&) {
    return defaultValue;
  }
}

bool RemoteConfig::GetBoolWithExplicitDefaultValue(std::string_view key, bool defaultValue) {
  return GetScalar(key, defaultValue);
}

int RemoteConfig::GetIntWithExplicitDefaultValue(std::string_view key, int defaultValue) {
  return GetScalar(key, defaultValue);
}

int RemoteConfig::GetShippedInt(std::string_view key) { return GetScalar(key, 0, Layers::Shipped); }

std::int64_t RemoteConfig::GetLongWithExplicitDefaultValue(std::string_view key, std::int64_t defaultValue) {
  return GetScalar(key, defaultValue);
}

float RemoteConfig::GetFloatWithExplicitDefaultValue(std::string_view key, float defaultValue) {
  return GetScalar(key, defaultValue);
}

std::optional<std::string> RemoteConfig::GetStringWithExplicitDefaultValue(std::string_view key,
                                                                           std::optional<std::string> defaultValue) {
  const Json* const value = TryGetScalar(key);
  if (!value) return defaultValue;
  // Unlike in GetScalar, a nested null gives no text here, not the default.
  if (value->is_null()) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  if (!IsNested(key)) return defaultValue;
  if (value->is_boolean()) return ToText(value->get<bool>());
  return value->is_number_float() ? ToText(value->get<double>()) : PrintJson(*value);
}

void RemoteConfig::NewValuesFetched(Json values) {
  fetchedValues_ = std::move(values);
  if (autoApply_) ApplyFetchedValues();
  Fetched.Raise();
}

void RemoteConfig::ApplyFetchedValues() {
  if (!fetchedValues_.is_object()) return;
  // Or the first read, which saving makes, would load the old file over the new values.
  Init();
  // Leaves fetchedValues_ null, so another call without a new delivery stops at the check above.
  downloadedValues_ = std::exchange(fetchedValues_, nullptr);
  SaveDownloadedValues();
  // A failed save is only logged, so the values count as applied in this run either way.
  firstApplied_.Complete(true);
  Updated.Raise();
}

// Parsing comes first, so a text that throws leaves the old overrides in place.
void RemoteConfig::SetLocalOverrides(std::string_view json) { localOverrides_ = ConfigLayer::Parse(json).values; }

void RemoteConfig::Init() {
  if (initialized_) return;
  defaultValues_ = provider_->LoadDefaultValues();
  downloadedValues_ = SimpleStorage::Instance().Load<ConfigLayer>(SimpleStorageKey).values;
  // Set last: if the provider throws, the next read asks it again.
  initialized_ = true;
}

const Json* RemoteConfig::TryGetValue(std::string_view key, Layers layers) {
  const auto path = Split(key, '/');
  if (layers == Layers::Shipped) return FindInLayer(defaultValues_, path);
  // The first layer that holds the path wins, even with a null. With {"a":{"c":1}} in the
  // overrides and {"a":{"b":2}} downloaded, "a/b" gives 2, but "a" gives only {"c":1}, since
  // objects are not merged.
  for (const Json* layer : {&localOverrides_, &downloadedValues_, &defaultValues_}) {
    if (const Json* value = FindInLayer(*layer, path)) return value;
  }
  return nullptr;
}

const Json* RemoteConfig::TryGetScalar(std::string_view key, Layers layers) {
  Init();
  Asked.Raise(key, Form::Scalar);
  try {
    const Json* const value = TryGetValue(key, layers);
    return value && value->is_primitive() ? value : nullptr;
  } catch (const JsonError&) {
    return nullptr;
  }
}

void RemoteConfig::ReadObject(std::string_view key, const std::function<void(const Json&)>& read, Layers layers) {
  Init();
  Asked.Raise(key, Form::Structure);
  try {
    // The conversion to T runs inside read, so its errors are logged here too and the caller's
    // object stays empty.
    if (const Json* value = TryGetValue(key, layers); value && !value->is_null()) read(*value);
  } catch (const std::exception& error) {
    Logs::Failure(error, "[VNTSDK][RemoteConfig] Failed to deserialize json object for key \"{}\"", key);
  }
}

void RemoteConfig::SaveDownloadedValues() const {
  try {
    SimpleStorage::Instance().Save(SimpleStorageKey, downloadedValues_);
    SDK::Analytics().LogEvent("RemoteConfigSaved", {{"hash", HashOfSavedValues()}});
  } catch (const std::exception& error) {
    Logs::Failure(error, "[VNTSDK][RemoteConfig] Failed to save the fetched values");
  }
}

}  // namespace zen
