#pragma once

#include "games/block_puzzle/kerrowa_navigation.h"
#include "shell/zentile_ad_manager.h"
#include "ui/navigation/ui_screen.h"

namespace zen::BlockPuzzle {

/// A screen that knows whether it is the top one of the block puzzle's stack.
class IUIScreenExtended {
 public:
  virtual ~IUIScreenExtended() = default;
  virtual bool IsActive() const = 0;
};

/// A screen with a way back.
class IBackwardView {
 public:
  virtual ~IBackwardView() = default;
  virtual void OnBackButton() = 0;
  virtual bool IsBackAvailable() const = 0;
};

/// The base of the block puzzle's screens: it acts only while it is on top, and the back key goes where its
/// `OnBackButton` says, which by default pops it.
template <class TIntent = EmptyIntent>
class BackwardScreen : public UIScreen<TIntent>, public IUIScreenExtended, public IBackwardView {
 public:
  /// The stack that the screen is on, when it is the block puzzle's.
  KerrowaNavigation* GetNavigation() const { return dynamic_cast<KerrowaNavigation*>(this->Navigation.Get()); }

  bool IsActive() const override {
    const KerrowaNavigation* navigation = GetNavigation();
    return navigation && navigation->Top().Get() == this;
  }

  void OnBackButton() override {
    if (IsActive()) GetNavigation()->Pop();
  }

  bool IsBackAvailable() const override { return true; }

  void OnAndroidBackPressed() override { OnBackButton(); }

 protected:
  /// Taps are ignored while an ad covers the screen.
  static bool AdShowingInProgress() {
    const auto manager = ZentileAdManager::Instance();
    return manager && manager->AdShowingInProgress();
  }
};

}  // namespace zen::BlockPuzzle
