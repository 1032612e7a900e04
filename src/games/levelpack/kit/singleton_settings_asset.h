#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/type_name.h"
#include "games/levelpack/kit/kit_policy.h"

namespace zen::levelpack {

/// Settings that ship with the app as a JSON resource.
namespace SettingsAssetUtilities {

/// Logs that a settings asset is made afresh, in the game's words.
void NoteMissing(const KitPolicy& policy, std::string_view name);
/// The resource's text, or none, with a logged reason.
std::optional<std::string> ReadResource(const KitPolicy& policy, std::string_view name);

/// The resource of that name, or, when it is missing or cannot be read, default settings.
template <class T>
T CreateFromResources(const KitPolicy& policy, std::string_view name) {
  if (const auto text = ReadResource(policy, name)) {
    try {
      return FromJsonText<T>(*text);
    } catch (const JsonError& error) {
      Log::Error("The settings \"{}\" cannot be read, so they take their defaults: {}", name, error.what());
    }
  }
  return T{};
}

/// Only the editor makes settings from a path: on a device this logs an error and gives default settings.
template <class T>
T CreateFromAssetPath(std::string_view path) {
  Log::Error("Creating settings from the asset path \"{}\" is only possible in the editor", path);
  return T{};
}

}  // namespace SettingsAssetUtilities

/// Settings held once, loaded on first use from the resource named like the class and kept while the engine runs.
/// `T` names the game it belongs to with `static const KitPolicy& Policy()`.
template <class T>
class SingletonSettingsAsset {
 public:
  static T& Instance() {
    Holder& holder = Slot<Holder>();
    if (!holder.loaded) {
      holder.value = SettingsAssetUtilities::CreateFromResources<T>(T::Policy(), TypeName(typeid(T)));
      holder.loaded = true;
    }
    return holder.value;
  }

 private:
  struct Holder {
    T value{};
    bool loaded = false;
  };
};

}  // namespace zen::levelpack
