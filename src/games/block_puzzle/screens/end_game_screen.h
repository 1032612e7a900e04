#pragma once

#include "datakit/prefs_value.h"
#include "engine/canvas/label.h"
#include "games/block_puzzle/screens/backward_screen.h"

namespace zen::BlockPuzzle {

class DailyProgressView;
class GameScreen;

/// What an end screen shows, and the game screen that it came from, which stays under it.
struct FinishIntent {
  int Score = 0;
  bool IsHighScore = false;
  Ref<GameScreen> Game;
};

/// The end of a classic game: the score, the best, the board as it ended, and the ways on.
class EndGameScreen : public BackwardScreen<FinishIntent> {
 public:
  enum class Ending { Plain, HighScore, DailyWin, DailyLoss };

  explicit EndGameScreen(Ending ending = Ending::Plain) : ending_(ending) {}

  std::optional<ScreenTemplate> ScreenTemplateOverride(const FinishIntent& intent) const override;

  void OnBackButton() override;
  void OnClickRetryButton();
  void OnClickNewGameButton();
  void OnClickContinueButton();
  void OnClickMiniGameButton();
  void OnClickDailyChallengeButton();

 protected:
  void Build(Node& root) override;
  void OnScreenLoading() override;
  virtual void BuildActions(Node& page);

  Ending ending_;
  Ref<Label> headerText_, scoreText_, gemsText_;
  Ref<Node> snapshotHolder_, dailyChallengeButton_;
  std::string screenName_ = "Game_End";
};

/// The same with a trophy: a new best score.
class EndGameHighScoreScreen : public EndGameScreen {
 public:
  EndGameHighScoreScreen() : EndGameScreen(Ending::HighScore) {}
};

/// The day's challenge won.
class EndDailyWinScreen : public EndGameScreen {
 public:
  EndDailyWinScreen() : EndGameScreen(Ending::DailyWin) {}
  std::optional<ScreenTemplate> ScreenTemplateOverride(const FinishIntent&) const override { return std::nullopt; }

  /// The first gem ever collected opens a popup of its own.
  static PrefsValue<bool> IsFirstGem() { return {"is_first_gem", true}; }

  void OnClickCollectButton();

 protected:
  void BuildActions(Node& page) override;
  void OnScreenLoading() override;

 private:
  Ref<DailyProgressView> progressView_;
  Ref<Node> collectButtonAvailable_, activeGameAvailable_, firstGemTextShow_, allGemsCollectedTextShow_;
};

/// The day's challenge lost: it may be tried again.
class EndDailyLoseScreen : public EndGameScreen {
 public:
  EndDailyLoseScreen() : EndGameScreen(Ending::DailyLoss) {}
  std::optional<ScreenTemplate> ScreenTemplateOverride(const FinishIntent&) const override { return std::nullopt; }
};

}  // namespace zen::BlockPuzzle
