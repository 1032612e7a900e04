/*
 * Keeps labels in step with the saved user and game records. A displayer writes its number once at
 * the start without animation, then subscribes to a record and writes it again at each change; a
 * subclass supplies the number and the record. The score counts up through a tween instead of
 * jumping. The frame rate display stands apart, as it polls the clock in each update.
 */
#include "games/block_puzzle/views/displayers.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "games/block_puzzle/kerrowa_application.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {
namespace {

const UserData& User() { return *KerrowaApplication::Saves().UserInfo.Value(); }
const GameStateBlocks& Game() { return *KerrowaApplication::Saves().CurrentGameState.Value(); }
// Subscriptions are to a whole record, so a change of coins also rewrites the count of games.
IValueObserved* UserRecord() { return &KerrowaApplication::Saves().UserInfo; }
IValueObserved* GameRecord() { return &KerrowaApplication::Saves().CurrentGameState; }

}  // namespace

// Cuts off the upper 32 bits and reads the rest as signed: 4294967301 gives 5, and 3000000000
// gives -1294967296.
int LowBits(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

void AbstractDisplayer::OnStart() {
  if (!valueText_) valueText_ = GetNode().Get<Label>();
  UpdateValueText(false);
  Subscription();
}

void AbstractDisplayer::Subscription() {
  // Null, the base's answer, means the text is written once and follows nothing.
  if (IValueObserved* value = GetSubscribingValueObserved())
    value->OnChangeObserved().Connect(*this, [this] { UpdateValueText(true); });
}

void AbstractDisplayer::UpdateValueText(bool /*animate*/) {
  if (valueText_) valueText_->SetText(GetValueFormated(Getter()));
}

std::string AbstractDisplayer::GetValueFormated(int value) const { return FormatNumber(value, "n0"); }

int CoinsCurrencyDisplayer::Getter() const { return LowBits(User().Coins); }
IValueObserved* CoinsCurrencyDisplayer::GetSubscribingValueObserved() const { return UserRecord(); }
int MaxScoreCurrencyDisplayer::Getter() const { return LowBits(User().MaxScore); }
IValueObserved* MaxScoreCurrencyDisplayer::GetSubscribingValueObserved() const { return UserRecord(); }
int CountOfGamesDisplayer::Getter() const { return LowBits(User().CountOfGames); }
IValueObserved* CountOfGamesDisplayer::GetSubscribingValueObserved() const { return UserRecord(); }
int CountOfMovesDisplayer::Getter() const { return LowBits(User().CountOfMoves); }
IValueObserved* CountOfMovesDisplayer::GetSubscribingValueObserved() const { return UserRecord(); }
int DifficultyDisplayer::Getter() const { return User().Difficulty; }
IValueObserved* DifficultyDisplayer::GetSubscribingValueObserved() const { return UserRecord(); }
int ScoreCurrencyDisplayer::Getter() const { return Game().Score; }
IValueObserved* ScoreCurrencyDisplayer::GetSubscribingValueObserved() const { return GameRecord(); }
int MovesDisplayer::Getter() const { return Game().Moves; }
IValueObserved* MovesDisplayer::GetSubscribingValueObserved() const { return GameRecord(); }

void FPSDisplayer::OnUpdate() {
  const Clock& clock = Slot<Clock>();
  if (updateTimeout_.Check()) {
    const double span = (clock.GameTime() - lastTime_).count();
    // 120 frames in 2 s give 60; a span of zero gives 0 rather than a division by zero.
    const double average = span > 0 ? static_cast<double>(clock.FrameCount() - lastFrames_) / span : 0;
    const std::string lowest = lastMin_ ? FormatNumber(*lastMin_, "n0") : std::string{};
    if (valueText_) valueText_->SetText(FormatMask("fps: {0}/{1} (avg/min)", FormatNumber(average, "n0"), lowest));
    lastTime_ = clock.GameTime();
    lastFrames_ = clock.FrameCount();
    lastMin_.reset();
  }
  // The minimum is gathered below this point, so it needs the second label and a frame time above
  // zero.
  if (!valueImmidiatlyText_ || clock.FrameTime().count() <= 0) return;
  const float rate = static_cast<float>(1 / clock.FrameTime().count());
  valueImmidiatlyText_->SetText(FormatMask("fps: {0} (frame)", FormatNumber(rate, "n0")));
  lastMin_ = std::min(lastMin_.value_or(rate), rate);
}

Node& BestScoreLine(Node& parent) {
  Node& best = style::Row(parent, {.spacing = style::Dp(4), .justify = Justify::Center});
  best.SetName("best");
  style::Symbol(best, "emoji_events", style::Tone::Accent, style::Dp(20));
  Label& record = style::Text(best, "0", style::Type::Counter, style::Tone::SoftInk);
  record.GetNode().SetName("best score");
  // No label is passed, so the displayer finds the one on its own node in OnStart.
  record.GetNode().Add<MaxScoreCurrencyDisplayer>();
  return best;
}

void ScoreCurrencyDisplayer::UpdateValueText(bool animate) {
  const int target = Getter();
  // A score that falls is shown at once; only a rise is counted up.
  if (!animate || target < shown_) {
    shown_ = target;
    AbstractDisplayer::UpdateValueText(false);
    return;
  }
  // The new count starts from the number on screen: if it is at 130 on the way to 150 when the
  // score becomes 180, it goes on from 130.
  Tween::KillAll(*this);
  Tween::Value<float>(*this, static_cast<float>(shown_), static_cast<float>(target), 300ms,
                      [this, target](float value) {
                        // A float near the largest int may round past it: the count stops at the score.
                        const double rounded = std::round(static_cast<double>(value));
                        // 2147483647 becomes 2147483648 as a float, which a cast to int can't
                        // hold, so the target itself is taken.
                        shown_ = rounded >= target ? target : static_cast<int>(rounded);
                        if (auto* label = GetNode().Get<Label>()) label->SetText(GetValueFormated(shown_));
                      });
}

}  // namespace zen::BlockPuzzle
