/*
 * Records one game's play step by step, and later judges an interrupted run of it against that
 * record. Play fills boards, passed and earnings together, so that one index means the same moment
 * in each. RequireResumption reads them by that index, which is why Play must have run first. It
 * looks at the files as they lie before it starts the app on them, because a move writes to the
 * folder.
 */
#include "reliability/install/round.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace zen {
namespace {

/// The members that count what is earned, in any game's save; of a list, its length.
constexpr std::array<std::string_view, 11> kEarnings{"hints",           "stars",
                                                     "Coins",           "star_amount",
                                                     "hint_amount",     "num_levels_completed",
                                                     "last_completed",  "num_stars_earned",
                                                     "stars_earned",    "unlocked_packs",
                                                     "activeLevelIndex"};

void AddEarnings(const Json& json, const std::string& place, Earnings& earnings) {
  if (json.is_string()) {
    // A document may be kept as the text of one.
    if (const Json inner = Json::parse(json.get_ref<const std::string&>(), nullptr, false); inner.is_structured()) {
      // The inner document continues the same path: a member "data" in a.json that holds the text
      // {"stars":3} gives a.json/data/stars = 3.
      AddEarnings(inner, place, earnings);
    }
    return;
  }
  // A failed parse is no object either, so a broken file adds nothing here. Lists are not searched
  // for members.
  if (!json.is_object()) return;
  for (const auto& [name, member] : json.items()) {
    const std::string at = place + "/" + name;
    if (std::ranges::find(kEarnings, name) != kEarnings.end()) {
      if (member.is_number()) earnings[at] = member.get<double>();
      if (member.is_array()) earnings[at] = static_cast<double>(member.size());
    }
    AddEarnings(member, at, earnings);
  }
}

/// Whether it only ever grows in the undisturbed round, as what is earned and never spent does.
bool OnlyGrows(const std::vector<Earnings>& earnings, const std::string& place) {
  for (std::size_t i = 1; i < earnings.size(); ++i) {
    const auto before = earnings[i - 1].find(place), after = earnings[i].find(place);
    // A place may turn up late, but once there it must neither vanish nor shrink: 3, 3, 5 passes
    // and 3, 1, 5 does not.
    if (before == earnings[i - 1].end()) continue;
    if (after == earnings[i].end() || after->second < before->second) return false;
  }
  return true;
}

}  // namespace

Earnings EarningsIn(const FilePath& folder) {
  Earnings earnings;
  for (const auto& [file, bytes] : ReadFiles(folder)) {
    if (file.extension() == ".json") AddEarnings(Json::parse(bytes, nullptr, false), file.string(), earnings);
  }
  return earnings;
}

void Round::Play(Sitting& sitting, const std::function<void()>& seen) {
  const FilePath& folder = sitting.Options().dataFolder;
  // Entry 0 is the state before any move, matching the saved board that boards starts with and the
  // empty list in passed.
  earnings = {EarningsIn(folder)};
  if (sitting.Open(game.playable) != game.board) throw Fault("The saved game is not continued");
  std::vector<std::string> passing;
  Object watcher;
  Slot<FrameLoop>().FrameEnded.Connect(watcher, [&] {
    const std::string board = game.playable.board();
    if (!board.empty() && board != boards.back() && std::ranges::count(passing, board) == 0) passing.push_back(board);
  });
  sitting.PlayRound(game.playable, [&](const std::string& board) {
    boards.push_back(board);
    // The frame handler may have noted the board that play came to rest on too. Removing it leaves
    // only the ones in between.
    std::erase(passing, board);
    passed.push_back(std::exchange(passing, {}));
    earnings.push_back(EarningsIn(folder));
    seen();
  });
}

void Round::RequireResumption(const FilePath& folder, std::size_t first, std::size_t last) const {
  for (const auto& [file, bytes] : ReadFiles(folder)) RequireWhole(folder / file);
  const Earnings kept = EarningsIn(folder);
  for (const auto& [place, amount] : earnings.at(first)) {
    // Hints that go from 3 to 2 in the undisturbed round are being spent, so a lower amount proves
    // no loss.
    if (!OnlyGrows(earnings, place)) continue;
    const auto now = kept.find(place);
    if (now == kept.end() || now->second < amount) {
      throw Fault(fmt::format("{} was {} at board {}, and is {}", place, amount, first,
                              now == kept.end() ? "gone" : fmt::format("{}", now->second)));
    }
  }
  for (const auto& other : PlayedInstall::Get().games) {
    // The round's own game is recognised by its address, so it must refer to an element of this
    // very list and not to a copy.
    if (&other == &game || HoldsTheSame(Files().Read(folder / other.save), PlayedInstall::Get().files.at(other.save))) {
      continue;
    }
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

  // A game whose last position is the last allowed one may have saved its end with it, before that was seen.
  const auto allowed = std::span(boards).first(std::min(last + 2, boards.size())).subspan(first);
  // With first 2 and last 3, allowed holds boards 2 to 4. Board 4 only helps to tell whether the
  // game may have ended, while 2 and 3 are the ones to go on from.
  const bool mayHaveEnded = std::ranges::count(allowed, "") > 0;
  const auto end = std::ranges::find(boards, "");
  const auto seen = std::ranges::find(boards.begin(), end, board);
  const auto onTheWay = std::span(passed).first(std::min(last + 1, passed.size())).subspan(first + 1);
  const bool wasPassed =
      std::ranges::any_of(onTheWay, [&](const auto& way) { return std::ranges::count(way, board) > 0; });
  // A board not seen before the end passes only if that end was in reach. For boards A, B, "", D
  // with first and last both 1, B and a new board pass, while A is a step back and fails.
  if (std::ranges::count(allowed.first(std::min(allowed.size(), last + 1 - first)), board) == 0 && !wasPassed &&
      (seen != end || !mayHaveEnded)) {
    throw Fault(fmt::format(
        "The game goes on from {}, and not from board {} to {} of: {}",
        seen == end ? fmt::format("a new board, {}", board) : fmt::format("board {}", seen - boards.begin()), first,
        last, fmt::join(boards, " | ")));
  }
  sitting.Move(game.playable);
}

void RequireWhole(const FilePath& file) {
  if (file.extension() == ".json" && Files().Exists(file) && !Json::accept(Files().Read(file))) {
    throw Fault(fmt::format("{} is not whole", file.filename().string()));
  }
}

}  // namespace zen
