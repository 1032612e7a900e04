#pragma once

#include <optional>

#include "engine/animation/tween.h"
#include "engine/canvas/label.h"
#include "games/block_puzzle/rules/game_logic.h"

namespace zen::BlockPuzzle {

/// The points of a placement that cleared, with its combo or its streak, rising over the board for a moment.
class ScoreChangingView : public Component {
 public:
  enum class Kind { Combo, Streak };

  static constexpr Seconds TIME_TO_HIDE = 5s;
  static constexpr Seconds DefaultShowingTime = 1s;

  explicit ScoreChangingView(Kind kind) : kind_(kind) {}

  bool IsFinished() const { return isFinished_; }
  void Setup(const GameLogic::ScoreChanging& score);
  Task<> Show(GameLogic::ScoreChanging score, std::optional<Seconds> time = std::nullopt);
  void Open();
  /// Once only.
  void Dispose();

 private:
  void Build(Node& root) override;

  Kind kind_;
  Ref<Label> text_, xComboText_, xStreakText_;
  bool isFinished_ = false;
};

}  // namespace zen::BlockPuzzle
