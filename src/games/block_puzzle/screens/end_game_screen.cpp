/*
 * Shows how a game ended: a header, the score or the day's gems, a shrunken copy of the final
 * board and the buttons that lead on. Build lays out the parts that suit ending_, and
 * OnScreenLoading then fills them from the intent; parts that an ending lacks stay null, hence the
 * checks there. The daily win swaps in its own buttons through BuildActions and adds the month's
 * progress after the base class has loaded. The click handlers first check that the screen is
 * active, so a tap on a screen already being left does nothing.
 */
#include "games/block_puzzle/screens/end_game_screen.h"

#include "engine/animation/tween.h"
#include "engine/canvas/canvas_component.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "games/block_puzzle/game_controller_blocks.h"
#include "games/block_puzzle/kerrowa_application.h"
#include "games/block_puzzle/meta/daily_challenge_manager.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "games/block_puzzle/screens/daily/collections_screens.h"
#include "games/block_puzzle/screens/daily/daily_progress_view.h"
#include "games/block_puzzle/screens/game_screen.h"
#include "games/block_puzzle/screens/home_screen.h"
#include "games/block_puzzle/views/displayers.h"
#include "ui/sound/common_sounds.h"
#include "ui/sound/sound_effect.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {
namespace {

using style::Dp;
using style::Tone;
using style::Translated;
using style::Type;

/// The headers of each ending, one of which is drawn when the screen opens.
std::vector<std::string> HeaderMessages(EndGameScreen::Ending ending) {
  switch (ending) {
    case EndGameScreen::Ending::Plain:
      return {"End/NoMoreMoves", "End/WellPlayed", "End/NiceGame", "End/BoardFull"};
    case EndGameScreen::Ending::HighScore:
      return {"End/NewBest", "End/NewRecord"};
    case EndGameScreen::Ending::DailyWin:
      return {"End/ChallengeComplete", "End/DayWon"};
    case EndGameScreen::Ending::DailyLoss:
      return {"End/OutOfMoves", "End/SoClose"};
  }
  // Reached only by a value outside the enum; one empty header still gives the draw something to
  // pick.
  return {""};
}

/// Scales the copy of the board to the holder's width whenever the holder's size changes.
class SnapshotFitter : public Component {
 public:
  explicit SnapshotFitter(Vec2 boardSize) : boardSize_(boardSize) {}

  void OnResized() override {
    Node& holder = GetNode();
    // Before the copy is added there is nothing to scale, and a board width of zero must not reach
    // the division.
    if (holder.Children().empty() || boardSize_.x <= 0) return;
    // The smaller ratio wins, so the whole board fits: a 400 by 400 board in a 300 by 200 holder
    // gets min(0.75, 0.5) = 0.5.
    const float scale = std::min(holder.Width() / boardSize_.x, holder.Height() / boardSize_.y);
    holder.Children().front()->SetScale(scale);
  }

 private:
  Vec2 boardSize_;
};

}  // namespace

std::optional<ScreenTemplate> EndGameScreen::ScreenTemplateOverride(const FinishIntent& intent) const {
  // No override while the flag and the ending agree, which also keeps a daily screen whose intent
  // has no high score. Otherwise the flag decides: a plain screen with a high score becomes the
  // high-score screen, and the reverse.
  if (intent.IsHighScore == (ending_ == Ending::HighScore)) return std::nullopt;
  return intent.IsHighScore ? ScreenTemplate::Of<EndGameHighScoreScreen>() : ScreenTemplate::Of<EndGameScreen>();
}

