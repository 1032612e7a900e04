#pragma once

#include <memory>
#include <string>

#include "ads/popups/popup.h"
#include "engine/core/object.h"
#include "engine/core/ordered_map.h"
#include "engine/core/task.h"

namespace zen::Vantor::Popups {

/// Decides which of the one-off prompts are due at a start of the app or of a game, and shows them one after another.
class PopupManager : public Object {
 public:
  static constexpr char AppStartPerPopupPrefsKey[] = "VNT_PopupManager_AppStartCount";

  /// Made, and initialised, on first use.
  static PopupManager& Instance();
  static void SetInstance(std::unique_ptr<PopupManager> instance);

  /// Loads the counts of earlier runs.
  virtual void Init();

  /// The advertising-id prompt, the notification opt-in and its retry, and the consent form.
  void RegisterStandardPopups();
  /// Replaces a popup of the same name. One that is being shown lives on until it is done.
  void RegisterPopup(std::shared_ptr<Popup> popup);

  /// Counts this start for the registered popups. Only the first call in a process has an effect.
  void IncrementAppStartCount();
  void IncrementGameStartCount();

  /// Completes when the last due popup is done; one that fails ends the run with its failure. The source, "App_Start"
  /// or "Game_Start", is only handed to the popups. Runs may overlap.
  Task<> ShowPopups(std::string source);

  /// Sets every stored count but that of the advertising-id prompt.
  void DebugSetAppStart(int count);
  void DebugSetIdfaAppStart(int count);
  void DebugChangeGameStartCounter(int count) { gameStartCount_ = count; }

 private:
  bool IsDue(Popup& popup) const;
  void StoreAppStartCounts() const;

  OrderedMap<std::string, std::shared_ptr<Popup>> registeredPopups_;
  OrderedMap<std::string, int> appStartCountPerPopup_;
  bool appStartIncremented_ = false;
  int gameStartCount_ = 0;
};

namespace PopupManagerDebugHelper {
inline void SetAppStartCount(int count) { PopupManager::Instance().DebugSetAppStart(count); }
inline void SetIdfaAppStartCount(int count) { PopupManager::Instance().DebugSetIdfaAppStart(count); }
inline void SetGameStartCount(int count) { PopupManager::Instance().DebugChangeGameStartCounter(count); }
}  // namespace PopupManagerDebugHelper

}  // namespace zen::Vantor::Popups
