/*
 * Fills the debug panel from a flat list of items, each turned into a row for every part it has
 * set. GetItems joins the base groups with those of the subclass and drops the non-public items
 * when the server's debug mode is off; GetModels then converts what is left. The items hold
 * closures that run on a tap, long after the list is gone, so they look up the application,
 * managers and running game at that time. Handlers that change a value shown elsewhere on the
 * panel call Refresh to build the rows again. A small viewer for long texts follows at the end.
 */
#include "games/block_puzzle/screens/debug/kerrowa_debug_info_screen.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>

#include "ads/manager/ad_manager.h"
#include "ads/push/push_notifications_interface.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/stage.h"
#include "engine/system/preferences.h"
#include "games/block_puzzle/game_controller_blocks.h"
#include "games/block_puzzle/kerrowa_application.h"
#include "games/block_puzzle/meta/daily_challenge_manager.h"
#include "games/block_puzzle/meta/minigame/hyper_casual_manager.h"
#include "games/block_puzzle/meta/small_managers.h"
#include "games/block_puzzle/rules/best_scores.h"
#include "games/block_puzzle/rules/kerrowa_config.h"
#include "games/block_puzzle/screens/daily/daily_calendar_screen.h"
#include "games/block_puzzle/screens/daily/meta_games.h"
#include "games/block_puzzle/screens/debug/gameplay_overlay.h"
#include "games/block_puzzle/screens/minigame/minigame_controller.h"
#include "games/block_puzzle/screens/stats_screen.h"
#include "platform/core/sdk.h"
#include "platform/device/idfa_helper.h"
#include "platform/network/game_server.h"
#include "shell/debug/debug_actions.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {
namespace {

namespace Rows = Vantor::UI::DebugElements;
using Variant = KerrowaConfig::LobbyVariant;

constexpr auto& kVariants = KerrowaConfig::DebugLobbyVariants;

DebugInfoItem Text(std::string title, std::string value, bool isPublic = false) {
  return {.Title = std::move(title), .TextValue = std::move(value), .Public = isPublic};
}

DebugInfoItem Action(std::string title, std::function<void()> action) {
  return {.Title = std::move(title), .ActionValue = std::move(action)};
}

// The text tells where the variant comes from: with an override set it reads like "Lobby (DEBUG:
// name)", otherwise like "Lobby (cfg: name)".
std::string LobbyInfo() {
  const std::string debug = KerrowaConfig::DebugLobbyVariant();
  // The enum's number is the index here, so the names must stand in the enum's order. A number of
  // five or more shows as "?".
  constexpr std::array kNames{"NoLobby", "Lobby", "LobbyWithDC", "LobbyMetagame", "LobbyMinigame"};
  const auto index = static_cast<std::size_t>(KerrowaConfig::GetLobbyBehaviour());
  const std::string variant = index < kNames.size() ? kNames[index] : "?";
  return debug.empty() ? fmt::format("{} (cfg: {})", variant, KerrowaConfig::ConfigLobbyVariant())
                       : fmt::format("{} (DEBUG: {})", variant, debug);
}

// Pushes the lobby whether or not the change succeeded; an exception is logged and goes no further
// than this function.
void AddDailyChallengeProgress() {
  try {
    KerrowaDailyChallengeManager::GetMonthProgressByDate(DateTime::Today())
        .ChangeDataValue(
            [](MonthChallengeProgress& month) {
              month.Collected += 1;
              // The gems are computed from the collected count, so this has to follow the
              // increase.
              month.Gems = month.GetCalculatedGems();
            },
            false);
  } catch (const std::exception& error) {
    Log::Error("{} | ", error.what());
  }
  MetaGames::PushLobby();
}

/// A row for each part that the item has.
void AddModels(const DebugInfoItem& item, Rows::ElementModels& models) {
  if (item.Spacer) models.push_back(std::make_shared<Rows::Label>(" "));
  // A title on its own still gets a label, so an unset value stays visible: Text("Push user id",
  // "") gives a row with nothing under its title. A title that belongs to a button, toggle or
  // picker gets no extra label, unless the item also has a text value.
  if (!item.TextValue.empty() ||
      (!item.Title.empty() && !item.ActionValue && !item.ToggleGetter && item.Options.empty() && !item.Spacer)) {
    models.push_back(std::make_shared<Rows::Label>(item.Title + ":\n{0}", item.TextValue));
  }
  if (item.ActionValue) models.push_back(std::make_shared<Rows::Button>(item.Title, item.ActionValue));
  if (item.ToggleGetter) {
    auto toggle = std::make_shared<Rows::Toggle>(item.Title, item.ToggleGetter());
    // The toggle owns this handler, so a shared pointer to itself in the capture would keep it
    // alive for good; the weak one breaks that circle. Getter and setter are copied, because the
    // item does not outlive the building of the rows.
    toggle->OnValueChangedHandler = [getter = item.ToggleGetter, setter = item.ToggleSetter,
                                     weak = std::weak_ptr(toggle)](bool on) {
      if (setter) setter(on);
      // A refused change springs back.
      if (const auto shown = weak.lock(); shown && getter() != on) shown->SetIsOnWithoutNotify(!on);
    };
    models.push_back(std::move(toggle));
  }
  if (!item.Options.empty()) {
    auto picker = std::make_shared<Rows::Dropdown>(item.Title);
    picker->Options = item.Options;
    // An index outside the list is brought to its nearest end: 7 among three options becomes 2.
    // The check for empty options above keeps the upper bound from falling below zero, which
    // std::clamp does not allow.
    picker->SetCurrentIndex(std::clamp(item.Chosen, 0, static_cast<int>(item.Options.size()) - 1));
    picker->OnValueChanged = item.OnChosen;
    models.push_back(std::move(picker));
  }
}

}  // namespace

