/*
 * Turns one value into a list of damaged copies, each with words that say what was done to it. Raw
 * bytes are emptied, zeroed, cut or have a bit flipped, while JSON is walked from the root down,
 * each copy being changed in one place. A preference goes by the type it holds, and a text that
 * parses as an object or list is handed to the JSON walk and printed back to text.
 */
#include "reliability/install/damages.h"

#include <limits>

#include <fmt/format.h>

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/core/text.h"

namespace zen {
namespace {

constexpr int kFlips = 9;
constexpr int kHeaderSize = 40;

using Place = Json::json_pointer;

/// A wrong type or two, and then the far ends of the value's own.
Json WrongValuesFor(const Json& value) {
  if (value.is_boolean()) return {"text", !value.get<bool>()};
  if (value.is_number_integer()) return ParseJson(R"(["text", 0, -1, 2147483647, -2147483648])");
  if (value.is_number()) return ParseJson(R"([[], "NaN", -1, 3e38, 1e300])");
  if (value.is_array()) return ParseJson(R"([7, null, [], [null]])");
  if (!value.is_string()) return ParseJson(R"([7, null, {}])");

  const auto& text = value.get_ref<const std::string&>();
  if (ParseNumber<double>(text)) {
    return {7, "text", "-1", "0", "3155378975999999999", "9223372036854775807", "-9223372036854775808"};
  }
  if (DateTime::Parse(text)) return {7, "text", "0001-01-01T00:00:00Z", "9999-12-31T23:59:59Z"};
  return {7, "", "../{0}<b>"};
}

void AddDamages(const Json& whole, const Place& place, std::vector<Damaged<Json>>& damages) {
  const Json& value = whole.at(place);
  for (const Json& wrong : WrongValuesFor(value)) {
    // A stored 0 already equals one of the wrong integers, and a copy with it put in would not be
    // damaged at all.
    if (wrong == value) continue;
    damages.push_back({fmt::format("{} = {}", place.to_string(), PrintJson(wrong)), whole});
    damages.back().value.at(place) = wrong;
  }
  if (!value.is_structured() || value.empty()) return;

  if (value.is_array()) {
    // [a, b] becomes [a, b, a], where each item is valid and only the repetition is wrong.
    damages.push_back({fmt::format("{} with its first item twice", place.to_string()), whole});
    damages.back().value.at(place).push_back(value.front());
    return AddDamages(whole, place / 0, damages);
  }
  for (const auto& [name, member] : value.items()) AddDamages(whole, place / name, damages);
}

std::optional<Json> StructureIn(const std::string& text) {
  // Without exceptions a failed parse gives a discarded value, which is not structured, so broken
  // text and plain scalars such as 12 both end in nullopt.
  const Json json = Json::parse(text, nullptr, false);
  return json.is_structured() ? std::optional<Json>(std::in_place, json) : std::nullopt;
}

}  // namespace

std::vector<Damaged<std::string>> DamagedBytes(const std::string& bytes) {
  if (bytes.empty()) return {{"filled", "text"}};
  std::vector<Damaged<std::string>> damages{{"emptied", ""}, {"zeroed", std::string(bytes.size(), '\0')}};
  for (const std::size_t length : {std::size_t{1}, bytes.size() / 2, bytes.size() - 1}) {
    damages.push_back({fmt::format("cut to {} bytes", length), bytes.substr(0, length)});
  }
  Random random(bytes.size());
  for (int flip = 0; flip < kFlips; ++flip) {
    // Some are near the start, where a binary file has its header; none is in the zeros that it may end in.
    const int used = static_cast<int>(bytes.find_last_not_of('\0') + 1);
    // Flips 0, 3 and 6 are held to the first 40 bytes, or to the used part when that is shorter.
    // With 100 bytes of which the last 30 are zero, used is 70, and the other six flips range over
    // those.
    const int at = random.Range(0, flip % 3 == 0 ? std::min(used, kHeaderSize) : used);
    const int bit = random.Range(0, 8);
    damages.push_back({fmt::format("with bit {} of byte {} flipped", bit, at), bytes});
    // XOR with a single set bit always changes the byte: bit 3 is 8, which turns 0x41 into 0x49.
    damages.back().value[at] ^= static_cast<char>(1 << bit);
  }
  return damages;
}

std::vector<Damaged<Json>> DamagedJson(const Json& json) {
  std::vector<Damaged<Json>> damages;
  // The empty pointer names the document itself, so the first copies replace the root.
  AddDamages(json, Place(), damages);
  return damages;
}

std::vector<Damaged<Json>> DamagedScalar() {
  std::vector<Damaged<Json>> damages;
  for (const Json& wrong : ParseJson(R"([null, [], true, "../{0}<b>", "NaN", -2147483648, 2147483647, 3e38])")) {
    damages.push_back({" = " + PrintJson(wrong), wrong});
  }
  return damages;
}

std::vector<Damaged<PreferenceValue>> DamagedPreference(const PreferenceValue& value) {
  std::vector<Damaged<PreferenceValue>> damages;
  const auto add = [&](const auto&... wrong) { (damages.push_back({fmt::format(" = {}", wrong), wrong}), ...); };
  if (std::holds_alternative<int>(value)) {
    add(std::string("text"), -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
  } else if (std::holds_alternative<float>(value)) {
    using Limits = std::numeric_limits<float>;
    add(std::string("text"), -1.0f, Limits::max(), Limits::infinity(), Limits::quiet_NaN());
  } else if (const auto json = StructureIn(std::get<std::string>(value))) {
    add(7, std::string("{"));
    for (const auto& [how, wrong] : DamagedJson(*json)) damages.push_back({how, PrintJson(wrong)});
  } else {
    for (const Json& wrong : WrongValuesFor(std::get<std::string>(value))) {
      // For a string, WrongValuesFor gives back strings and the integer 7, so these two branches
      // cover every value.
      wrong.is_string() ? add(wrong.get<std::string>()) : add(wrong.get<int>());
    }
    damages.push_back({" = bad UTF-8", "\xff\xfe"});
  }
  return damages;
}

}  // namespace zen
