/*
 * Builds sudoku's home screen: an emblem over a card for today's daily challenge and the buttons
 * for ordinary games. Build creates every variant of the changing parts once, and FillTheView then
 * only switches nodes on or off and sets their texts. It runs each time the screen loads, from the
 * saved sessions and the recorded daily progress. The click handlers pass on to the application,
 * the navigation or the shell.
 */
#include "games/sudoku/screens/sudoku_lobby_screen.h"

#include <array>

#include "engine/canvas/layers.h"
#include "games/sudoku/screens/daily_challenges_screen.h"
#include "games/sudoku/screens/new_game_screen.h"
#include "games/sudoku/screens/parts/drawing.h"
#include "games/sudoku/screens/parts/pictures.h"
#include "games/sudoku/screens/parts/pieces.h"
#include "games/sudoku/screens/parts/turning.h"
#include "games/sudoku/services/localization.h"
#include "games/sudoku/services/sudoku_analytic_events.h"
#include "games/sudoku/services/sudoku_analytics.h"
#include "games/sudoku/sudoku_application.h"
#include "games/sudoku/widgets/banner_controller.h"
#include "shell/shell.h"
#include "ui/style/style.h"

namespace zen::Sudoku {
namespace {

using style::Dp;
using style::Term;
using style::Tone;
using style::Type;
using Status = DailyChallengeDayStatus;

/// One box of a puzzle, between its fading neighbours.
void DrawEmblem(Node& column) {
  constexpr std::array<std::string_view, 3> kRows{"25.3.", "..7.4", "61.9."};
  // Tiles of 52 at steps of 58 leave gaps of 6. Five across take 4 * 58 + 52 = 284 and three down
  // 168, which fits the sheet of 300 by 186.
  constexpr float kSide = 52, kStep = 58;
  Node& sheet = Drawing::Sheet(column, {300, 186});
  for (int row = 0; row < 3; ++row) {
    for (int place = 0; place < 5; ++place) {
      // Measured in tiles from the middle one: the first character of the first row is at (-2, 1),
      // and the 7 in the middle row is at (0, 0).
      const Vec2 offset(place - 2, 1 - row);
      // The box is the middle three columns, and its corners are the four tiles where neither
      // offset is zero. The first and last columns belong to the neighbours.
      const bool inBox = std::abs(offset.x) < 2, isCorner = inBox && offset.x != 0 && offset.y != 0;
      const auto colors = offset == Vec2{0} ? Drawing::kHighlighted : isCorner ? Drawing::kAccented : Drawing::Colors{};
      Node& tile = Drawing::Tile(sheet, offset * kStep, kSide, kRows[row][place], colors);
      if (!inBox) {
        // The neighbouring tiles lose their shadow and are faded, which makes the box stand out.
        tile.Require<Box>().SetShadow({});
        tile.Add<FadeGroup>(0.45f);
      }
      if (offset == Vec2{1, 0}) Drawing::Notes(tile, "268");
      // Tiles appear outwards from the centre, which has no delay. The ones beside it follow at 70
      // ms, the corners of the box at about 99 ms and the farthest tiles at about 157 ms.
      Drawing::PopIn(tile, 70ms * glm::length(offset));
    }
  }
}

Node& StateDisc(Node& place, std::string name, std::string icon, Tone fill, Tone ink) {
  Node& disc = place.AddChild(std::move(name));
  style::Fill(disc, fill, Box::kPill);
  style::Symbol(disc, std::move(icon), ink);
  return disc;
}

}  // namespace

void SudokuLobbyScreen::Build(Node& root) {
  // The head holds the emblem and title, the foot everything that can be pressed apart from the
  // home button, so in landscape the two sit side by side.
  const SplitPage page = Split(root);
  multigameHomeButton_ = style::IconButton(page.bar.leading, "home", "home", [this] { OnClickHomeButton(); }).node;
  DrawEmblem(page.head);
  style::Text(page.head, Term("Text/Lobby_Title"), Type::Title);
  style::Gap(page.head, style::kGap);
  BuildDailyCard(page.foot);
  BuildGameButtons(page.foot);
}

void SudokuLobbyScreen::BuildDailyCard(Node& parent) {
  Node& card = style::Column(parent, {.spacing = style::kSmallGap, .padding = Insets::All(style::kGap)});
  style::Raise(card);

  Node& heading = style::Row(card, {.spacing = style::kSmallGap});
  Square(heading.AddChild("trophy"), Dp(60)).Add<Image>(TrophyContainer::GetTrophySprite(DateTime::Today()));
  Node& texts = style::Widen(style::Column(heading, {}));
  style::Left(style::Text(texts, Term("Text/Daily_Title"), Type::Heading)).SetFontSize(Dp(18));
  style::Left(style::Text(texts, Term("Text/Lobby_DailyTagline"), Type::Caption, Tone::SoftInk));
  style::IconButton(heading, "calendar", "event", [this] { ViewDailyChallengeCalendar(); }, style::Emphasis::Quiet);

  Node& button = style::Row(card, {.spacing = style::kGap, .padding = {.left = Dp(6), .right = style::kGap}});
  style::Sized(button, {.height = style::kRowHeight}).SetName("daily");
  style::Fill(button, Tone::Inset, Box::kPill);
  // The whole row is the button. The state disc and the label inside it are only there to show the
  // day's status.
  style::Pressable(button, [this] { PlayDailyChallengeClick(); });
  BuildDailyStates(Square(button.AddChild("state"), Dp(44)));
  dailyChallengeButtonLabel_ = Named(style::Left(style::Text(button, "", Type::Strong)), "daily/label");
  style::Widen(dailyChallengeButtonLabel_->GetNode());
  style::Symbol(button, "chevron_right", Tone::SoftInk);
}

// Places the discs for start, finished and under way in the same square. ShowDailyChallenge
// decides which of them is active.
void SudokuLobbyScreen::BuildDailyStates(Node& place) {
  dailyChallengesStartState_ = StateDisc(place, "daily/start", "play_arrow", Tone::Accent, Tone::OnAccent);
  dailyChallengesFinishedState_ = StateDisc(place, "daily/finished", "check", Tone::Highlight, Tone::OnHighlight);

  Node& underWay = place.AddChild("daily/continue");
  // The ring and the percentage are children of this node, so switching it off hides both.
  dailyChallengesContinueState_ = underWay;
  dailyChallengeProgressbar_ = ProgressRing(underWay, Tone::Accent, Dp(4));
  dailyChallengePercentLabel_ = Named(style::Text(underWay, "", Type::Counter), "daily/percent");
  dailyChallengePercentLabel_->SetFontSize(Dp(11));
}

void SudokuLobbyScreen::BuildGameButtons(Node& parent) {
  // Used twice, because each of the two groups has its own button for a new game. It is secondary
  // beneath the continue button and the main one where there is nothing to continue.
  const auto newGameButton = [this](Node& group, style::Emphasis emphasis) {
    style::PillButton(group, "new game", Term("Text/Common_NewGame"), [this] { NewGameClick(); }, emphasis, "add");
  };

  continueButtonGroup_ = style::Column(parent);
  // Only the detail line is kept, since the button's main words never change after this.
  continueSimpleGameLabel_ =
      DetailedPill(*continueButtonGroup_, "continue", Term(Localization::Text::Continue.key), [this] {
        ContinueGameClick();
      }).detail;
  newGameButton(*continueButtonGroup_, style::Emphasis::Secondary);

  newGameButtonGroup_ = style::Column(parent);
  newGameButton(*newGameButtonGroup_, style::Emphasis::Main);
}

void SudokuLobbyScreen::OnScreenLoading() {
  SudokuAnalytics::LogEvent(SudokuAnalyticEvents::Lobby);
  multigameHomeButton_->SetActive(true);
  FillTheView();
}

void SudokuLobbyScreen::OnScreenLoaded() { BannerController::Instance()->Enable(); }

// Exactly one of the two button groups is active, depending on whether an ordinary game is saved.
// The daily card is refreshed in either case.
void SudokuLobbyScreen::FillTheView() {
  const auto session = SudokuApplication::GameSessionManager().GetLastSimpleSession();
  continueButtonGroup_->SetActive(session != nullptr);
  newGameButtonGroup_->SetActive(session == nullptr);
  if (session) {
    std::string time = Localization::GetTimeText(session->GameTime());
    // Removes every space from the time, so that "1 : 05" would become "1:05" in the button's
    // small line.
    std::erase(time, ' ');
    continueSimpleGameLabel_->SetText(
        Localization::Mask::ContinueSimpleGameButtonMask(Localization::GetDifficultyText(session->Difficulty()), time));
  }
  ShowDailyChallenge();
}

// Brings the recorded status of today together with the saved session before showing either,
// because the two can disagree. It can therefore change the stored progress as well as the
// display.
void SudokuLobbyScreen::ShowDailyChallenge() {
  const DateTime today = DateTime::Today();
  auto& progress = SudokuApplication::DailyChallengesProgress();
  const auto session = SudokuApplication::GameSessionManager().GetDailyChallengeSession(today);

  Status status = progress.GetDayStatus(today);
  // Without a session there is nothing to resume or show as finished, so any recorded status falls
  // back to ReadyToStart once the challenge files have been validated. This also guarantees that
  // the next branch has a session: InProgress without one is caught here.
  if (!session && status != Status::ReadyToStart) {
    SudokuApplication::ValidateDailyChallengesFiles();
    status = Status::ReadyToStart;
  } else if (status == Status::InProgress && session->IsSolved()) {
    // The puzzle is solved but the day is still recorded as in progress, so the completion is
    // recorded now and the card shows it as passed.
    progress.AddCompletedDay(today);
    status = Status::Passed;
  }

  dailyChallengesStartState_->SetActive(status == Status::ReadyToStart);
  dailyChallengesContinueState_->SetActive(IsUnderWay(status));
  dailyChallengesFinishedState_->SetActive(status == Status::Passed);
  dailyChallengeButtonLabel_->SetText(Localization::Text::DailyChallengeButtonInLobbyText(status, today));
  // With no session the status is ReadyToStart by this point, and there is no progress to show.
  if (!session) return;
  dailyChallengeProgressbar_->SetProgress(session->GameProgress());
  dailyChallengePercentLabel_->SetText(Localization::GetPercentText(session->GameProgress()));
}

void SudokuLobbyScreen::ContinueGameClick() { SudokuApplication::ContinueSimpleGame(); }

void SudokuLobbyScreen::NewGameClick() {
  // Opened from the lobby there is no game on the board, so the screen is asked for neither a
  // warning nor a restart option.
  Navigation->Push<NewGameScreen>({.HasWarning = false,
                                   .HasRestartOption = false,
                                   .PlaceOpenedFrom = NewGameScreenIntent::OpenedFrom::Lobby,
                                   .ScreenName = SudokuAnalytics::TitleScreen});
}

void SudokuLobbyScreen::PlayDailyChallengeClick() {
  // The date is read at the press and not when the card was filled, so a press after midnight
  // starts the new day's challenge.
  SudokuApplication::StartDailyChallenge(DateTime::Today(), ShowAd::Yes, SudokuAnalytics::TitleScreen);
}

void SudokuLobbyScreen::ViewDailyChallengeCalendar() {
  Navigation->Push<DailyChallengesScreen>({.SelectedDate = DateTime::Today()});
}

// Leaves sudoku through the shell, unlike SudokuApplication::GoToLobby, which leads to sudoku's
// own home screen.
void SudokuLobbyScreen::OnClickHomeButton() { Shell::Instance()->GoToLobby(); }

}  // namespace zen::Sudoku
