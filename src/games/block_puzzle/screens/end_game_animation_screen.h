#pragma once

#include <functional>

#include "games/block_puzzle/screens/backward_screen.h"

namespace zen::BlockPuzzle {

/// A moment over the finished board before the end screen: "No more moves", or the day won.
class EndGameAnimationScreen : public BackwardScreen<> {
 public:
  EndGameAnimationScreen& SetOnFinish(std::function<void()> onFinish) {
    onFinish_ = std::move(onFinish);
    return *this;
  }

  void OnBackButton() override {}
  void OnClose() override;

  Seconds CloseTimeout = 1500ms;

 protected:
  void Build(Node& root) override;
  void OnScreenLoading() override;
  void OnDestroy() override;
  virtual const char* Title() const { return "End/NoMoreMoves"; }
  virtual const char* Icon() const { return "grid_off"; }

 private:
  Task<> CloseLater();

  std::function<void()> onFinish_;
};

/// The daily challenge won.
class EndDailyAnimationWinScreen : public EndGameAnimationScreen {
 protected:
  const char* Title() const override { return "End/ChallengeComplete"; }
  const char* Icon() const override { return "diamond"; }
};

}  // namespace zen::BlockPuzzle