std::vector<DebugInfoItem> KerrowaBaseDebugInfoScreen::GetBaseInfo() {
  const auto& push = SDK::PushNotifications();
  const std::string token = push.PushToken().value_or("");
  return {Text("IDFA", IDFAHelper::Get(), true),
          Text("Push user id", push.UserId().value_or(""), true),
          {.Title = "Push token", .TextValue = DebugActions::MaskSecret(token), .Public = true}};
}

std::vector<DebugInfoItem> KerrowaBaseDebugInfoScreen::GetBaseActions() {
  return {Action("Mediation debugger", [] { SDK::Ads().ShowMediationDebugger(); }),
          Action("Test Crash/Exception", [] { DebugActions::TestException(); }),
          {.Title = "Mediation Logs",
           .ToggleGetter = [] { return SDK::Ads().DebugLogsEnabled(); },
           .ToggleSetter = [](bool on) { SDK::Ads().SetDebugLogsEnabled(on); }}};
}

std::vector<DebugInfoItem> KerrowaBaseDebugInfoScreen::GetItems() {
  const bool debug = SDK::GameServer().DebugMode();
  std::vector<DebugInfoItem> all;
  // The order of the groups here is their order on the panel.
  for (auto&& group :
       {GetBaseInfo(), GetCustomInfo(), std::vector{Space(true)}, GetBaseActions(), GetCustomActions()}) {
    all.insert(all.end(), group.begin(), group.end());
  }
  // With debug mode off, KerrowaDebugInfoScreen is left with the three base information rows and
  // the public spacer, since its own items are not public. A new item is hidden in that mode
  // unless it is marked Public.
  std::erase_if(all, [debug](const DebugInfoItem& item) { return !debug && !item.Public; });
  return all;
}

// The items are gathered anew on each call, so the rows carry the values of that moment.
ZentileDebugInfoScreen::Models KerrowaBaseDebugInfoScreen::GetModels() {
  Models models;
  for (const DebugInfoItem& item : GetItems()) AddModels(item, models);
  return models;
}

std::vector<DebugInfoItem> KerrowaDebugInfoScreen::GetCustomInfo() { return {}; }

