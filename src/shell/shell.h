#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/manager_singleton.h"

namespace zen {

/// From where a game was opened.
namespace SubgameTrigger {
inline constexpr char kLobby[] = "Lobby";
inline constexpr char kGameSelectPopup[] = "GameSelectPopup";
}  // namespace SubgameTrigger

/// What a game needs of the app around it: `Shell::Instance()`. It outlives the scenes. The operations of this base
/// only write to the log.
class Shell : public PersistentManagerSingleton<Shell> {
 public:
  virtual bool SoundEnabled() const { return soundEnabled_; }
  virtual void SetSoundEnabled(bool enabled) { soundEnabled_ = enabled; }
  /// Replaces the one callback.
  virtual void OnSoundEnabledChanged(std::function<void(bool)> callback);

  virtual void OpenSubGame(const std::string& subgameName, const std::string& trigger);
  virtual void GoToLobby();
  /// A game calls this once at each game that it starts.
  virtual void ReportGameStart();

  /// Both are empty in the lobby.
  std::optional<std::string> CurrentSubgameName, CurrentSubgameTrigger;

 private:
  bool soundEnabled_ = false;
};

}  // namespace zen