void EndGameScreen::Build(Node& root) {
  Node& page = style::Page(root);
  const style::Bar bar = style::TopBar(page);
  style::IconButton(bar.leading, "close", "close", [this] { OnBackButton(); });
  if (ending_ == Ending::HighScore || ending_ == Ending::DailyWin) {
    Node& disc =
        style::Sized(bar.trailing.AddChild("trophy"), {.width = style::kTouchSize, .height = style::kTouchSize});
    style::Fill(disc, Tone::Highlight, Box::kPill);
    style::Symbol(disc, ending_ == Ending::DailyWin ? "diamond" : "emoji_events", Tone::OnHighlight, Dp(28));
    // Starts at nothing and springs up to full size after the page has appeared.
    disc.SetScale(0);
    Tween::Scale(disc, 1, 400ms).Delay(150ms).Ease(Ease::OutBack);
  }

  headerText_ = style::Text(page, "", Type::Title);
  headerText_->GetNode().SetName("title");
  Node& figures = style::Column(page, {.spacing = Dp(2)});
  // Exactly one of gemsText_ and scoreText_ is made, and the other stays null. The "0/0" and "0"
  // stand until loading writes the real figures.
  const bool daily = ending_ == Ending::DailyWin || ending_ == Ending::DailyLoss;
  if (daily) {
    gemsText_ = style::Text(figures, "0/0", Type::Score);
    gemsText_->GetNode().SetName("gems");
    style::Text(figures, style::Term("End/GemsCollected"), Type::Caption, Tone::SoftInk);
  } else {
    scoreText_ = style::Text(figures, "0", Type::Score);
    scoreText_->GetNode().SetName("score");
    BestScoreLine(figures);
  }

  // Takes the height that the other rows leave over, so the snapshot's size depends on them and is
  // settled by the fitter once the layout is known.
  Node& room = style::Sized(page.AddChild("room"), {.flexibleWidth = 1, .flexibleHeight = 1});
  snapshotHolder_ = room.AddChild("snapshot");
  snapshotHolder_->Stretch(Insets::All(style::kSmallGap));
  // A virtual call: EndDailyWinScreen puts its own buttons here and so leaves
  // dailyChallengeButton_ null.
  BuildActions(page);

  PlaySound(ending_ == Ending::Plain || ending_ == Ending::DailyLoss ? Sounds::kLose : Sounds::kWin);
  if (ending_ == Ending::HighScore || ending_ == Ending::DailyWin) style::Celebrate(root);
}

void EndGameScreen::BuildActions(Node& page) {
  // A daily win has its own BuildActions, so the loss is the one daily ending to tell apart here,
  // and it changes nothing but the retry label.
  const bool daily = ending_ == Ending::DailyLoss;
  style::PillButton(
      page, "retry", style::Term(daily ? "End/TryAgain" : "End/PlayAgain"), [this] { OnClickRetryButton(); },
      style::Emphasis::Main, "replay");
  Node& row = style::EvenRow(page);
  style::PillButton(row, "home", style::Term("Common/Home"), [this] { OnBackButton(); }, style::Emphasis::Secondary);
  dailyChallengeButton_ = style::PillButton(
                              row, "daily", style::Term("Daily/Card"), [this] { OnClickDailyChallengeButton(); },
                              style::Emphasis::Secondary)
                              .node;
}

void EndDailyWinScreen::BuildActions(Node& page) {
  Node& card = style::Column(page, {.spacing = style::kSmallGap, .padding = Insets::All(style::kGap)});
  style::Raise(card);
  progressView_ = style::Sized(card.AddChild("month progress"), {.height = style::Dp(84)}).Add<DailyProgressView>();
  firstGemTextShow_ = style::Text(card, style::Term("End/FirstGemOfMonth"), Type::Caption, Tone::Accent).GetNode();
  allGemsCollectedTextShow_ = style::Text(card, style::Term("End/AllGems"), Type::Caption, Tone::Accent).GetNode();
  collectButtonAvailable_ = style::PillButton(
                                page, "collect", style::Term("End/Collect"), [this] { OnClickCollectButton(); },
                                style::Emphasis::Main, "auto_awesome")
                                .node;
  // Continue and home share a column so that they can be hidden together while the collect button
  // takes their place.
  Node& otherwise = style::Column(page, {.spacing = style::kSmallGap});
  style::PillButton(
      otherwise, "continue", KerrowaApplication::GetBackMainGameButtonName(), [this] { OnClickContinueButton(); },
      style::Emphasis::Main, "play_arrow");
  style::PillButton(
      otherwise, "home", style::Term("Common/Home"), [this] { OnBackButton(); }, style::Emphasis::Secondary);
  activeGameAvailable_ = otherwise;
}

void EndDailyWinScreen::OnScreenLoading() {
  // The base class goes first and fills the header, gems and snapshot; what follows touches just
  // the parts of the daily win.
  EndGameScreen::OnScreenLoading();
  const bool first = IsFirstGem().Value();
  firstGemTextShow_->SetActive(first);
  const auto month = KerrowaDailyChallengeManager::GetMonthProgressByDate(DateTime::Today()).GetDataValue();
  // The two lines exclude each other, with the first gem taking precedence. A month without stored
  // data counts as not complete.
  allGemsCollectedTextShow_->SetActive(!first && month && month->Gems == MonthChallengeProgress::kGemCount);
  collectButtonAvailable_->SetActive(false);
  progressView_->Refresh(false);
  // The result decides which buttons show: when the animation runs, collecting is offered in place
  // of continue and home; otherwise those two stay.
  if (progressView_->Animate(1.2f)) {
    collectButtonAvailable_->SetActive(true);
    activeGameAvailable_->SetActive(false);
  }
}

