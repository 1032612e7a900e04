// Makes the shipped block-escape levels from the batches of a settings file. The same seed gives the same boards;
// each written level is stamped with the time it was made, so a level made anew is told apart from the old one.

#include <filesystem>
#include <fstream>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/json.h"
#include "level_maker.h"

int main(int argc, char** argv) {
  std::string settingsPath;
  std::string base = ".";
  zen::levels::MakerOptions options;
  CLI::App program("Makes the block-escape levels.");
  program.add_option("settings", settingsPath, "The batches, as JSON")->required()->check(CLI::ExistingFile);
  program.add_option("--base", base, "The folder that the settings' output folder is relative to");
  program.add_option("--seed", options.seed, "The shipped levels come from seed 1");
  program.add_option("--iterations", options.iterations, "Annealing steps of one try");
  program.add_option("--attempts", options.attempts, "Tries of one level before its batch gives up");
  program.add_option("--parallel", options.parallel, "Generators at work side by side")->check(CLI::PositiveNumber);
  CLI11_PARSE(program, argc, argv);

  std::ifstream file(settingsPath);
  std::stringstream text;
  text << file.rdbuf();
  try {
    const auto settings = zen::FromJsonText<zen::block_escape::LevelCreatorSettings>(text.str());
    return zen::levels::MakeLevels(settings, base, options) ? 0 : 1;
  } catch (const zen::JsonError& error) {
    fmt::print(stderr, "{} does not read: {}\n", settingsPath, error.what());
    return 1;
  }
}
