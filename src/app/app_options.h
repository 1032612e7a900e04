#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/clock.h"
#include "engine/graphics/bitmap.h"
#include "engine/system/files.h"

namespace zen {

struct AppOptions {
  /// Empty for the user's own.
  FilePath dataFolder;
  /// Of the window. Without it, the host chooses.
  std::optional<PixelSize> size;
  /// The base address of the game server.
  std::optional<std::string> server;
  /// A file with a JSON object, whose members replace those of the shipped remote configuration.
  std::optional<FilePath> config;
  std::optional<std::uint64_t> seed;
  /// Makes the clock virtual, starting at this moment.
  std::optional<std::chrono::sys_time<Ticks>> clock;
};

enum class Program { Game, Driver };

/// Gives nothing when the help was asked for, and printed. Throws, with one line for the user, on a bad flag.
std::optional<AppOptions> ParseCommandLine(Program program, int argc, const char* const* argv);

}  // namespace zen
