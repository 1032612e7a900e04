#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace zen {

/// A JSON tree whose objects keep their members in order.
using Json = nlohmann::ordered_json;

/// Malformed text, or a value that does not fit its type.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kMaxJsonDepth = 64;

/// Throws JsonError for malformed text, bad UTF-8 and nesting beyond kMaxJsonDepth.
Json ParseJson(std::string_view text);

enum class JsonLayout { Compact, Indented };

/// Reals take their shortest form, and whole ones keep ".0". Throws JsonError for what ParseJson would refuse.
std::string PrintJson(const Json& json, JsonLayout layout = JsonLayout::Compact);

/// The member of that name; null when there is none or `json` is no object.
const Json* FindMember(const Json& json, std::string_view name);

}  // namespace zen
