#pragma once

#include <string>

#include "ads/popups/popup.h"

namespace zen::Vantor::Popups {

/// Is due while the game server says that GDPR applies to the player and no decision is stored. It shows nothing
/// itself: the app derives from it and overrides `Show` with its consent screen.
class GDPRPopup : public Popup {
 public:
  static constexpr char AppliesForGDPRPrefsKey[] = "VNT_PopupManager_AppliesForGDPR";

  GDPRPopup();

  /// What the last initialisation call said, in this run or an earlier one.
  static bool AppliesForGDPR();

  std::string Name() const override { return "GDPR"; }
  bool IncrementAppStartCount() override { return AppliesForGDPR(); }
  bool ShouldShow(TriggerCondition condition) override;
};

}  // namespace zen::Vantor::Popups
