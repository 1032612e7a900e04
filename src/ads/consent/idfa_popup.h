#pragma once

#include <string>
#include <utility>

#include "ads/consent/idfa_popups_helper.h"
#include "ads/popups/popup.h"

namespace zen::Vantor::Popups {

/// Asks for the advertising identifier, on a system that leaves that to the player, while the player has not decided.
class IDFAPopup : public Popup {
 public:
  static constexpr char kName[] = "IDFA";

  std::string Name() const override { return kName; }
  bool ResetAppStartCount() override { return true; }
  bool ShouldShow(TriggerCondition condition) override;
  Task<> Show(std::string source) override { return IDFAPopupsHelper::ShowSequence(std::move(source)); }
};

}  // namespace zen::Vantor::Popups
