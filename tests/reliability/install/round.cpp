#include "reliability/install/round.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace zen {

void Round::Play(Sitting& sitting, const std::function<void()>& seen) {
  if (sitting.Open(game.playable) != game.board) throw Fault("The saved game is not continued");
  sitting.PlayRound(game.playable, [&](const std::string& board) {
    boards.push_back(board);
    seen();
  });
}

void Round::RequireResumption(const FilePath& folder, std::size_t first, std::size_t last) const {
  for (const auto& [file, bytes] : ReadFiles(folder)) RequireWhole(folder / file);
  for (const auto& other : PlayedInstall::Get().games) {
    if (&other == &game || Files().Read(folder / other.save) == PlayedInstall::Get().files.at(other.save)) continue;
    throw Fault(fmt::format("{} has changed", other.save.string()));
  }

  // The preferences and the event queue are not JSON, and say so themselves when they are damaged.
  Object listener;
  std::string complaint;
  const auto listen = [&] {
    Slot<LogOutput>().Written.Connect(listener, [&](const LogLine& line) {
      if (Contains(line.text, "preferences") || Contains(line.text, "queue's file")) complaint = line.text;
    });
  };
  Sitting sitting(folder, {.number = 3, .prepare = listen});
  const std::string board = sitting.Open(game.playable);
  if (!complaint.empty()) throw Fault("The next start complains: " + complaint);

  const auto allowed = std::span(boards).first(std::min(last + 1, boards.size())).subspan(first);
  const auto end = std::ranges::find(boards, "");
  const auto seen = std::ranges::find(boards.begin(), end, board);
  if (std::ranges::count(allowed, board) == 0 && (seen != end || std::ranges::count(allowed, "") == 0)) {
    throw Fault(fmt::format("The game goes on from {}, and not from board {} to {}",
                            seen == end ? "a new board" : fmt::format("board {}", seen - boards.begin()), first, last));
  }
  sitting.Move(game.playable);
}

void RequireWhole(const FilePath& file) {
  if (file.extension() == ".json" && Files().Exists(file) && !Json::accept(Files().Read(file))) {
    throw Fault(fmt::format("{} is not whole", file.filename().string()));
  }
}

}  // namespace zen
