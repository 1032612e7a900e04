#pragma once

#include "games/block_puzzle/rules/game_processors.h"
#include "games/block_puzzle/rules/kerrowa_config.h"
#include "games/block_puzzle/screens/backward_screen.h"

namespace zen::BlockPuzzle {

class DailyProgressView;
class MinigameAreaController;

/// The game's own home: the best score, play or continue, and in the variants with them the daily challenge, its
/// calendar and the gems. It also holds the ways by which every screen starts a game or comes home.
class HomeScreen : public BackwardScreen<> {
 public:
  using Variant = KerrowaConfig::LobbyVariant;

  explicit HomeScreen(Variant variant = Variant::Lobby) : variant_(variant) {}

  /// Reports a new game to the shell, then starts it after an interstitial, whether one shows or not.
  static void PushNewGame(GameIntent intent);
  /// Empties the stack and pushes the game screen of the intent's mode; a mode with no screen is refused.
  static void PushNewGameWithoutAD(GameIntent intent);
  /// Empties the stack and opens the home screen.
  static void PushLobby();
  /// Its tutorial first, unless the player already has gems; then today's challenge.
  static void LoadDailyChallenge();
  static void AskToQuitAndroid();

  std::optional<ScreenTemplate> ScreenTemplateOverride(const EmptyIntent&) const override;
  void Refresh();

  void OnBackButton() override { OnClickLobbyButton(); }
  void OnClickContinueButton();
  void OnClickPlayNewGameButton();
  void OnClickGrannyButton();
  void OnClickDailyButton();
  void OnClickDailyCalendarButton();
  void OnClickCollectionsButton();
  void OnClickStatsButton();
  void OnClickSettingsButton();
  void OnClickLobbyButton();

  void OnResume() override;

 private:
  void Build(Node& root) override;
  void OnScreenLoading() override;
  void BuildPlayButtons(Node& parent);
  void BuildDailyCard(Node& parent);

  Variant variant_;
  Ref<Node> activeGameAvailable_, newGameOnly_;
  Ref<Node> dailyChallengeAvailable_, dailyDone_;
  Ref<Node> gemsCollectionButton_, calendarViewButton_;
  Ref<MinigameAreaController> minigameArea_;
  Ref<DailyProgressView> monthProgress_;
  DateTime lobbyTime_;
};

}  // namespace zen::BlockPuzzle
