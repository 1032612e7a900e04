#include "engine/core/json_text.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/format.h"

namespace zen {
namespace {

void CheckDepth(int depth) {
  if (depth > kMaxJsonDepth) throw JsonError("The JSON is nested too deeply");
}

// Checked before a tree exists, because copying a tree recurses.
void CheckNesting(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size() && depth >= 0; ++i) {
    const char sign = text[i];
    if (sign == '"') quoted = !quoted;
    if (sign == '\\') ++i;
    if (quoted) continue;
    if (sign == '[' || sign == '{') CheckDepth(++depth);
    if (sign == ']' || sign == '}') --depth;
  }
}

class Printer {
 public:
  explicit Printer(JsonLayout layout) : indented_(layout == JsonLayout::Indented) {}

  std::string Take() { return std::move(text_); }

  void Print(const Json& json, int depth) {
    if (json.is_structured()) {
      PrintItems(json, depth + 1);
    } else if (json.is_number_float()) {
      PrintReal(json.get<double>());
    } else if (json.is_number_unsigned()) {
      text_ += std::to_string(json.get<std::uint64_t>());
    } else if (json.is_number_integer()) {
      text_ += std::to_string(json.get<std::int64_t>());
    } else if (json.is_string()) {
      PrintText(json.get_ref<const std::string&>());
    } else if (json.is_boolean()) {
      text_ += json.get<bool>() ? "true" : "false";
    } else {
      text_ += "null";
    }
  }

 private:
  void PrintItems(const Json& json, int depth) {
    CheckDepth(depth);
    text_ += json.is_object() ? '{' : '[';
    for (auto item = json.begin(); item != json.end(); ++item) {
      if (item != json.begin()) text_ += ',';
      BreakLine(depth);
      if (json.is_object()) {
        PrintText(item.key());
        text_ += indented_ ? ": " : ":";
      }
      Print(*item, depth);
    }
    if (!json.empty()) BreakLine(depth - 1);
    text_ += json.is_object() ? '}' : ']';
  }

  // The library's writer is costly to set up, and a save is thousands of short values with nothing to escape.
  void PrintText(const std::string& text) {
    const auto isPlain = [](char sign) { return sign >= ' ' && sign <= '~' && sign != '"' && sign != '\\'; };
    if (std::ranges::all_of(text, isPlain)) {
      text_.append(1, '"').append(text).append(1, '"');
    } else {
      text_ += Json(text).dump();
    }
  }

  void PrintReal(double real) {
    const std::string digits = FormatNumber(real);
    if (!std::isfinite(real)) {
      text_ += '"' + digits + '"';
    } else {
      text_ += digits.find_first_of(".E") == digits.npos ? digits + ".0" : digits;
    }
  }

  void BreakLine(int depth) {
    if (indented_) text_.append("\n").append(2 * static_cast<std::size_t>(depth), ' ');
  }

  bool indented_;
  std::string text_;
};

}  // namespace

Json ParseJson(std::string_view text) {
  CheckNesting(text);
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    // The parser quotes what it last read, which may be a secret or bad UTF-8, and messages end up in logs.
    const std::string_view message = error.what();
    throw JsonError(std::string(message.substr(0, message.find("; last read"))));
  }
}

std::string PrintJson(const Json& json, JsonLayout layout) {
  try {
    Printer printer(layout);
    printer.Print(json, 0);
    return printer.Take();
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

const Json* FindMember(const Json& json, std::string_view name) {
  if (!json.is_object()) return nullptr;
  for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
    if (key == name) return &value;
  }
  return nullptr;
}

}  // namespace zen