std::vector<DebugInfoItem> KerrowaDebugInfoScreen::GetCustomActions() {
  std::vector<DebugInfoItem> items;
  const Ref<KerrowaApplication> application = KerrowaApplication::Instance();
  // Without an application the two toggles are left out, since their getters use it unchecked.
  if (application) {
    items.push_back({.Title = "Debug Mode",
                     .ToggleGetter = [] { return KerrowaApplication::Instance()->DebugOvelayEnable.Value(); },
                     .ToggleSetter = [](bool on) { KerrowaApplication::Instance()->DebugOvelayEnable.SetValue(on); }});
    items.push_back({.Title = "Single Cell",
                     .ToggleGetter = [] { return KerrowaApplication::Instance()->DebugSingleCellsEnable.Value(); },
                     .ToggleSetter = SetDebugSingleCells});
  }
  items.push_back(Space(false));
  items.push_back(Action("Play Daily Challenge", [] { DailyCalendarScreen::OpenPlayGame(std::nullopt); }));
  items.push_back(
      Action("Daily Challenge Calendar", [this] { Navigation->Push<DailyCalendarScreen>({.isDebug = true}); }));

  DebugInfoItem lobby = Text("Debug Lobby Variant", LobbyInfo());
  // The empty variant, which means no override, needs a visible label. Options keep the order of
  // kVariants, so a position in one is valid in the other.
  for (const std::string_view variant : kVariants) lobby.Options.emplace_back(variant.empty() ? "none" : variant);
  // An override that is not among the known variants shows the first option as chosen.
  const auto current = std::ranges::find(kVariants, KerrowaConfig::DebugLobbyVariant());
  lobby.Chosen = current == kVariants.end() ? 0 : static_cast<int>(current - kVariants.begin());
  // Goes by index and not by label, because "none" is a label and not a variant's name. The
  // refresh rewrites the text from LobbyInfo above the picker.
  lobby.OnChosen = [this](int index, const std::string&) {
    KerrowaConfig::SetDebugLobbyVariant(std::string(kVariants.at(static_cast<std::size_t>(index))));
    Refresh();
  };
  items.push_back(std::move(lobby));
  items.push_back(Action("Add Daily Challenge Progress", AddDailyChallengeProgress));
  items.push_back(Action("Complete Daily Challenge", [] {
    if (GameControllerBlocks* controller = RunningGameController()) controller->DebugWinScreen();
  }));
  items.push_back(Space(false));

  // If there are no levels the options stay empty, and AddModels shows the bare title instead of a
  // picker.
  DebugInfoItem progression{.Title = "Play Progression Level"};
  for (const int level : ProgressionEventManager::GetLevelsIndexes())
    progression.Options.push_back(std::to_string(level));
  // Here the label counts and the index does not: the options are the level numbers themselves,
  // which need not start at zero or be consecutive. When OpenGame gives no intent, nothing starts.
  progression.OnChosen = [](int, const std::string& level) {
    if (auto intent = Slot<ProgressionEventManager>().OpenGame(std::stoi(level)))
      MetaGames::StartGame(*std::move(intent));
  };
  items.push_back(std::move(progression));
  items.push_back(Space(false));

  items.push_back(Action("Clear Granny Progress", [] {
    auto& preferences = Slot<Preferences>();
    // The keys are deleted by name, so they must match the names under which the values are
    // stored.
    for (const char* key : {"minigame_completed_levels", "last_minigame_complete_date", "is_classic_game_was_played"}) {
      preferences.DeleteKey(key);
    }
    MetaGames::PushLobby();
  }));
  items.push_back(Action("Start Granny Game", [] {
    MetaGames::StartGame({.Info = {.Mode = GameLogic::Mode::Granny}, .NewGame = true, .ScreenName = "Debug"});
  }));
  if (const Ref<HyperCasualManager> manager = HyperCasualManager::Instance()) {
    DebugInfoItem level{.Title = "Change Granny Level"};
    const int levels = static_cast<int>(manager->specificSettings().Levels.size());
    // Runs up to and including the number of levels, so three levels give the four options "0" to
    // "3", and an option's index equals its number.
    for (int k = 0; k <= levels; ++k) level.Options.push_back(std::to_string(k));
    level.Chosen = manager->CompletedLevels.Value();
    // Looks the manager up again when a choice is made, instead of relying on the one found while
    // the panel was built.
    level.OnChosen = [this](int index, const std::string&) {
      // "0" means from the start, as "1" does: never a count below zero.
      if (const Ref<HyperCasualManager> chosen = HyperCasualManager::Instance()) {
        chosen->CompletedLevels.SetValue(std::max(index - 1, 0));
      }
      Refresh();
    };
    items.push_back(std::move(level));
  }
  items.push_back(Action("Add 30 seconds", [this] {
    // Leaves the panel first, then adds 30 to the timer of each mini-game controller in the scene;
    // with none there, only the return to the root happens.
    Navigation->PopToRoot();
    for (MiniGameController* controller : Slot<Stage>().Scene().GetAllInChildren<MiniGameController>()) {
      controller->AddTimeToTimer(30);
    }
  }));
  items.push_back(Space(false));
  items.push_back(Action("Open Stats popup", [this] { Navigation->Push<PopupStatsScreen>(); }));
  // Names and scores are paired by position, so these must follow the order in which
  // GetScoresSorted returns the periods. The loop below stops at the shorter of the two lists.
  constexpr std::array kPeriods{"Best Score Today", "Best Score This Week", "Best Score This Month",
                                "Best Score This Year", "Best Score Ever"};
  // The saves are read only when the application exists; otherwise the list is empty and adds no
  // rows.
  const auto scores =
      application ? GetScoresSorted(*KerrowaApplication::Saves().StatsInfo.Value()) : std::vector<ScoreInfo>{};
  for (std::size_t period = 0; period < scores.size() && period < kPeriods.size(); ++period) {
    items.push_back(Text(kPeriods[period], FormatNumber(scores[period].Score, "n0")));
  }
  return items;
}

void DebugViewerScreen::Build(Node& root) {
  column_ = style::ScrollColumn(style::Page(root, style::Term("Debug/Viewer"), [this] { Close(); }));
}

// The texts come with the intent, so they are added to the column on loading, after Build has made
// it. An empty text adds no paragraph.
void DebugViewerScreen::OnScreenLoading() {
  if (!Intent().TextData.empty()) style::Left(style::Paragraph(*column_, Intent().TextData, style::Type::Body));
  if (!Intent().UpdatedData.empty())
    style::Left(style::Paragraph(*column_, Intent().UpdatedData, style::Type::Caption));
}

}  // namespace zen::BlockPuzzle
