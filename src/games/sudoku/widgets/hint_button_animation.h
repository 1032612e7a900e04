#pragma once

#include <memory>

#include "engine/core/clock.h"
#include "engine/scene/component.h"

namespace zen::Sudoku {

class GameSession;

/// Makes its node blink whenever the player has let that much play time pass without a touch.
class HintButtonAnimation : public Component {
 public:
  static constexpr Seconds SecondsBeforeHintBlink = 20s;

  explicit HintButtonAnimation(std::shared_ptr<const GameSession> session) : session_(std::move(session)) {}

 private:
  void Build(Node& node) override;
  void OnUpdate() override;

  std::shared_ptr<const GameSession> session_;
  Seconds currentCounter_ = SecondsBeforeHintBlink;
};

}  // namespace zen::Sudoku
