/*
 * Holds the small screens around the game and the coroutines that bring some of them up. The
 * consent notice and the rating question reach the player through the navigation's queue, as
 * functions that push the screen when they are run. An answer to the rating question runs the
 * matching action from the screen's intent, which ends the indicator that ShowRateUs returned. The
 * tracking question awaits its popup instead and stores the result itself.
 */
#include "games/block_puzzle/screens/meta/side_screens.h"

#include "ads/manager/ad_manager.h"
#include "engine/core/runtime.h"
#include "engine/core/waits.h"
#include "engine/system/device.h"
#include "engine/system/languages.h"
#include "engine/system/outside.h"
#include "engine/system/preferences.h"
#include "games/block_puzzle/kerrowa_navigation.h"
#include "games/block_puzzle/meta/kerrowa_analytics.h"
#include "games/block_puzzle/meta/small_managers.h"
#include "games/block_puzzle/rules/kerrowa_analytic_events.h"
#include "platform/core/data_regulations_manager.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"
#include "shell/popups/gdpr_manager.h"
#include "ui/navigation/navigation_screen.h"
#include "ui/navigation/simple_popup.h"
#include "ui/style/consent_notice.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {

using style::Term;

void RateUsScreen::Build(Node& root) {
  Node& card = style::PopupFrame(root);
  style::PopupHeader(card, Term("RateUs/Title"), [this] { Answer(Intent().CloseButtonAction); });
  style::Emblem(card, "star");
  style::Paragraph(card, Term("RateUs/Message"));
  Node& row = style::EvenRow(card);
  style::PillButton(
      row, "no", Term("RateUs/No"), [this] { Answer(Intent().NoButtonAction); }, style::Emphasis::Secondary);
  style::PillButton(row, "yes", Term("RateUs/Yes"), [this] { Answer(Intent().YesButtonAction); });
}

// Runs the action before closing, so the intent is still there when its function is called. With a
// navigation present, an answer counts only while this screen is on top; an empty action just
// closes.
void RateUsScreen::Answer(const std::function<void()>& action) {
  if (Navigation && Navigation->Top().Get() != this) return;
  if (action) action();
  Close();
}

void GDPRScreen::Build(Node& root) {
  style::ConsentNotice(root, [this] { OnAccept(); });
}

void GDPRScreen::OnScreenLoaded() { KerrowaAnalytics::LogEvent("GDPR_View"); }

void GDPRScreen::OnAccept() {
  // The consent is stored before the screen closes, and CheckGDPRToShow answers false from then
  // on.
  SDK::DataRegulations().SetGDPRConsentStatus(true);
  KerrowaAnalytics::LogEvent("GDPR_Consent");
  Close();
}

// Polls every 100 milliseconds until ads are initialized, so the caller waits as long as that
// takes. A true result means the notice was called for, not that the player has accepted it.
Task<bool> GDPRScreen::CheckGDPRToShow() {
  while (!SDK::Ads().Initialized()) co_await RealDelay(100ms);
  if (SDK::Stats().FirstStartup() || !GDPRManager::AppliesForGDPR() || SDK::DataRegulations().HasGDPRConsentStatus()) {
    co_return false;
  }
  PushGDPRPopup(0);
  co_return true;
}

Task<> GDPRScreen::PushGDPRPopup(float delaySeconds) {
  if (delaySeconds > 0) co_await Delay(Seconds(delaySeconds));
  if (const Ref<KerrowaNavigation> navigation = KerrowaNavigation::Instance()) {
    // The function looks the navigation up again when it runs and captures nothing from this
    // coroutine, which may have ended by then.
    navigation->PushQueue<GDPRScreen>(
        []() -> GDPRScreen& { return KerrowaNavigation::Instance()->Push<GDPRScreen>(); });
  }
}

Task<> TryToShowRateUs(float timeoutSeconds) {
  // The wait is cut to whole milliseconds: 1.5 seconds becomes 1500. Zero or less skips it.
  if (timeoutSeconds > 0) co_await Delay(std::chrono::milliseconds(static_cast<int>(timeoutSeconds * 1000)));
  if (const Ref<KerrowaNavigation> navigation = KerrowaNavigation::Instance()) {
    // The rule is checked when the queue runs this function, not when the question is queued, so a
    // change in between counts. A null indicator means that nothing was shown.
    navigation->PushQueue(
        []() -> std::shared_ptr<ProcessIndicator> { return RateUsManager::CheckCanShow() ? ShowRateUs() : nullptr; });
  }
}

std::shared_ptr<ProcessIndicator> ShowRateUs() {
  auto indicator = std::make_shared<ProcessIndicator>(true);
  // The session is noted before the question appears, so it counts as shown whatever the answer.
  Slot<Preferences>().SetInt(RateUsManager::RateUsLastSessionShowed, SDK::Stats().SessionCount());
  // The screen's actions hold the indicator only weakly, so they don't keep it alive. If the
  // caller has let go of it, an answer still logs its event and there is nothing to dispose of.
  const std::weak_ptr<ProcessIndicator> weak = indicator;
  const auto end = [weak](const char* event) {
    if (const auto held = weak.lock()) held->Dispose();
    KerrowaAnalytics::LogEvent(event);
  };
  KerrowaNavigation::Instance()->Push<RateUsScreen>(
      {.YesButtonAction =
           [end] {
             Slot<Preferences>().SetInt(RateUsManager::SuccessPrefsKey, 1);
             Slot<Outside>().OpenUrl("market://details?id=" + Slot<Device>().bundleId);
             end("RateUs_Yes");
           },
       .NoButtonAction = [end] { end("RateUs_No"); },
       .CloseButtonAction = [end] { end("RateUs_Close"); }});
  KerrowaAnalytics::LogEvent("RateUs_Show");
  return indicator;
}

Task<> ShowIDFAPopupIfNeeded(Ref<NavigationScreen> navigation) {
  const Ref<IDFAManager> idfa = IDFAManager::Instance();
  // The null checks come first, since the last test calls into the manager.
  if (!idfa || !navigation || !idfa->AskForPermission()) co_return;
  KerrowaAnalytics::LogEvent(KerrowaAnalyticEvents::TrackingNativeView, IDFAManager::TrackingPayload());
  const auto& languages = Slot<Languages>();
  const bool agreed = co_await navigation->ShowPopup<SimplePopup>(
      {.Title = languages.Translate("Popup_IDFA/Phase2/pe10_2natives/Header"),
       .Message = languages.Translate("Popup_IDFA/Phase2/pe10_2natives/Body"),
       .YesButtonText = languages.Translate("Popup_IDFA/Phase2/pe10_2natives/YesButton"),
       .NoButtonText = languages.Translate("Popup_IDFA/Phase2/pe10_2natives/NoButton")},
      PopupKind::Native);
  // The manager is fetched anew because it may have gone while the popup was awaited; the answer
  // is then not stored.
  if (const Ref<IDFAManager> answered = IDFAManager::Instance()) answered->SaveUserDecision(agreed);
}

void BlockedLoadingScreen::Build(Node& root) {
  Node& veil = style::Overlay(root, "veil");
  veil.Stretch();
  style::Fill(veil, style::Tone::Scrim);
  veil.Add<Blocker>();
  style::Symbol(veil, "hourglass_top", style::Tone::OnAccent, style::Dp(48));
}

void SplashScreen::Build(Node& root) {
  Node& page = style::Page(root);
  style::Spacer(page);
  style::Text(page, Term("Splash/Title"), style::Type::Title, style::Tone::Accent);
  style::Spacer(page);
}

}  // namespace zen::BlockPuzzle
