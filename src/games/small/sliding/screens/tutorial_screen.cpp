/*
 * Builds the rules page with a picture of two boards and three rules, one of which depends on the
 * mode. The boards are ordinary board views, shown as stills with the sample look for their size.
 * The button and the way back both just close the screen.
 */
#include "games/small/sliding/screens/tutorial_screen.h"

#include "games/small/common/fitted_board.h"
#include "games/small/common/rules_page.h"
#include "games/small/sliding/looks.h"
#include "games/small/sliding/views/board_view.h"

namespace zen::SlidingPuzzle {
namespace {

constexpr Vec2 kSampleSize{style::Dp(146)};

void AddSample(Node& picture, Vec2 anchor, const FieldState& state) {
  Node& room = picture.AddChild("sample");
  room.Pin(anchor, kSampleSize);
  BoardView::In(room).ShowStill(state, Looks::ForSample(state.size));
}

void AddBeforeAndAfter(Node& room) {
  // The picture is as wide as a play board but only as high as one sample, so the two boards sit
  // at its ends with the arrow between them.
  Node& picture = Small::FittedBoard(room, "samples", {Small::kBoardWidth, kSampleSize.y});
  // The field needs size times size entries: here the numbers 1 to 8, once each, and the hole.
  AddSample(picture, Anchor::kLeft, {.field = {4, 1, 3, 7, kHole, 5, 8, 2, 6}, .size = 3});
  style::Symbol(picture, "arrow_forward", style::Tone::Accent);
  AddSample(picture, Anchor::kRight, FieldState::Solved(3));
}

Small::Rule Goal() {
  if (Looks::IsPictureMode()) return {"visibility", "Put the picture together. Hold the eye to see it whole."};
  return {"emoji_events", "Put the numbers in order, with the gap in the last corner."};
}

}  // namespace

void TutorialScreen::Build(Node& root) {
  const Small::RulesLayout layout{
      .rules = {{"touch_app", "Tap any tile in the row or the column of the gap to slide it."},
                Goal(),
                {"swap_horiz", "Stuck? Use a swap to let any two tiles trade places."}},
      .action = [this] { Close(); },
      .back = [this] { Close(); },
  };
  const auto page = Small::RulesPage(root, layout);
  AddBeforeAndAfter(page.picture);
  // Only the label is kept here; its text comes from the intent when the screen loads, such as
  // "CONTINUE" from the settings.
  buttonText_ = page.button.label;
}

}  // namespace zen::SlidingPuzzle
