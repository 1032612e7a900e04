/*
 * Turns one line of text into a JSON answer. Answer has Parse look the first word up in
 * `kCommands`, and the parser found there reads the remaining words into an Action that holds its
 * own values. The Action runs on the Driver only after the whole line has been read without error,
 * so a malformed command does not reach the Driver half done. An exception from parsing or running
 * becomes the error of the answer.
 */
#include "driver/commands.h"

#include <functional>
#include <limits>
#include <map>
#include <variant>

#include "driver/arguments.h"
#include "engine/core/json.h"
#include "engine/core/runtime.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"

namespace zen {
namespace {

constexpr double kSecondsInDay = 24 * 60 * 60;
constexpr double kLongestWait = kSecondsInDay;
constexpr double kLongestPause = 100 * 365 * kSecondsInDay;
constexpr int kLastPointer = 99;

/// What a command does, once all its words have been found sound. It may add members to the answer.
using Action = std::function<void(Driver&, Json& answer)>;
using Parser = Action (*)(Arguments&);

// Binds an operation of the Driver to values that are copied into the Action, since the words they
// were read from are gone by the time it runs.
template <class... Parameters, class... Values>
Action Call(void (Driver::*operation)(Parameters...), Values... values) {
  return [=](Driver& driver, Json&) { (driver.*operation)(values...); };
}

/// Reports an operation's result as one member of the answer, or, with no name, as several.
Action Report(auto operation, std::string name = {}) {
  return [=](Driver& driver, Json& answer) {
    const Json result = ToJson((driver.*operation)());
    // Without a name the result has to be a JSON object, as its members are merged into the
    // answer.
    answer.update(name.empty() ? result : Json{{name, result}});
  };
}

int PointerId(Arguments& words) { return words.IsEmpty() ? 0 : words.Number("a pointer id", 0, kLastPointer); }

Seconds Span(Arguments& words, double longest) { return Seconds(words.Number("seconds", 0.0, longest)); }

std::string Unquote(std::string_view quoted) {
  // The caller has already seen the opening quote. The length check refuses a lone quote, which
  // would otherwise count as both the opening and the closing one.
  if (quoted.size() < 2 || !quoted.ends_with('"')) throw DriverError("The text has no closing quote");
  try {
    return FromJsonText<std::string>(quoted);
  } catch (const JsonError&) {
    // Text that is no valid JSON string is taken as it stands between the quotes: "a\d" has an
    // unknown escape and gives a\d.
    return std::string(quoted.substr(1, quoted.size() - 2));
  }
}

Action ParseTap(Arguments& words) {
  // Reads from a copy of the words, so that `words` is still whole when the target turns out to be
  // a point.
  const std::string target(Trim(Arguments(words).Rest("a point, a name or a quoted text")));
  const std::vector<std::string> pieces = Split(target, ' ', EmptyPieces::Drop);
  // "10 20" is a point, while "10" alone and "Play now" are names. "10 apples" counts as a point
  // because of its first piece, and is then refused for its y.
  if (pieces.size() == 2 && ParseNumber<double>(pieces[0])) return Call(&Driver::TapAt, words.Point());
  // The text was read from the copy, so it is taken off here too; otherwise ExpectEnd would find
  // it left over.
  words.Rest("a name");
  return target.starts_with('"') ? Call(&Driver::TapText, Unquote(target)) : Call(&Driver::Tap, target);
}

Action ParseDrag(Arguments& words) {
  // Taken in a statement of its own, because the order in which the arguments of a call are
  // evaluated is not fixed and the two points could be swapped.
  const Vec2 from = words.Point();
  return Call(&Driver::Drag, from, words.Point());
}

template <auto Step>
Action ParsePointerStep(Arguments& words) {
  const Vec2 point = words.Point();
  return Call(Step, point, PointerId(words));
}

Key KeyNamed(std::string_view name) {
  if (name == "back") return Key::Back;
  if (name == "space") return Key::Space;
  if (name == "enter") return Key::Enter;
  if (name == "backspace") return Key::Backspace;
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return LetterKey(name[0]);
  throw DriverError(fmt::format("There is no key \"{}\"", name));
}

Action ParseResize(Arguments& words) {
  const auto side = [&](const char* what) { return words.Number(what, Display::kMinSide, Display::kMaxSide); };
  // The braces fix the order: width first, then height.
  return Call(&Driver::Resize, PixelSize{side("a width"), side("a height")});
}

PreferenceValue ToPreference(const Json& json) {
  if (json.is_boolean()) return json.get<bool>() ? 1 : 0;
  // The way a number is written decides its type: 3 is stored as an int and 3.0 as a float. Arrays
  // and objects are stored as their JSON text.
  if (json.is_number_integer()) return FromJson<int>(json);
  if (json.is_number()) return FromJson<float>(json);
  return json.is_string() ? json.get<std::string>() : PrintJson(json);
}

Action ParsePreference(Arguments& words) {
  const std::string key(words.Word("a key"));
  std::optional<Json> given;
  // The value is parsed before the Action exists, so broken JSON leaves the preference untouched.
  // With no value the command only reads.
  if (!words.IsEmpty()) given.emplace(ParseJson(words.Rest("a value")));
  return [=](Driver&, Json& answer) {
    auto& preferences = Slot<Preferences>();
    // A JSON null deletes the key, and the answer below then reports null as its value.
    if (given) given->is_null() ? preferences.DeleteKey(key) : preferences.Set(key, ToPreference(*given));
    const PreferenceValue* stored = preferences.Find(key);
    answer["value"] = stored ? std::visit([](const auto& value) { return ToJson(value); }, *stored) : Json();
  };
}

/// "on" or "off" holds the network's reachability so; "device" leaves it to the machine again.
Action ParseNetwork(Arguments& words) {
  const std::string_view state = words.Word("on, off or device");
  if (state != "on" && state != "off" && state != "device") {
    throw DriverError(fmt::format("The network is \"on\", \"off\" or \"device\", not \"{}\"", state));
  }
  // An empty optional stands for "device". The Action captures this and not `state`, which is only
  // a view into the line.
  const std::optional<bool> forced = state == "device" ? std::nullopt : std::optional(state == "on");
  return [=](Driver&, Json&) { Slot<Device>().forcedReachability = forced; };
}

Action ParseCalls(Arguments&) {
  return [](Driver& driver, Json& answer) {
    // The array is set up first, so that an answer without calls still has an empty list.
    Json& calls = answer["calls"] = Json::array();
    for (const auto& [kind, value] : driver.TakeCalls()) calls.push_back({{"kind", kind}, {"value", value}});
  };
}

// The parsers are plain function pointers, so a lambda in this table cannot capture anything.
const std::map<std::string_view, Parser> kCommands{
    {"wait", [](Arguments& words) { return Call(&Driver::Wait, Span(words, kLongestWait)); }},
    {"tap", ParseTap},
    {"drag", ParseDrag},
    {"down", ParsePointerStep<&Driver::Down>},
    {"move", ParsePointerStep<&Driver::Move>},
    {"up", [](Arguments& words) { return Call(&Driver::Up, PointerId(words)); }},
    {"key", [](Arguments& words) { return Call(&Driver::PressKey, KeyNamed(words.Word("a key"))); }},
    {"type", [](Arguments& words) { return Call(&Driver::Type, std::string(words.Rest("a text"))); }},
    {"pause", [](Arguments& words) { return Call(&Driver::Pause, Span(words, kLongestPause)); }},
    {"resize", ParseResize},
    {"view", [](Arguments&) { return Report(&Driver::Look); }},
    {"shot", [](Arguments& words) { return Call(&Driver::Shot, FilePath(Trim(words.Rest("a file")))); }},
    {"events", [](Arguments&) { return Report(&Driver::TakeEvents, "events"); }},
    {"calls", ParseCalls},
    {"pref", ParsePreference},
    {"network", ParseNetwork},
    {"stats", [](Arguments&) { return Report(&Driver::TakeStats); }},
    {"quit", [](Arguments&) { return Call(&Driver::Quit); }},
};

Action Parse(std::string_view line) {
  // A line that ended in CR LF still carries the CR, which would otherwise become part of the last
  // word or text.
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (!IsValidUtf8(line) || line.find('\0') != line.npos) throw DriverError("The line is not UTF-8 text");
  Arguments words(line);
  const std::string_view name = words.Word("a command");
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw DriverError(fmt::format("There is no command \"{}\"", name));
  Action action = command->second(words);
  // Parsers take only the words they know, so extra ones are caught here, before the Action can
  // run.
  words.ExpectEnd();
  return action;
}

}  // namespace

std::string Answer(Driver& driver, std::string_view line) {
  Json answer{{"ok", true}};
  try {
    Parse(line)(driver, answer);
  } catch (const std::exception& error) {
    // Replaces the whole answer, including members that the Action added before it failed.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Added after both outcomes, so a failed command reports the app's exceptions as well.
  answer["exceptions"] = driver.TakeExceptions();
  if (driver.HasQuitByItself()) answer["quit"] = true;
  // What the app shows or throws may be damaged text, and is reported all the same.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace zen
