#include "games/block_puzzle/views/displayers.h"

#include "engine/animation/tween.h"
#include "engine/core/format.h"
#include "games/block_puzzle/kerrowa_application.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {
namespace {

const UserData& User() { return *KerrowaApplication::Saves().UserInfo.Value(); }
const GameStateBlocks& Game() { return *KerrowaApplication::Saves().CurrentGameState.Value(); }
IValueObserved* UserRecord() { return &KerrowaApplication::Saves().UserInfo; }
IValueObserved* GameRecord() { return &KerrowaApplication::Saves().CurrentGameState; }

}  // namespace

int LowBits(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }

void AbstractDisplayer::OnStart() {
  if (!valueText_) valueText_ = GetNode().Get<Label>();
  UpdateValueText(false);
  Subscription();
}

void AbstractDisplayer::Subscription() {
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

Node& BestScoreLine(Node& parent) {
  Node& best = style::Row(parent, {.spacing = style::Dp(4), .justify = Justify::Center});
  best.SetName("best");
  style::Symbol(best, "emoji_events", style::Tone::Accent, style::Dp(20));
  Label& record = style::Text(best, "0", style::Type::Counter, style::Tone::SoftInk);
  record.GetNode().SetName("best score");
  record.GetNode().Add<MaxScoreCurrencyDisplayer>();
  return best;
}

void ScoreCurrencyDisplayer::UpdateValueText(bool animate) {
  const int target = Getter();
  if (!animate || target < shown_) {
    shown_ = target;
    AbstractDisplayer::UpdateValueText(false);
    return;
  }
  Tween::KillAll(*this);
  Tween::Value<float>(*this, static_cast<float>(shown_), static_cast<float>(target), 300ms, [this](float value) {
    shown_ = static_cast<int>(value + 0.5f);
    if (auto* label = GetNode().Get<Label>()) label->SetText(GetValueFormated(shown_));
  });
}

}  // namespace zen::BlockPuzzle
