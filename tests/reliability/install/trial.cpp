/*
 * Runs trials in forked child processes, so that a crash, a hang or an exception becomes a text
 * and does not end the test program. RunTrials narrows the list and has FindingOf start a child
 * that works through as many trials as it can. After the fork the two share no memory, so the
 * child reports through files: one for its finding, one for the index of the trial under way.
 */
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

std::vector<Trial> ChooseAll(std::vector<Trial> trials, int usualCount) {
  if (const char* wanted = std::getenv("ZENTILE_TRIAL")) {
    std::erase_if(trials, [&](const Trial& trial) { return !Contains(trial.name, wanted); });
    return trials;
  }
  if (IsAtLength()) return trials;
  std::vector<Trial> chosen;
  // Takes the middle of each of usualCount equal parts: 12 trials and a count of 4 give the
  // indexes 1, 4, 7 and 10. With fewer trials than the count some are chosen twice, and an empty
  // list makes at() throw.
  for (int i = 0; i < usualCount; ++i) chosen.push_back(trials.at((2 * i + 1) * trials.size() / (2 * usualCount)));
  return chosen;
}

/// With ZENTILE_TRIAL_SHARD=K/N, every Nth of them from the Kth on, counted from 0, so that N processes share them.
std::vector<Trial> Choose(const std::vector<Trial>& trials, int usualCount) {
  std::vector<Trial> chosen = ChooseAll(trials, usualCount);
  const char* shard = std::getenv("ZENTILE_TRIAL_SHARD");
  if (!shard) return chosen;
  const std::string_view text(shard);
  const auto slash = text.find('/');
  const auto index = ParseNumber<int>(text.substr(0, slash));
  const auto count = slash == text.npos ? std::nullopt : ParseNumber<int>(text.substr(slash + 1));
  if (!index || !count || *count <= 0 || *index < 0 || *index >= *count) {
    throw std::invalid_argument(fmt::format("ZENTILE_TRIAL_SHARD is \"{}\", and not K/N with K below N", text));
  }
  std::vector<Trial> share;
  for (std::size_t i = *index; i < chosen.size(); i += *count) share.push_back(std::move(chosen[i]));
  return share;
}

}  // namespace

std::string FindingOf(const std::function<void()>& work) {
  const TemporaryFolder folder;
  const FilePath note = folder.Path() / "finding";
  // Text still buffered here would be copied into the child and could be printed twice.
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
    // Skips the exit handlers and static destructors that the child has inherited from the test
    // program.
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
        // Starts the time anew, so that the limit holds for each trial and not for the whole
        // child.
        alarm(kLongestWorkInRealSeconds);
        if (IsAtLength()) fmt::print(stderr, "{}/{} {}\n", next + 1, chosen.size(), chosen[next].name);
        chosen[next].run(TemporaryFolder().Path());
      }
    });
    // The child advanced its own copy of next, so the parent learns from the file where it
    // stopped. A trial may also exit in good order, and the loop then goes on after it.
    next = std::stoul(Files().Read(progress));
    if (!finding.empty()) ADD_FAILURE() << chosen[next].name << "\n  " << finding;
  }
  fmt::print("Ran {} of {} trials\n", chosen.size(), trials.size());
}

}  // namespace zen
