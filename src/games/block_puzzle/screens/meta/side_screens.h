#pragma once

#include <functional>

#include "datakit/process_indicator.h"
#include "engine/core/task.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/navigation/ui_screen.h"

namespace zen::BlockPuzzle {

struct RateUsScreenIntent {
  std::function<void()> YesButtonAction, NoButtonAction, CloseButtonAction;
};

/// Asks for a rating: each answer runs its action and closes the screen; the back key closes it.
class RateUsScreen : public UIScreen<RateUsScreenIntent> {
 private:
  void Build(Node& root) override;
  void OnAndroidBackPressed() override { Answer(Intent().CloseButtonAction); }
  void Answer(const std::function<void()>& action);
};

/// The block puzzle's own consent notice: the lobby asks for consent, so nothing shows it.
class GDPRScreen : public UIScreen<> {
 public:
  /// Once ads are ready, whether consent is still to be asked, after a first start where it applies.
  static Task<bool> CheckGDPRToShow();
  /// Queues the notice on the game's popup queue after the delay.
  static Task<> PushGDPRPopup(float delaySeconds);

 private:
  void Build(Node& root) override;
  void OnScreenLoaded() override;
  void OnAccept();
};

/// Covers the screens and takes every touch while it lives; dropping the handle pops it.
class BlockedLoadingScreen : public UIScreen<> {
 private:
  void Build(Node& root) override;
};

/// The rate-us flow, which nothing in the game starts: after the wait, the question joins the popup queue, and is
/// asked when its rule allows.
Task<> TryToShowRateUs(float timeoutSeconds);
/// Asks at once; the indicator ends with the answer.
std::shared_ptr<ProcessIndicator> ShowRateUs();

/// Asks for the advertising identifier in the platform's own dialog, when the remote test asks for it and it was never
/// asked; the answer is stored and logged. Nothing in the game calls it.
Task<> ShowIDFAPopupIfNeeded(Ref<NavigationScreen> navigation);

/// The game's name on its colour, for the moment of its start.
class SplashScreen : public UIScreen<> {
 public:
  static constexpr Seconds CloseTimeout = 2s;

 private:
  void Build(Node& root) override;
};

}  // namespace zen::BlockPuzzle