void EndDailyWinScreen::OnClickCollectButton() {
  if (!IsActive()) return;
  // Taken before Close, so that the pushes below need not ask a closed screen for its navigation.
  KerrowaNavigation& navigation = *GetNavigation();
  Close();
  if (!IsFirstGem().Value()) {
    navigation.Push<PopupCollectionCurrentMonthScreen>();
  } else {
    navigation.Push<PopupCollectionFirstGemScreen>();
    // Cleared on collecting and not on showing, since the text and the choice of popup both depend
    // on it beforehand.
    IsFirstGem().SetValue(false);
  }
}

void EndGameScreen::OnScreenLoading() {
  const FinishIntent& intent = Intent();
  // A chance of the screen's own, so that the board's draws stay as they were.
  Random chance(static_cast<std::uint64_t>(Slot<Clock>().FrameCount()));
  if (headerText_) headerText_->SetText(Translated(chance.Pick(HeaderMessages(ending_))));
  if (scoreText_) scoreText_->SetText(FormatNumber(intent.Score, "n0"));
  if (intent.Game) {
    const GameControllerBlocks& controller = intent.Game->GameController();
    const Node& board = controller.Board().GetNode();
    // SnapshotFitter scales the holder's first child, so the copy has to be that child. It keeps
    // the board's own size, and the scale alone makes it fit.
    Node& copy = CopyVisuals(board, *snapshotHolder_);
    copy.SetName("board snapshot");
    copy.Pin(Anchor::kCenter, board.Size());
    snapshotHolder_->Add<SnapshotFitter>(board.Size());
    if (gemsText_) {
      // The count is capped at the target: 12 gems of 10 read "10/10". Without a target the label
      // keeps its "0/0".
      if (const auto target = controller.GemsTarget())
        gemsText_->SetText(FormatMask("{0}/{1}", std::min(controller.GemsCollected(), *target), *target));
    }
  }
  if (dailyChallengeButton_) dailyChallengeButton_->SetActive(KerrowaDailyChallengeManager::ShowDCButtonOnEndGame());
}

void EndGameScreen::OnBackButton() {
  // The home button comes here too, so neither way leaves the screen while an ad is showing.
  if (!IsActive() || AdShowingInProgress()) return;
  HomeScreen::PushLobby();
}

void EndGameScreen::OnClickRetryButton() {
  if (!IsActive() || !Intent().Game) return;
  // Works on a copy of the finished game's intent, so its mode and other settings carry over to
  // the retry; the three fields set below are the only changes. Without a game there is nothing to
  // repeat.
  GameIntent intent = Intent().Game->Intent();
  intent.NewGame = true;
  intent.Retry = true;
  intent.ScreenName = "Game_End";
  HomeScreen::PushNewGame(std::move(intent));
}

void EndGameScreen::OnClickNewGameButton() {
  if (IsActive()) HomeScreen::PushNewGame({.Info = {.Mode = GameLogic::Mode::Basic}, .ScreenName = "Game_End"});
}

// Leaves NewGame at its default, unlike the retry, and switches the tutorial off.
void EndGameScreen::OnClickContinueButton() {
  if (!IsActive()) return;
  HomeScreen::PushNewGame(
      {.Info = {.Mode = GameLogic::Mode::Basic}, .Tutorial = GameLogic::TutorialMode::None, .ScreenName = "Game_End"});
}

void EndGameScreen::OnClickMiniGameButton() {
  if (!IsActive()) return;
  // Logged before the push, while this is still the current screen.
  KerrowaAnalytics::LogEventLobby(KerrowaAnalyticEvents::MinigameStartFromGameEnd);
  HomeScreen::PushNewGame({.Info = {.Mode = GameLogic::Mode::Granny}, .NewGame = true});
}

void EndGameScreen::OnClickDailyChallengeButton() {
  if (IsActive()) HomeScreen::LoadDailyChallenge();
}

}  // namespace zen::BlockPuzzle
