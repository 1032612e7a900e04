// Each trial lets the disk down at one step of one save, in a round of one game.

#include <algorithm>
#include <cstdlib>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "reliability/install/round.h"
#include "reliability/install/trial.h"
#include "support/engine/disk_faults.h"
#include "support/engine/temporary_folder.h"

namespace zen {
namespace {

struct Step {
  FileStep kind;
  FilePath file;
  /// How many steps came before it, and the last board that was seen.
  int number;
  std::size_t board;
};

enum class Mishap {
  /// The step fails, and the next move must be saved.
  Failure,
  /// From this step on no bytes are taken, and the next move must be played all the same.
  FullDisk,
  /// The process ends before the step.
  Death,
};

std::string Describe(const Step& step) {
  constexpr const char* kVerbs[]{"opening", "reading", "writing", "flushing", "renaming to", "removing", "making"};
  return fmt::format("{} {}", kVerbs[static_cast<int>(step.kind)], step.file.string());
}

/// Plays the round undisturbed.
std::vector<Step> StepsOf(Round& round) {
  const TemporaryFolder folder;
  WriteFiles(folder.Path(), PlayedInstall::Get().files);
  std::vector<Step> steps;
  const auto note = [&](FileStep kind, const FilePath& file) {
    const int number = static_cast<int>(steps.size());
    steps.push_back({kind, file.lexically_relative(folder.Path()), number, round.boards.size() - 1});
    return std::error_code();
  };
  Sitting sitting(folder.Path(), Round::Plan([&] { Slot<Files>().Intercept(note); }));
  round.Play(sitting);
  Slot<Files>().Intercept({});
  return steps;
}

/// Ends the process, at the step or two boards after it.
void PlayInto(const Round& undisturbed, const Step& step, Mishap mishap, const FilePath& folder) {
  int number = 0;
  const auto disk = [&](FileStep kind, const FilePath& file) {
    if (number++ < step.number) return std::error_code();
    if (number == step.number + 1) {
      if (kind != step.kind || file != folder / step.file) std::abort();
      if (mishap == Mishap::Death) std::_Exit(EXIT_SUCCESS);
      if (mishap == Mishap::Failure) return std::make_error_code(std::errc::io_error);
    }
    return mishap == Mishap::FullDisk ? FullDisk()(kind, file) : std::error_code();
  };
  Round round{undisturbed.game};
  Sitting sitting(folder, Round::Plan([&] { Slot<Files>().Intercept(disk); }));
  round.Play(sitting, [&] {
    const std::size_t seen = round.boards.size() - 1;
    if (round.boards[seen] != undisturbed.boards.at(seen)) throw Fault("Play takes another course");
    for (const auto& [file, bytes] : ReadFiles(folder)) RequireWhole(folder / file);
    if (seen == std::min(step.board + 2, undisturbed.boards.size() - 1)) std::_Exit(EXIT_SUCCESS);
  });
}

void Try(const Round& round, const Step& step, Mishap mishap, const FilePath& folder) {
  WriteFiles(folder, PlayedInstall::Get().files);
  if (const std::string finding = FindingOf([&] { PlayInto(round, step, mishap, folder); }); !finding.empty()) {
    throw Fault(finding);
  }
  const std::size_t next = step.board + 2;
  const bool hasRecovered = mishap == Mishap::Failure && next < round.boards.size();
  round.RequireResumption(folder, hasRecovered ? next : step.board, mishap == Mishap::Death ? step.board + 1 : next);
}

/// What makes steps alike: their kind and the next one's, their file, and whether a game starts, goes on or ends.
using Likeness = std::tuple<FileStep, FileStep, FilePath, int>;

/// One of each likeness that has not been seen. Reading a save is no part of writing one, and is left out.
std::vector<Step> StepsToTry(Round& round, std::set<Likeness>& seen) {
  const std::vector<Step> steps = StepsOf(round);
  const std::size_t end = std::ranges::find(round.boards, "") - round.boards.begin();
  std::vector<Step> chosen;
  for (const Step& step : steps) {
    const bool goesOn = &step != &steps.back() && (&step + 1)->file == step.file;
    const FileStep next = goesOn ? (&step + 1)->kind : step.kind;
    if (step.file.extension() == ".json" && (step.kind == FileStep::Read || next == FileStep::Read)) continue;
    const int stage = step.board + 1 >= end ? 2 : step.board > 0;
    if (seen.emplace(step.kind, next, step.file, stage).second) chosen.push_back(step);
  }
  return chosen;
}

TEST(InterruptedWrites, LeaveTheOldSaveOrTheNew) {
  constexpr std::pair<Mishap, const char*> kMishaps[]{
      {Mishap::Failure, "failure"}, {Mishap::FullDisk, "full disk"}, {Mishap::Death, "death"}};
  std::vector<Trial> trials;
  std::set<Likeness> seen;
  for (const auto& game : PlayedInstall::Get().games) {
    Round round{game};
    for (const Step& step : StepsToTry(round, seen)) {
      for (const auto& [mishap, name] : kMishaps) {
        if (mishap == Mishap::FullDisk && step.kind != FileStep::Write) continue;
        trials.push_back({fmt::format("{}: {} at step {}, {}", game.playable.name, name, step.number, Describe(step)),
                          [=](const FilePath& folder) { Try(round, step, mishap, folder); }});
      }
    }
  }
  RunTrials(trials, 4);
}

}  // namespace
}  // namespace zen
