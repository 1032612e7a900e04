#include "reliability/install/trial.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/text.h"
#include "support/app/at_length.h"
#include "support/engine/temporary_folder.h"

namespace zen {
namespace {

constexpr unsigned kLongestWorkInRealSeconds = 120;

std::vector<Trial> Choose(std::vector<Trial> trials, int usualCount) {
  if (const char* wanted = std::getenv("ZENTILE_TRIAL")) {
    std::erase_if(trials, [&](const Trial& trial) { return !Contains(trial.name, wanted); });
    return trials;
  }
  if (IsAtLength()) return trials;
  std::vector<Trial> chosen;
  for (int i = 0; i < usualCount; ++i) chosen.push_back(trials.at((2 * i + 1) * trials.size() / (2 * usualCount)));
  return chosen;
}

}  // namespace

std::string FindingOf(const std::function<void()>& work) {
  const TemporaryFolder folder;
  const FilePath note = folder.Path() / "finding";
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("Cannot make a process for the trial");
  if (child == 0) {
    alarm(kLongestWorkInRealSeconds);
    try {
      work();
    } catch (const std::exception& finding) {
      Files().Write(note, finding.what());
    }
    std::_Exit(EXIT_SUCCESS);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (status != 0) return WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? "The app hangs" : "The app crashed";
  return Files().Exists(note) ? Files().Read(note) : "";
}

void RunTrials(const std::vector<Trial>& trials, int usualCount) {
  const std::vector<Trial> chosen = Choose(trials, usualCount);
  // One process runs trial after trial, and notes which; after a finding, a new one takes over.
  const TemporaryFolder notes;
  const FilePath progress = notes.Path() / "progress";
  for (std::size_t next = 0; next < chosen.size(); ++next) {
    const std::string finding = FindingOf([&] {
      for (; next < chosen.size(); ++next) {
        Files().Write(progress, std::to_string(next));
        alarm(kLongestWorkInRealSeconds);
        if (IsAtLength()) fmt::print(stderr, "{}/{} {}\n", next + 1, chosen.size(), chosen[next].name);
        chosen[next].run(TemporaryFolder().Path());
      }
    });
    next = std::stoul(Files().Read(progress));
    if (!finding.empty()) ADD_FAILURE() << chosen[next].name << "\n  " << finding;
  }
  fmt::print("Ran {} of {} trials\n", chosen.size(), trials.size());
}

}  // namespace zen
