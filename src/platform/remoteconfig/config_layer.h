#pragma once

#include <optional>
#include <string_view>

#include "engine/core/json.h"

namespace zen {

/// One layer of the remote configuration, as a record: reading it insists on a JSON object.
struct ConfigLayer {
  /// Null while the layer is absent.
  Json values;

  /// Throws JsonError for anything but an object or null.
  static ConfigLayer Parse(std::string_view text) {
    return FromJsonText<std::optional<ConfigLayer>>(text).value_or(ConfigLayer{});
  }

  void Fields(auto& field) { field.Rest(values); }
};

}  // namespace zen
