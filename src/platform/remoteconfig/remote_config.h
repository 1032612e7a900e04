#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "platform/remoteconfig/default_values_provider.h"

namespace zen {

/// The values that the server can tune: `SDK::RemoteConfig()`. A key is looked up in the local overrides, then in the
/// downloaded values (kept from run to run), then in the shipped defaults; "a/b" is the member b of the object a.
/// What is missing or does not convert gives the reader's default.
class RemoteConfig {
 public:
  static constexpr char SimpleStorageKey[] = "VNTAnalytics/remote_config";

  /// Booleans, numbers and texts convert into each other; reals round to the nearest integer, halves to the even one.
  /// A top-level null is a value, and reads as false, zero or no text.
  bool GetBoolWithExplicitDefaultValue(std::string_view key, bool defaultValue);
  int GetIntWithExplicitDefaultValue(std::string_view key, int defaultValue);
  std::int64_t GetLongWithExplicitDefaultValue(std::string_view key, std::int64_t defaultValue);
  float GetFloatWithExplicitDefaultValue(std::string_view key, float defaultValue);
  /// A number or a boolean converts to a text only when it is nested.
  std::optional<std::string> GetStringWithExplicitDefaultValue(std::string_view key,
                                                               std::optional<std::string> defaultValue);

  bool GetBool(std::string_view key) { return GetBoolWithExplicitDefaultValue(key, false); }
  int GetInt(std::string_view key) { return GetIntWithExplicitDefaultValue(key, 0); }
  std::int64_t GetLong(std::string_view key) { return GetLongWithExplicitDefaultValue(key, 0); }
  float GetFloat(std::string_view key) { return GetFloatWithExplicitDefaultValue(key, 0); }
  std::optional<std::string> GetString(std::string_view key) {
    return GetStringWithExplicitDefaultValue(key, std::nullopt);
  }
  /// As GetInt, from the shipped defaults alone: what a served number that is of no use can give way to.
  int GetShippedInt(std::string_view key);

  /// None when the value is missing or null, and, with a line in the log, when it does not fit T.
  template <class T>
  std::optional<T> GetObject(std::string_view key) {
    std::optional<T> object;
    ReadObject(key, [&](const Json& json) { object = FromJson<T>(json); });
    return object;
  }
  /// As GetObject, from the shipped defaults alone: what a served value that is of no use can give way to.
  template <class T>
  std::optional<T> GetShippedObject(std::string_view key) {
    std::optional<T> object;
    ReadObject(key, [&](const Json& json) { object = FromJson<T>(json); }, Layers::Shipped);
    return object;
  }
  /// The same, with T's default in place of none.
  template <class T>
  T Get(std::string_view key) {
    return GetObject<T>(key).value_or(T{});
  }
  template <class T>
  std::optional<std::vector<T>> GetObjectsArray(std::string_view key) {
    return GetObject<std::vector<T>>(key);
  }

  /// Takes the server's values: an object, or null when it sent none.
  void NewValuesFetched(Json values);
  /// Makes the fetched values the downloaded layer, in place of all that it held, and saves them.
  void ApplyFetchedValues();
  bool AutoApplyFetchedValues() const { return autoApply_; }
  void SetAutoApplyFetchedValues(bool apply) { autoApply_ = apply; }
  /// Completes when fetched values are first applied in this process.
  Task<bool> FetchingTask() const { return firstApplied_.GetTask(); }

  /// Replaces the overrides with a JSON object, or removes them with "null". Any other text throws JsonError.
  void SetLocalOverrides(std::string_view json);
  /// It is asked once, at the first read.
  IDefaultValuesProvider& DefaultValuesProvider() const { return *provider_; }
  void SetDefaultValuesProvider(std::unique_ptr<IDefaultValuesProvider> provider) { provider_ = std::move(provider); }

  /// After every delivery of fetched values, applied or not.
  Signal<> Fetched;
  /// After fetched values were applied.
  Signal<> Updated;

  enum class Form { Scalar, Structure };
  /// At every read, with the key: how a test learns which keys the app depends on.
  Signal<std::string_view, Form> Asked;

 private:
  enum class Layers { All, Shipped };

  void Init();
  const Json* TryGetValue(std::string_view key, Layers layers = Layers::All);
  const Json* TryGetScalar(std::string_view key, Layers layers = Layers::All);
  template <class T>
  T GetScalar(std::string_view key, T defaultValue, Layers layers = Layers::All);
  void ReadObject(std::string_view key, const std::function<void(const Json&)>& read, Layers layers = Layers::All);
  void SaveDownloadedValues() const;

  bool initialized_ = false;
  bool autoApply_ = true;
  Json defaultValues_, downloadedValues_, fetchedValues_, localOverrides_;
  CompletionSource<bool> firstApplied_;
  std::unique_ptr<IDefaultValuesProvider> provider_ = std::make_unique<ResourcesDefaultValuesProvider>("RemoteConfig");
};

}  // namespace zen
