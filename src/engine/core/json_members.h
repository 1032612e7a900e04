#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"

namespace zen::detail {

/// Adds a member whose name the object does not have yet, without looking for it. An object's members are a list whose
/// names are constants, so that the list would copy every value before, whole, each time that it grew; this moves them.
Json& AddMember(Json::object_t& members, std::string name, Json value);

}  // namespace zen::detail
