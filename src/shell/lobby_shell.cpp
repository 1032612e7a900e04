/*
 * Moves the player between the lobby and the games, and keeps the counts of started games. Opening
 * or leaving a game first records the new state and then asks the stage for the scene. The storage
 * prefixes follow later, when the old scene is unloaded. The shell also holds the sound setting
 * and sees to it that the popups of the app's start come up once.
 */
#include "shell/lobby_shell.h"

#include <algorithm>

#include "ads/popups/popup_manager.h"
#include "engine/core/format.h"
#include "engine/core/runtime.h"
#include "engine/scene/stage.h"
#include "engine/system/preferences.h"
#include "platform/analytics/analytics.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"
#include "shell/storage/zentile_prefs.h"
#include "shell/storage/zentile_simple_storage.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/sound/sound_manager.h"

namespace zen {
namespace {

constexpr std::string_view SoundEnabledPrefsKey = Vantor::Sound::SoundManager::SoundEnabledPrefsKey;
constexpr char GamesStartedAllKey[] = "GamesStartedAll";
constexpr char GamesStartedByGameKey[] = "GamesStarted_";
constexpr char GamesStartedPremiumKey[] = "GamesStartedPremium";
constexpr char GamesStartedAllEvent[] = "Game_Start_Any_";
constexpr char GamesStartedPremiumEvent[] = "Game_Start_Premium_";
constexpr int kGameStartedAllEventTrigger = 15;
constexpr int kGameStartedPremiumEventTrigger = 5;

// Compares for equality, so a count that grows by one logs the event once: the 15th start sends
// "Game_Start_Any_15", the 14th and 16th send nothing.
void LogMilestone(const char* event, int count, int milestone) {
  if (count == milestone) SDK::Analytics().LogEvent(event + std::to_string(count));
}

}  // namespace

void LobbyShell::OnStart() { Slot<Stage>().SceneUnloaded.Connect(*this, &LobbyShell::OnSceneUnloaded); }

// Only now has the old scene made its last saves, which belong in the old game's folder.
void LobbyShell::OnSceneUnloaded() {
  // The change of scene is done, so `GoToLobby` may work again.
  lobbyPending_ = false;
  // In the lobby there is no current game, and the prefix is empty.
  ZentilePrefs::SetPrefix(CurrentSubgameName.value_or(""));
  ZentileSimpleStorage::Instance().SetPrefix(CurrentSubgameName.value_or(""));
}

// Sound is on until the player has turned it off.
bool LobbyShell::SoundEnabled() const { return Slot<Preferences>().GetInt(SoundEnabledPrefsKey, 1) == 1; }

void LobbyShell::SetSoundEnabled(bool enabled) {
  Slot<Preferences>().SetInt(SoundEnabledPrefsKey, enabled ? 1 : 0);
  // Calls a copy, so the callback may register another one while it runs.
  if (const auto callback = soundEnabledChanged_) callback(enabled);
}

void LobbyShell::OnSoundEnabledChanged(std::function<void(bool)> callback) {
  // There is room for one callback: a new one replaces the old, and an empty one removes it.
  soundEnabledChanged_ = std::move(callback);
}

void LobbyShell::OpenSubGame(const std::string& subgameName, const std::string& trigger) {
  // The start of the stay that `GoToLobby` measures.
  subgameOpenedTime_ = DateTime::UtcNow();
  if (const auto* declaration = FindSubgame(subgameName)) {
    CurrentSubgameName = subgameName;
    SDK::Analytics().SetSubgame(subgameName);
    SDK::Analytics().LogEvent("SubGame_Open");
    CurrentSubgameTrigger = trigger;
    currentSubgameDeclaration_ = declaration;
    // Opening a game overrides a return to the lobby that is still pending, and lets the next
    // return through.
    lobbyPending_ = false;
    // Keeps further taps away from the old screens while the new scene loads.
    if (auto* navigation = Slot<Stage>().Find<INavigation>()) navigation->DisableInput();
    Slot<Stage>().LoadScene(declaration->SceneName);
  }
  SubgameOpened.Raise();
}

void LobbyShell::GoToLobby() {
  // A second call before the old scene is unloaded does nothing, so one return logs one event and
  // loads the lobby once.
  if (std::exchange(lobbyPending_, true)) return;
  // In milliseconds: a stay of 90 seconds is reported as 90000.
  const std::chrono::duration<double, std::milli> stay = DateTime::UtcNow() - subgameOpenedTime_;
  SDK::Analytics().LogEvent("SubGame_Close", {{"time", ToText(stay.count())}});
  // Cleared before the scene changes, so a late `ReportGameStart` from the old game counts
  // nothing.
  currentSubgameDeclaration_ = nullptr;
  CurrentSubgameName = CurrentSubgameTrigger = std::nullopt;
  SDK::Analytics().SetGameType(std::nullopt);
  Slot<Stage>().LoadScene(kLobbySceneName);
  SubgameClosed.Raise();
}

void LobbyShell::ReportGameStart() {
  if (!currentSubgameDeclaration_) return;
  const bool premium = currentSubgameDeclaration_->IsPremium;
  // The counters go up before the milestones are checked, so the check sees this start included. A
  // premium game's start raises three counters, another game's two.
  PrefsEx::Increment(GamesStartedAllKey);
  PrefsEx::Increment(GamesStartedByGameKey + currentSubgameDeclaration_->Name);
  if (premium) PrefsEx::Increment(GamesStartedPremiumKey);
  Slot<Preferences>().Flush();

  LogMilestone(GamesStartedAllEvent, GetGamesStartedAll(), kGameStartedAllEventTrigger);
  if (premium) LogMilestone(GamesStartedPremiumEvent, GetGamesStartedPremium(), kGameStartedPremiumEventTrigger);
  // Counted before the popups are asked for, so that they can take this start into account.
  Vantor::Popups::PopupManager::Instance().IncrementGameStartCount();
  Vantor::Popups::PopupManager::Instance().ShowPopups("Game_Start");
}

int LobbyShell::GetGamesStartedAll() { return Slot<Preferences>().GetInt(GamesStartedAllKey); }

int LobbyShell::GetGamesStartedPremium() { return Slot<Preferences>().GetInt(GamesStartedPremiumKey); }

int LobbyShell::GetGamesStarted(const std::string& subgame) {
  // Must build its key just as `ReportGameStart` does: the prefix and then the declaration's
  // `Name`.
  return Slot<Preferences>().GetInt(GamesStartedByGameKey + subgame);
}

const SubgameDeclaration* LobbyShell::GetSubgameDeclaration(std::string_view game) const {
  // The name "last_played" stands for the game that is recorded as current, and gives null when
  // there is none.
  return game == "last_played" ? currentSubgameDeclaration_ : FindSubgame(game);
}

const SubgameDeclaration* LobbyShell::FindSubgame(std::string_view name) const {
  const auto found = std::ranges::find(subgames_, name, &SubgameDeclaration::Name);
  // Points into `subgames_`, so the result holds as long as that list is not changed.
  return found == subgames_.end() ? nullptr : &*found;
}

void LobbyShell::TryShowLobbyPopups() {
  // The flag is set on the first call and not cleared here, so later loadings of the lobby screen
  // count no further app start.
  if (std::exchange(lobbyPopupsShown_, true)) return;
  Vantor::Popups::PopupManager::Instance().IncrementAppStartCount();
  Vantor::Popups::PopupManager::Instance().ShowPopups("App_Start");
}

}  // namespace zen
