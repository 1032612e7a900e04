#include "games/small/common/game_page.h"

#include "ads/manager/ad_manager.h"
#include "games/small/common/extensions.h"
#include "platform/core/sdk.h"
#include "shell/shell.h"
#include "ui/style/style.h"

namespace zen::Small {
namespace {

constexpr float kNewGameWidth = style::Dp(184);
constexpr float kClockDigitWidth = 42.5f;
// The size at which the clock's digits are as wide as that.
constexpr float kChipFontSize = style::Dp(22);

Label& PuzzleChip(Node& chips, std::string name, const style::Words& caption) {
  auto& figure = style::ScoreChip(chips, std::move(name), caption);
  figure.SetFontSize(kChipFontSize);
  return figure;
}

}  // namespace

GamePage::Parts GamePage::BuildPage(Node& root, const style::Words& title) {
  AndroidBackClosesScreen = false;
  Node& page = style::Page(root, style::BannerRoom::Kept);
  const auto bar = style::TopBar(page, title);
  style::IconButton(bar.leading, "home", "home", [this] { OnClickHome(); });
  style::IconButton(bar.trailing, "settings", "settings", [this] { OnClickSettings(); });

  Node& chips = style::EvenRow(page);
  Node& room = style::Sized(page.AddChild("room"), {.flexibleWidth = 1, .flexibleHeight = 1});
  Node& actions = style::Row(page, {.spacing = style::kGap, .justify = Justify::Center});
  const auto newGame = style::PillButton(actions, "new game", "New game", [this] { OnClickNewGame(); });
  style::Sized(newGame.node, {.width = kNewGameWidth, .height = style::kButtonHeight, .minWidth = 0});
  return {chips, room, actions};
}

void GamePage::OnScreenLoading() { SDK::Ads().ShowBanner(); }

void GamePage::OnResume() {
  UIScreen::OnResume();
  SDK::Ads().ShowBanner();
}

void GamePage::OnSuspend() {
  UIScreen::OnSuspend();
  SDK::Ads().HideBanner();
}

PuzzleChips::PuzzleChips(Node& chips)
    : moves_(PuzzleChip(chips, "moves", "MOVES")),
      time_(PuzzleChip(chips, "time", "TIME")),
      best_(PuzzleChip(chips, "best", "BEST")) {
  Show(0, 0);
}

void PuzzleChips::Show(int moves, float time) const {
  moves_->SetText(std::to_string(moves));
  time_->SetText(Extensions::ToTimeStringMonospaced(time, kClockDigitWidth));
}

void PuzzleChips::ShowBest(int moves) const { best_->SetText(std::to_string(moves)); }

SimplePopupIntent DiscardGameQuestion() {
  return {.Title = "Discard Current Game",
          .Message = "Are you sure you want to proceed?",
          .YesButtonText = "YES",
          .NoButtonText = "NO"};
}

bool OpenedFromSelector() { return Shell::Instance()->CurrentSubgameTrigger == SubgameTrigger::kGameSelectPopup; }

}  // namespace zen::Small
