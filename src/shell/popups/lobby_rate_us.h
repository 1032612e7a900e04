#pragma once

#include "ads/popups/popup.h"
#include "shell/popups/rate_us_manager.h"

namespace zen {

/// The first one survives scene changes; a later one destroys its own node.
class LobbyRateUsManager : public AbstarctRateUsManager<LobbyRateUsManager> {
 public:
  std::string PrefsSufix() const override { return "Lobby"; }
  bool CheckCanShow() const override;

 private:
  void OnCreate() override;
};

class ManagedRateUsPopup : public Vantor::Popups::Popup {
 public:
  std::string Name() const override { return "Rate_Us"; }
  bool ShouldShow(Vantor::Popups::TriggerCondition condition) override;
  Task<> Show(std::string source) override;
};

}  // namespace zen
