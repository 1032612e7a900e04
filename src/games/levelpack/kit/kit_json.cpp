/*
 * Writes a JSON tree as compact text by walking it recursively, handing the same quote mark down
 * to every level, and reads text back with a parse failure turned into an empty result.
 */
#include "games/levelpack/kit/kit_json.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"

namespace zen::levelpack {
namespace {

void WriteString(std::string& out, std::string_view text, std::string_view quote) {
  out += quote;
  for (const char c : text) {
    // The saved strings are identifiers and numbers; anything else is escaped so that the document stays readable.
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      out += fmt::format("\\u{:04x}", c);
    } else {
      out += c;
    }
  }
  out += quote;
}

std::string WriteReal(double value) {
  // Narrowed before the check, so a finite double beyond the float range, such as 1e300, also
  // counts as not finite and is saved as 0.
  const auto single = static_cast<float>(value);
  if (!std::isfinite(single)) {
    Log::Warning("A number that is not finite is saved as 0");
    return "0";
  }
  // Trailing zeros are dropped: 0.5 stays 0.5, and 2.0 is written as 2.
  return fmt::format("{:.7G}", single);
}

void Write(std::string& out, const Json& data, std::string_view quote) {
  switch (data.type()) {
    case Json::value_t::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, value] : data.items()) {
        // The exchange yields true only for the first member, so a comma precedes each later one
        // and none trails.
        if (!std::exchange(first, false)) out += ',';
        WriteString(out, key, quote);
        out += ':';
        Write(out, value, quote);
      }
      out += '}';
      return;
    }
    case Json::value_t::array: {
      out += '[';
      bool first = true;
      for (const Json& item : data) {
        if (!std::exchange(first, false)) out += ',';
        Write(out, item, quote);
      }
      out += ']';
      return;
    }
    case Json::value_t::string:
      return WriteString(out, data.get_ref<const std::string&>(), quote);
    case Json::value_t::boolean:
      out += data.get<bool>() ? "true" : "false";
      return;
    case Json::value_t::number_integer:
      out += std::to_string(data.get<std::int64_t>());
      return;
    // Kept apart from the signed case, because values above the int64 range would not survive that
    // conversion.
    case Json::value_t::number_unsigned:
      out += std::to_string(data.get<std::uint64_t>());
      return;
    case Json::value_t::number_float:
      out += WriteReal(data.get<double>());
      return;
    default:
      out += "null";
      return;
  }
}

}  // namespace

std::string ConvertToJsonString(const Json& data, bool addQuoteEscapes) {
  std::string out;
  // The escaped form turns {"a":1} into {\"a\":1}.
  Write(out, data, addQuoteEscapes ? "\\\"" : "\"");
  return out;
}

std::optional<Json> ReadJsonDocument(std::string_view text, std::string_view what) {
  try {
    return ParseJson(text);
  } catch (const JsonError& error) {
    // Only JsonError is turned into an absent document; other exceptions reach the caller.
    Log::Warning("{} cannot be read, so it counts as absent: {}", what, error.what());
    return std::nullopt;
  }
}

}  // namespace zen::levelpack
