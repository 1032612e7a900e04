/*
 * Offers the difficulties as tiles, and a restart, in a popup whose optional parts follow the
 * intent. A choice closes the popup, logs the difficulty and the place it was opened from, and
 * then has SudokuApplication start the game. Opened from the board, it also holds the game's pause
 * between loading and closing. StartGameWithSameDifficulty starts a game without the popup and so
 * needs no instance.
 */
#include "games/sudoku/screens/new_game_screen.h"

#include <array>

#include "engine/canvas/grid_layout.h"
#include "games/sudoku/screens/parts/pictures.h"
#include "games/sudoku/screens/parts/pieces.h"
#include "games/sudoku/screens/parts/turning.h"
#include "games/sudoku/services/localization.h"
#include "games/sudoku/services/sudoku_analytic_events.h"
#include "games/sudoku/services/sudoku_analytics.h"
#include "games/sudoku/sudoku_application.h"
#include "ui/style/style.h"

namespace zen::Sudoku {
namespace {

namespace Events = SudokuAnalyticEvents;
using style::Dp;
using style::Tone;
using OpenedFrom = NewGameScreenIntent::OpenedFrom;

// Room for four tiles side by side; upright, the card has the usual popup width and two columns.
constexpr float kLandscapeWidth = Dp(520);

void LogDifficulty(GameDifficulty difficulty) {
  // Indexed by the enum's value, so the order here must be that of GameDifficulty, with Easy as 0.
  // A value beyond the table makes `at` throw instead of logging a wrong event.
  constexpr std::array kEvents{Events::NewGameStartEasy, Events::NewGameStartMedium, Events::NewGameStartHard,
                               Events::NewGameStartExpert};
  SudokuAnalytics::LogEvent(kEvents.at(static_cast<std::size_t>(difficulty)));
}

void DifficultyTile(Node& grid, GameDifficulty difficulty, style::Action choose) {
  Node& tile = style::Column(grid, {.spacing = Dp(4), .padding = Insets::Sides(Dp(4), 0), .justify = Justify::Center});
  tile.SetName("difficulty/" + EnumName(difficulty));
  style::Fill(tile, Tone::Inset, style::kCardRadius);
  Square(tile.AddChild("picture"), Dp(56)).Add<Image>(DifficultySprite(difficulty));
  style::Text(tile, Localization::GetDifficultyText(difficulty), style::Type::Strong);
  style::Pressable(tile, std::move(choose));
}

// Returns the row and not the text, so that hiding it takes the symbol away as well.
Node& Warning(Node& card) {
  Node& row = style::Row(card, {.spacing = style::kSmallGap, .padding = Insets::Sides(Dp(4), 0)});
  style::Symbol(row, "error_outline", Tone::Danger, Dp(20));
  auto& text = style::Left(style::Paragraph(row, style::Term("Text/NewGame_Warning"), style::Type::Caption));
  style::Widen(text.GetNode()).SetName("warning");
  return row;
}

}  // namespace

void NewGameScreen::Build(Node& root) {
  Node& card = style::PopupFrame(root);
  closeButton_ = style::PopupHeader(card, style::Term("Text/Common_NewGame"), [this] { CloseButtonClick(); });
  // Whatever its name suggests, this is the warning row, and its visibility depends on HasWarning
  // alone.
  hiddenObjectsInWinPopup_ = Warning(card);

  Node& tiles = card.AddChild("difficulties");
  auto& grid = tiles.Add<GridLayout>(GridStyle{.columns = 2, .cellSize = {0, Dp(104)}, .spacing = Vec2{style::kGap}});
  for (const GameDifficulty difficulty : kDifficulties) {
    // The difficulty is captured by value, since the loop's variable is gone by the time a tile is
    // pressed.
    DifficultyTile(tiles, difficulty, [this, difficulty] { Choose(difficulty); });
  }
  restartButtonGroup_ = style::PillButton(
                            card, "restart", style::Term("Text/NewGame_Restart"), [this] { RestartGame(); },
                            style::Emphasis::Quiet, "replay")
                            .node;

  // The four tiles form one row in landscape and two rows of two otherwise. The callback holds
  // references to the grid and to the card's layout element, so both must exist for as long as it
  // can be called.
  WhenTurned(root, [&grid, &sizing = card.Require<LayoutElement>()](bool landscape) {
    grid.SetColumns(landscape ? 4 : 2);
    sizing.SetPreferredWidth(landscape ? kLandscapeWidth : style::kPopupWidth);
  });
}

void NewGameScreen::OnScreenLoading() {
  hiddenObjectsInWinPopup_->SetActive(Intent().HasWarning);
  closeButton_->SetActive(Intent().HasCloseButton);
  restartButtonGroup_->SetActive(Intent().HasRestartOption);
  AndroidBackClosesScreen = Intent().HasCloseButton;
  // As the first screen it has nothing to veil.
  if (Navigation->Stack().size() == 1) style::Paint(GetNode().Require<Box>(), Tone::Paper);
}

// Both OnScreenLoaded and OnClose ask this, so a pause is ended only where one was begun. That
// relies on the intent staying the same while the screen is open.
bool NewGameScreen::HoldsPause() const { return Intent().PlaceOpenedFrom == OpenedFrom::SudokuField; }

void NewGameScreen::OnScreenLoaded() {
  if (HoldsPause()) GamePause::Begin();
}

void NewGameScreen::OnClose() {
  if (HoldsPause()) GamePause::End();
}

void NewGameScreen::Choose(GameDifficulty difficulty) {
  // Comes before the start, because GamePause::End acts on whichever game is active when it runs,
  // and the pause was put on the old one.
  Close();
  LogDifficulty(difficulty);
  StartNewGameWithDifficulty(difficulty);
}

// Logs the place but not the difficulty, which Choose has logged already. A caller that comes here
// directly gets no difficulty event and has to close the popup itself.
void NewGameScreen::StartNewGameWithDifficulty(GameDifficulty difficulty) {
  LogCommonStartGameEvents();
  SudokuApplication::StartNewSimpleGame(difficulty, ShowAd::Yes, Intent().ScreenName);
}

// Logs no difficulty event, unlike Choose. The popup is closed first here too, for the same
// reason.
void NewGameScreen::RestartGame() {
  Close();
  LogCommonStartGameEvents();
  SudokuApplication::RestartActiveGame();
}

void NewGameScreen::CloseButtonClick() {
  // The method is public, so the check keeps the popup open also when the call doesn't come from
  // the button.
  if (Intent().HasCloseButton) Close();
}

void NewGameScreen::LogCommonStartGameEvents() const {
  // Without a default case, a place added to OpenedFrom logs nothing until it gets a case here.
  switch (Intent().PlaceOpenedFrom) {
    case OpenedFrom::GameOverScreen:
      return SudokuAnalytics::LogEvent(Events::NewGameStartFromLosing);
    case OpenedFrom::SudokuField:
      return SudokuAnalytics::LogEvent(Events::NewGameStartFromTable);
    case OpenedFrom::Lobby:
      return SudokuAnalytics::LogEvent(Events::NewGameStartFromLobby);
    case OpenedFrom::WinScreen:
      return SudokuAnalytics::LogEvent(Events::NewGameStartFromWinning);
  }
}

// There is no intent here, so no event tells the place; the caller names its screen instead.
void NewGameScreen::StartGameWithSameDifficulty(std::optional<std::string> screenName) {
  const auto session = SudokuApplication::ActiveGameSession();
  // An ended game counts as well, as long as it is still the active session, so this also works
  // after a win or a loss.
  const GameDifficulty difficulty = session ? session->Difficulty() : GameDifficulty::Medium;
  LogDifficulty(difficulty);
  SudokuApplication::StartNewSimpleGame(difficulty, ShowAd::Yes, std::move(screenName));
}

}  // namespace zen::Sudoku
