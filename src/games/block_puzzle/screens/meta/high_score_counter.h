#pragma once

#include <array>

#include "engine/animation/ease.h"
#include "engine/canvas/label.h"
#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace zen::BlockPuzzle {

/// A drum of the five best scores, from today's to the best ever, that rolls to show one period at a time.
class HighScoreCounter : public Component {
 public:
  enum class Score { Today = 0, ThisWeek = 1, ThisMonth = 2, ThisYear = 3, AllTime = 4 };
  static constexpr int kPeriods = 5;

  explicit HighScoreCounter(Seconds spinSpeed = 0.25s, Ease ease = Ease::Linear) : spinSpeed_(spinSpeed), ease_(ease) {}

  /// Rolls to the period, a quarter of a second for each row on the way.
  void SetCurrentScore(Score period);
  Score CurrentScore() const { return currentScore_; }
  /// The period's row, with at least four digits.
  void SetScoreValue(Score period, int value);

 private:
  void Build(Node& node) override;

  Seconds spinSpeed_;
  Ease ease_;
  Ref<Node> drum_;
  std::array<Ref<Label>, kPeriods> labels_;
  Score currentScore_ = Score::Today;
};

}  // namespace zen::BlockPuzzle
