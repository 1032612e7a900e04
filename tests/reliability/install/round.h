#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "reliability/install/played_install.h"

namespace zen {

/// What the saves hold of a player's gains: each currency's amount and each count of levels won, by file and place.
using Earnings = std::map<std::string, double>;

Earnings EarningsIn(const FilePath& folder);

/// A start of the played install and a few moves in one game, past its end and into the next. It goes the same way
/// every time, so that an interrupted one can be held against an undisturbed one.
struct Round {
  /// Where the round begins, once the install's files are in the folder.
  static SittingPlan Plan(std::function<void()> prepare = {}) { return {.number = 2, .prepare = std::move(prepare)}; }

  /// Adds to `boards` each one that is seen, the saved one being the first, and then tells `seen`.
  void Play(Sitting& sitting, const std::function<void()>& seen = [] {});

  /// Starts the app, and throws a Fault unless every stored file is whole, nothing earned by board `first` is lost,
  /// and the game goes on from one of these boards and takes a move. After a game's end it must be a new one.
  void RequireResumption(const FilePath& folder, std::size_t first, std::size_t last) const;

  const PlayedInstall::Game& game;
  std::vector<std::string> boards{game.board};
  /// As the saves stood at each board.
  std::vector<Earnings> earnings;
  /// Of each board, those that play passed through at the ends of frames on its way from the one before: a move may
  /// be saved in parts, as each ball that leaves a maze is.
  std::vector<std::vector<std::string>> passed{{}};
};

/// Throws a Fault when the file is a save, and not a whole one.
void RequireWhole(const FilePath& file);

}  // namespace zen
