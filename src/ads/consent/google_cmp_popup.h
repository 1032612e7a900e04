#pragma once

#include <string>

#include "ads/popups/popup.h"

namespace zen::Vantor::Popups {

/// Shows the consent form where the plug-in requires it, and stores the answer as the GDPR consent status.
class GoogleCMPPopup : public Popup {
 public:
  std::string Name() const override { return "Google_CMP"; }
  bool IncrementAppStartCount() override;
  bool ShouldShow(TriggerCondition condition) override;
  Task<> Show(std::string source) override;
};

}  // namespace zen::Vantor::Popups
