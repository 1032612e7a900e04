/*
 * Shows the rescue game's corner in one of two states: the button that starts it, or the one that
 * explains why it can't be started. MinigameSetup picks the state from the manager's date check
 * and daily flags, on enabling and on the home screen's refresh. OnUpdate rewrites the time left
 * and calls MinigameSetup again when the window runs out. The home screen lends its own buttons
 * through SetButtonsToGlow, so that a hint can light one up.
 */
#include "games/block_puzzle/screens/minigame/minigame_area_controller.h"

#include "engine/animation/tween.h"
#include "engine/canvas/layers.h"
#include "games/block_puzzle/kerrowa_application.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/meta/minigame/hyper_casual_manager.h"
#include "games/block_puzzle/meta/minigame/minigame_field.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/rules/kerrowa_config.h"
#include "games/block_puzzle/screens/daily/meta_games.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {
namespace {

using style::Term;
using style::Tone;
using style::Type;

// How long a hint takes to fade from full to nothing after a tap.
constexpr Seconds kHintFade = 5s;

}  // namespace

void MinigameAreaController::Build(Node& node) {
  Node& column = style::Column(node, {.spacing = style::kSmallGap});
  column.Stretch();
  Node& buttons = style::Row(column);
  minigameButton_ = style::PillButton(
                        buttons, "rescue", Term("Minigame/Rescue"), [this] { OnClickMinigameButton(); },
                        style::Emphasis::Secondary, "timer")
                        .node;
  completedButton_ =
      style::IconButton(buttons, "rescue done", "task_alt", [this] { OnClickCompletedMinigameButton(); }).node;
  tooltipArea_ = style::Row(column);
  timerText_ = style::Text(*tooltipArea_, "", Type::Caption, Tone::SoftInk);
  timerText_->GetNode().SetName("rescue time");
  // The hints take room only while the corner shows.
  hints_ = style::Column(column, {});
  tomorrowHint_ = &style::Paragraph(*hints_, Term("Minigame/TomorrowHint"), Type::Caption).GetNode();
  classicGameHint_ = &style::Paragraph(*hints_, Term("Minigame/ClassicHint"), Type::Caption).GetNode();
}

void MinigameAreaController::MinigameSetup() {
  const Ref<HyperCasualManager> manager = HyperCasualManager::Instance();
  // Without a manager the whole corner is switched off.
  if (!manager) return GetNode().SetActive(false);
  // Once the window has closed, its flags are cleared before the buttons are chosen. Clearing the
  // played flag also stops OnUpdate from calling this method on every frame.
  if (!manager->IsMinigameAvailableByDate()) {
    manager->IsMinigameWinToday.SetValue(false);
    manager->IsClassicGameWasPlayed.SetValue(false);
    manager->IsMinigameWasTriedToday.SetValue(false);
  }
  const bool shown = manager->ShowMinigameButtonOnLobbyScreen();
  // At most one of the two buttons shows. An open window without a win gives the rescue button; a
  // win, or a closed window, gives the other.
  const bool playable = manager->IsMinigameAvailableByDate() && !manager->IsMinigameWinToday.Value();
  minigameButton_->SetActive(shown && playable);
  completedButton_->SetActive(shown && !playable);
  tooltipArea_->SetActive(shown);
  hints_->SetActive(shown);
  // The hints start out transparent but active, so they keep their room in the column and nothing
  // shifts when one appears.
  for (Node* hint : {tomorrowHint_.Get(), classicGameHint_.Get()}) {
    hint->GetOrAdd<FadeGroup>().SetAlpha(0);
  }
}

void MinigameAreaController::OnUpdate() {
  const Ref<HyperCasualManager> manager = HyperCasualManager::Instance();
  if (!manager) return;
  // As a span: the availability comes from the remote settings, and a date that far off may lie outside the calendar.
  const auto remaining = (manager->ClassicGameData.Value() - DateTime::UtcNow()) +
                         std::chrono::minutes{KerrowaConfig::SaveTheDayAvailability()};
  // With 60 minutes allowed and a stored time 10 minutes ago, 50 minutes remain. Floor rounds
  // downward, so half a second past the end gives -1, not 0.
  timerText_->SetText(MinigameTimeLeftText(std::chrono::floor<std::chrono::seconds>(remaining)));
  if (!manager->IsMinigameAvailableByDate() && manager->IsClassicGameWasPlayed.Value()) MinigameSetup();
}

void MinigameAreaController::ShowHint(Node& hint) {
  auto& fade = hint.GetOrAdd<FadeGroup>();
  // Stops the fade of an earlier tap, so that each tap shows the hint in full and starts the whole
  // fade again.
  Tween::KillAll(hint);
  fade.SetAlpha(1);
  Tween::Fade(hint, 0, kHintFade);
}

void MinigameAreaController::OnClickCompletedMinigameButton() {
  const Ref<HyperCasualManager> manager = HyperCasualManager::Instance();
  if (!manager) return;
  // The win is checked first: after it the hint is about tomorrow, even though a classic game was
  // played too.
  if (manager->IsMinigameWinToday.Value()) return ShowHint(*tomorrowHint_);
  if (manager->IsClassicGameWasPlayed.Value()) return;
  ShowHint(*classicGameHint_);
  // Points to the button that leads into a classic game now: continue when a main game is active,
  // otherwise new game. Both are empty until SetButtonsToGlow is called, and then only the hint
  // shows.
  const Ref<Node>& button = KerrowaApplication::IsMainGameActive() ? continueButton_ : newGameButton_;
  if (button) style::Glow(*button);
}

void MinigameAreaController::SetButtonsToGlow(Node& continueButton, Node& newGameButton) {
  continueButton_ = continueButton;
  newGameButton_ = newGameButton;
}

void MinigameAreaController::OnClickMinigameButton() {
  KerrowaAnalytics::LogEventLobby(KerrowaAnalyticEvents::MinigameStartFromLobby);
  MetaGames::StartGame({.Info = {.Mode = GameLogic::Mode::Granny}, .NewGame = true, .ScreenName = "Minigame"});
}

}  // namespace zen::BlockPuzzle
