/*
 * Turns the command line into AppOptions. Each flag pairs a parser, which gives nothing for text
 * it refuses, with a target field that is written only on success. A refusal becomes an exception
 * that names the flag, what it takes and the text given. The driver gets extra flags for seed and
 * clock.
 */
#include "app/app_options.h"

#include <iostream>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "engine/host/display.h"
#include "engine/system/url.h"

namespace zen {
namespace {

// Empty text is refused, not taken as a path.
std::optional<FilePath> ParsePath(const std::string& text) {
  return text.empty() ? std::nullopt : std::optional<FilePath>(text);
}

std::optional<PixelSize> ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  if (sides.size() != 2) return std::nullopt;
  // "800x600" gives 800 and 600. A side that is not a number becomes 0, and CanBe then judges the
  // size as a whole.
  const PixelSize size{ParseNumber<int>(sides[0]).value_or(0), ParseNumber<int>(sides[1]).value_or(0)};
  return Display::CanBe(size) ? std::optional(size) : std::nullopt;
}

std::optional<std::string> ParseServer(const std::string& text) {
  const std::optional<Url> url = Url::Parse(text);
  const bool isWeb = url && (url->scheme == "http" || url->scheme == "https") && IsValidUtf8(text);
  // Gives back the text as typed, not a form rebuilt from the parsed address.
  return isWeb ? std::optional(text) : std::nullopt;
}

std::optional<std::chrono::sys_time<Ticks>> ParseMoment(const std::string& text) {
  const std::optional<DateTime> moment = DateTime::Parse(text);
  // A time not marked as UTC is refused, since its place on the virtual clock would depend on a
  // time zone.
  if (!moment || moment->Kind() != DateKind::Utc) return std::nullopt;
  return std::chrono::sys_time<Ticks>(moment->SinceUnixEpoch());
}

struct Flag {
  std::string name, value, expected;
};

CLI::Option* AddFlag(CLI::App& parser, const Flag& flag, auto& target, auto parse) {
  // The flag and parser are copied because the callback runs later, during parsing, when the
  // caller's temporaries are gone. The target is held by reference and must still exist then.
  const auto store = [flag, parse, &target](const std::string& text) {
    const auto value = parse(text);
    if (!value) throw std::invalid_argument(fmt::format("{} takes {}, not \"{}\"", flag.name, flag.expected, text));
    target = *value;
  };
  return parser.add_option_function<std::string>(flag.name, store, Capitalize(flag.expected))->type_name(flag.value);
}

}  // namespace

std::optional<AppOptions> ParseCommandLine(Program program, int argc, const char* const* argv) {
  const bool isDriver = program == Program::Driver;
  CLI::App parser(isDriver ? "Plays Zentile with no display: one command a line in, one line of JSON out."
                           : "Zentile, a lobby of calm puzzle games.");
  AppOptions options;
  const std::string sizes = fmt::format("a window size, each side from {} to {}", Display::kMinSide, Display::kMaxSide);
  // Only the driver must name a folder. In the game the path may stay empty, and App then opens
  // the default one.
  AddFlag(parser, {"--data", "DIR", "a folder for saves"}, options.dataFolder, ParsePath)->required(isDriver);
  AddFlag(parser, {"--size", "WxH", sizes}, options.size, ParseSize);
  AddFlag(parser, {"--server", "URL", "the http or https address of a game server"}, options.server, ParseServer);
  AddFlag(parser, {"--config", "FILE", "a JSON file of remote-configuration values"}, options.config, ParsePath);
  if (isDriver) {
    AddFlag(parser, {"--seed", "N", "a whole number to seed all chance"}, options.seed, ParseNumber<std::uint64_t>);
    AddFlag(parser, {"--clock", "TIME", "a UTC time such as 2026-03-15T10:00:00Z"}, options.clock, ParseMoment);
  }

  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << parser.help();
    return std::nullopt;
  }
  return options;
}

}  // namespace zen
