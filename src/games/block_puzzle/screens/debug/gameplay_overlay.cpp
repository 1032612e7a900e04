/*
 * Draws a text panel over the game's canvas and builds the testers' page of switches. The panel
 * polls: when its timer fires, the subclass first looks up its source again, then both labels are
 * written from it. That source is found through the game screens in the scene, so the panel
 * follows a game that starts or ends while it is shown. The page writes its switches into the
 * application's values, which the rest of the game reads.
 */
#include "games/block_puzzle/screens/debug/gameplay_overlay.h"

#include <fmt/format.h>

#include "ads/manager/ad_manager.h"
#include "ads/push/push_notifications_interface.h"
#include "engine/core/runtime.h"
#include "engine/scene/stage.h"
#include "engine/system/device.h"
#include "games/block_puzzle/game_controller_blocks.h"
#include "games/block_puzzle/kerrowa_application.h"
#include "games/block_puzzle/screens/daily/daily_calendar_screen.h"
#include "games/block_puzzle/screens/game_screen.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"
#include "platform/device/idfa_helper.h"
#include "shell/debug/debug_actions.h"

namespace zen::BlockPuzzle {

using style::Tone;
using style::Type;

void GameplayOverlayBase::Build(Node& node) {
  Node& column = style::Column(node, {.spacing = style::kSmallGap, .padding = Insets::All(style::Dp(8))});
  column.Stretch();
  style::Fill(column, Tone::Scrim, style::Dp(8));
  topInfoText_ = style::Left(style::Paragraph(column, "", Type::Caption, Tone::OnAccent));
  detailInfoText_ = style::Left(style::Paragraph(column, "", Type::Caption, Tone::OnAccent));
  style::Pressable(column, [this] { OnClickToggleDetail(); });
}

// The details begin hidden because state_ starts false. The first texts are written here, not left
// to the timer.
void GameplayOverlayBase::OnStart() {
  detailInfoText_->GetNode().SetActive(state_);
  Reinitialize();
}

void GameplayOverlayBase::OnUpdate() {
  if (refreshTimer_.Check()) Reinitialize();
}

// Reinit must come before Refresh, because the texts are read through the pointer that it renews.
void GameplayOverlayBase::Reinitialize() {
  Reinit();
  Refresh();
}

// Reinitialize is public and may come before Build has made the labels, hence the null checks.
void GameplayOverlayBase::Refresh() {
  if (topInfoText_) topInfoText_->SetText(GetTopInfo());
  if (detailInfoText_) detailInfoText_->SetText(GetDetailInfo());
}

void GameplayOverlayBase::OnClickToggleDetail() {
  state_ = !state_;
  detailInfoText_->GetNode().SetActive(state_);
}

// Takes the first game screen found. The controller belongs to that screen, so look it up anew for
// each use instead of keeping the raw pointer.
GameControllerBlocks* RunningGameController() {
  const auto screens = Slot<Stage>().Scene().GetAllInChildren<GameScreen>();
  return screens.empty() ? nullptr : &screens.front()->GameController();
}

// The value is written before the figures are refreshed, so that the refresh works from the new
// setting. With no game screen just the value changes.
void SetDebugSingleCells(bool on) {
  KerrowaApplication::Instance()->DebugSingleCellsEnable.SetValue(on);
  if (GameControllerBlocks* controller = RunningGameController()) controller->DebugRefreshFigures();
}

void GameplayOverlay::Reinit() { gameController_ = RunningGameController(); }

std::string GameplayOverlay::GetTopInfo() {
  return gameController_ ? gameController_->GetDebugBaseInfo() : "no game screen";
}

std::string GameplayOverlay::GetDetailInfo() {
  return gameController_ ? gameController_->GetDebugDetailInfo() : "no game screen";
}

void AddGameplayOverlay(Node& canvas) {
  Node& overlay = canvas.AddChild("debug overlay");
  // Anchored to both ends of the top edge, the panel is as wide as the canvas less one margin on
  // either side. The pivot at the top keeps that edge in place, 72 below the canvas's own.
  overlay.SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeOffset({-2 * style::kMargin, style::Dp(120)});
  overlay.SetPosition({0, -style::Dp(72)});
  overlay.Add<GameplayOverlay>();
  overlay.SetActive(false);
  if (const Ref<KerrowaApplication> application = KerrowaApplication::Instance()) {
    application->DebugOverlayObject = overlay;
  }
}

void DebugScreen::Build(Node& root) {
  Node& page = style::Page(root, style::Term("Debug/Title"), [this] { Close(); });
  Node& list = style::ListCard(page);
  debugAvailable_ = list;
  auto& logger = style::SwitchRow(list, "logger", "description", "Logger");
  logger.ValueChanged.Connect(*this, [this](bool) { WriteInfo(); });
  auto& overlay = style::SwitchRow(list, "overlay", "bug_report", "Debug Mode");
  // The switch takes the current value before its handler is connected, so opening the page does
  // not write the value back.
  overlay.SetOnSilently(KerrowaApplication::Instance()->DebugOvelayEnable.Value());
  overlay.ValueChanged.Connect(*this, [](bool on) { KerrowaApplication::Instance()->DebugOvelayEnable.SetValue(on); });
  auto& single = style::SwitchRow(list, "single cells", "crop_square", "Single Cell");
  single.SetOnSilently(KerrowaApplication::Instance()->DebugSingleCellsEnable.Value());
  single.ValueChanged.Connect(*this, SetDebugSingleCells);
  Node& actions = style::ListCard(page);
  style::LinkRow(actions, "calendar", "calendar_month", "Daily Challenge Calendar", [this] {
    // A second tap, made when the calendar already lies on top, must not push another one.
    if (Navigation->Top().Get() == this) Navigation->Push<DailyCalendarScreen>();
  });
  style::LinkRow(actions, "mediation", "tune", "Mediation debugger", [] { SDK::Ads().ShowMediationDebugger(); });
  outputText_ = style::Left(style::Paragraph(style::ScrollColumn(page), "", Type::Caption));
}

void DebugScreen::OnScreenLoading() {
  debugAvailable_->SetActive(KerrowaApplication::IsDebugMode());
  WriteInfo();
}

void DebugScreen::WriteInfo() {
  const auto& push = SDK::PushNotifications();
  // Identifiers that are not there yet show as empty text, and the token passes through the mask
  // before it reaches the label.
  outputText_->SetText(fmt::format(
      "DeviceId:\n {}\n\nPlatform: {}\nSession number: {}\n\nAdUserId: {}\nPush user id: {}\nPush token: {}\n\n",
      Slot<Device>().id, Slot<Device>().platform, SDK::Stats().SessionCount(), IDFAHelper::Get(),
      push.UserId().value_or(""), DebugActions::MaskSecret(push.PushToken().value_or(""))));
}

}  // namespace zen::BlockPuzzle
