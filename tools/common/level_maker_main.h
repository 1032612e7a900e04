#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <CLI/CLI.hpp>

namespace zen::levels {

/// The command line of a maker of pack levels: "--folder", where the packs' folders go (`folder` unless given), and
/// "--seed" (1 unless given, which gives the shipped levels). Runs `make` with them; 0 when it succeeds.
inline int RunLevelMaker(int argc, char** argv, const std::string& description, std::string folder,
                         const std::function<bool(const std::string& folder, std::uint64_t seed)>& make) {
  std::uint64_t seed = 1;
  CLI::App program(description);
  program.add_option("--folder", folder, "Where the packs' folders go");
  program.add_option("--seed", seed, "The shipped levels come from seed 1");
  CLI11_PARSE(program, argc, argv);
  return make(folder, seed) ? 0 : 1;
}

}  // namespace zen::levels
