/*
 * Builds the page shown after a game and, for puzzles, fills it with the moves and time beside
 * their records. `EndPage` sets up the bar, the figures row, the spare room and the new game
 * button, then plays the sound. `SolvedScreen::Build` keeps the two nodes it returns, and
 * `OnScreenLoading` adds the chips to one of them, so the page must be built before it loads.
 */
#include "games/small/common/end_page.h"

#include "engine/animation/tween.h"
#include "games/small/common/extensions.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/sound/common_sounds.h"
#include "ui/style/style.h"

namespace zen::Small {
namespace {

using style::Dp;

// The disc starts at scale 0, so it stays invisible until the delayed tween pops it up.
void Trophy(Node& header) {
  Node& disc = style::Sized(header.AddChild("trophy"), {.width = style::kTouchSize, .height = style::kTouchSize});
  style::Fill(disc, style::Tone::Highlight, Box::kPill);
  style::Symbol(disc, "emoji_events", style::Tone::OnHighlight, Dp(28));
  disc.SetScale(0);
  Tween::Scale(disc, 1, 400ms).Delay(150ms).Ease(Ease::OutBack);
}

/// A first game is its own record.
template <class T>
std::string RecordLine(T current, T record, auto toText) {
  // With a current figure of 10 and a record of 12 this reads "Previous best 12"; with 12 and 10,
  // or on a tie, "Best" and the record. A record of 0 means none, so 12 and 0 give "Best 12".
  return (current < record ? "Previous best " : "Best ") + toText(record == 0 ? current : record);
}

/// A chip with this game's figure, and under it the record from before the game.
void Figure(Node& figures, const std::string& name, const style::Words& caption, std::string current,
            std::string record) {
  auto& figure = style::ScoreChip(figures, "result " + name, caption);
  figure.SetText(std::move(current));
  // Added to the parent of the figure's label, so that both stand in the same chip.
  auto& best = style::Text(*figure.GetNode().Parent(), std::move(record), style::Type::Caption, style::Tone::Accent);
  best.GetNode().SetName("record " + name);
}

}  // namespace

EndParts EndPage(Node& root, const EndLayout& layout) {
  Node& page = style::Page(root);
  // The title stands in the bar, between the way back and the trophy, which leaves the board all the height.
  const style::Bar bar = style::TopBar(page, layout.title);
  bar.title.SetStyle(style::StyleOf(style::Type::Title));
  style::IconButton(bar.leading, "close", "close", layout.back);
  if (layout.ending == Ending::Record) Trophy(bar.trailing);

  Node& figures = style::EvenRow(page);
  Node& room = style::Sized(page.AddChild("room"), {.flexibleWidth = 1, .flexibleHeight = 1}).AddChild("placeholder");
  room.Stretch(Insets::All(style::kSmallGap));
  style::PillButton(page, "play again", "New game", layout.newGame);

  // A record counts as a win for both the sound and the confetti.
  PlaySound(layout.ending == Ending::Loss ? Sounds::kLose : Sounds::kWin);
  if (layout.ending != Ending::Loss) style::Celebrate(root);
  return {figures, room};
}

void ReturnToBoard(INavigation& navigation) {
  // A stack of one holds just the root, so there is nothing to close.
  if (navigation.Stack().size() > 1) navigation.PopToRoot(Animated::No);
}

void SolvedScreen::Build(Node& root) {
  const auto* title = ending_ == Ending::Record ? "New record!" : "Solved!";
  const auto parts = EndPage(root, {.ending = ending_,
                                    .title = title,
                                    .newGame = [this] { OnClickNewGame(); },
                                    .back = [this] { OnAndroidBackPressed(); }});
  figures_ = parts.figures;
  placeholder = parts.room;
}

void SolvedScreen::OnScreenLoading() {
  // These names bind by position to the fields of `GameOverScreenIntent`; reordering the fields
  // there would swap figures here without an error.
  const auto& [moves, recordMoves, time, recordTime] = Intent();
  Figure(*figures_, "moves", "MOVES", std::to_string(moves),
         RecordLine(moves, recordMoves, [](int count) { return std::to_string(count); }));
  Figure(*figures_, "time", "TIME", Extensions::ToTimeString(time),
         RecordLine(time, recordTime, Extensions::ToTimeString));
}

}  // namespace zen::Small
