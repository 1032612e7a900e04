/*
 * Renders each score and writes it as a WAV file below the folder named by the program's single
 * argument.
 */
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "scores.h"

namespace {

void WriteSounds(const std::filesystem::path& folder) {
  for (const auto& score : zen::sounds::AllScores()) {
    const auto path = folder / (score.name + ".wav");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    // Flushing inside the test brings a failed write out here; the file's destructor would drop it
    // silently.
    if (!(file << Render(score).ToWav() << std::flush)) throw std::runtime_error("Cannot write " + path.string());
  }
}

}  // namespace

int main(int count, char** arguments) try {
  if (count != 2 || arguments[1][0] == '-') throw std::invalid_argument("Usage: make-sounds assets/sounds");
  WriteSounds(arguments[1]);
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return 1;
}
