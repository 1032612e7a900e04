/*
 * Turns text into a Json tree and back. Parsing first scans the text for its depth, then has the
 * library's parser send events to a builder, which hangs each value under the innermost open
 * container. Printing walks the tree recursively into one string, under the same depth limit. The
 * library's exceptions leave both ways as JsonError.
 */
#include "engine/core/json_text.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/format.h"
#include "engine/core/json_members.h"

namespace zen {
namespace {

void CheckDepth(int depth) {
  if (depth > kMaxJsonDepth) throw JsonError("The JSON is nested too deeply");
}

// Checked before a tree exists, because copying a tree recurses.
void CheckNesting(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  // An unmatched closing bracket makes the depth negative and ends the scan. The parser fails
  // there at the latest, so what follows needs no check.
  for (std::size_t i = 0; i < text.size() && depth >= 0; ++i) {
    const char sign = text[i];
    if (sign == '"') quoted = !quoted;
    // Skips the escaped character, so that in "a\"[" the inner quote does not end the text and the
    // bracket is not counted.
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

  // `depth` is the number of containers around the value, 0 for the root.
  void Print(const Json& json, int depth) {
    if (json.is_structured()) {
      PrintItems(json, depth + 1);
    } else if (json.is_number_float()) {
      PrintReal(json.get<double>());
    } else if (json.is_number_unsigned()) {
      // Asked before is_number_integer, which is true for unsigned values too: read as signed, a
      // value from 2^63 upwards would come out negative.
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
    // The outermost container has depth 1. A tree built in code never went through CheckNesting,
    // so this check is what bounds the recursion.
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
    // An empty container stays on one line, as {} or [].
    if (!json.empty()) BreakLine(depth - 1);
    text_ += json.is_object() ? '}' : ']';
  }

  // The library's writer is costly to set up, and a save is thousands of short values with nothing to escape.
  void PrintText(const std::string& text) {
    const auto isPlain = [](char sign) { return sign >= ' ' && sign <= '~' && sign != '"' && sign != '\\'; };
    if (std::ranges::all_of(text, isPlain)) {
      text_.append(1, '"').append(text).append(1, '"');
    } else {
      // The library escapes what needs it and throws on bad UTF-8, which PrintJson turns into a
      // JsonError.
      text_ += Json(text).dump();
    }
  }

  void PrintReal(double real) {
    const std::string digits = FormatNumber(real);
    if (!std::isfinite(real)) {
      text_ += '"' + digits + '"';
    } else {
      // Digits such as 3 get ".0", or the value would be read back as an integer and not as a
      // real.
      text_ += digits.find_first_of(".E") == digits.npos ? digits + ".0" : digits;
    }
  }

  void BreakLine(int depth) {
    if (indented_) text_.append("\n").append(2 * static_cast<std::size_t>(depth), ' ');
  }

  bool indented_;
  std::string text_;
};

/// Builds the tree as the library's own reader does, a repeated name keeping its first place and its last value. The
/// members of an object are a list, so a large object finds its names through an index, or its reading would take
/// the square of its length.
class TreeBuilder {
 public:
  using number_integer_t = Json::number_integer_t;
  using number_unsigned_t = Json::number_unsigned_t;
  using number_float_t = Json::number_float_t;
  using string_t = Json::string_t;
  using binary_t = Json::binary_t;

  Json Take() { return std::move(root_); }

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(number_integer_t value) { return Put(value); }
  bool number_unsigned(number_unsigned_t value) { return Put(value); }
  bool number_float(number_float_t value, const string_t&) { return Put(value); }
  bool string(string_t& value) { return Put(std::move(value)); }
  bool binary(binary_t& value) { return Put(Json::binary(std::move(value))); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(string_t& name) {
    Level& level = open_.back();
    auto& members = level.tree->get_ref<Json::object_t&>();
    // The first name to arrive when 16 members exist puts them all in the index; until then the
    // list is searched directly. From there on each new name must enter the index as well, or its
    // repetition would be added as a second member.
    if (level.index.empty() && members.size() >= kIndexedSize) {
      for (std::size_t place = 0; place < members.size(); ++place)
        level.index.emplace(Member(members, place).first, place);
    }
    std::optional<std::size_t> place;
    if (!level.index.empty()) {
      if (const auto found = level.index.find(name); found != level.index.end()) place = found->second;
    } else if (const auto found = std::ranges::find(members, name, &Json::object_t::value_type::first);
               found != members.end()) {
      place = found - members.begin();
    }
    if (!place) {
      place = members.size();
      if (!level.index.empty()) level.index.emplace(name, *place);
      // The null holds the place until the value's own event arrives and Place overwrites it
      // through next_.
      detail::AddMember(members, std::move(name), nullptr);
    }
    next_ = &Member(members, *place).second;
    return true;
  }

  template <class Error>
  bool parse_error(std::size_t, const std::string&, const Error& error) {
    // Throwing ends the parse at once, which is why ParseJson can ignore what sax_parse returns.
    throw error;
  }

 private:
  static constexpr std::size_t kIndexedSize = 16;

  // The object's own operator[] takes a name.
  static Json::object_t::value_type& Member(Json::object_t& members, std::size_t place) {
    return members.Container::operator[](place);
  }

  // An open container. Its parent gains nothing until it is closed, so the list that holds `*tree`
  // does not move while the pointer is in use.
  struct Level {
    Json* tree;
    std::unordered_map<std::string, std::size_t> index;
  };

  Json* Place(Json value) {
    // With no container open, the value is the root itself.
    if (open_.empty()) return &(root_ = std::move(value));
    if (Json& parent = *open_.back().tree; parent.is_array()) return &parent.emplace_back(std::move(value));
    return &(*next_ = std::move(value));
  }

  bool Put(Json value) {
    Place(std::move(value));
    return true;
  }

  bool Open(Json empty) {
    open_.push_back({.tree = Place(std::move(empty))});
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  Json root_;
  std::vector<Level> open_;
  Json* next_ = nullptr;
};

}  // namespace

Json ParseJson(std::string_view text) {
  CheckNesting(text);
  try {
    TreeBuilder builder;
    Json::sax_parse(text, &builder);
    return builder.Take();
  } catch (const Json::exception& error) {
    // The parser quotes what it last read, which may be a secret or bad UTF-8, and messages end up in logs.
    const std::string_view message = error.what();
    // Where the phrase is absent, find gives npos and the whole message is kept.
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

// A member whose value is null gives a pointer to that null; nullptr means that there is no such
// member, or that `json` is no object. The pointer is into `json` and does not outlast it.
const Json* FindMember(const Json& json, std::string_view name) {
  if (!json.is_object()) return nullptr;
  for (const auto& [key, value] : json.get_ref<const Json::object_t&>()) {
    if (key == name) return &value;
  }
  return nullptr;
}

Json& detail::AddMember(Json::object_t& members, std::string name, Json value) {
  // Growing by hand, to 4, 8, then 16 places, leaves room for the emplace below, which therefore
  // never reallocates. A growth invalidates earlier pointers to the members.
  if (members.size() == members.capacity()) {
    Json::object_t grown;
    grown.reserve(std::max<std::size_t>(4, 2 * members.size()));
    for (auto& [key, member] : members) grown.Container::emplace_back(key, std::move(member));
    members.swap(grown);
  }
  // This goes straight to the underlying vector, so a name that is already there would appear
  // twice.
  return members.Container::emplace_back(std::move(name), std::move(value)).second;
}

}  // namespace zen
