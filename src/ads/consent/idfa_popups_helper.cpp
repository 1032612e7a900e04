/*
 * Walks the player through up to three dialogs about the advertising identifier: an explainer, a
 * pre-emptive one and the system's own. ShowSequence runs them in that order, each behind its
 * remote switch. The first two share ShowPopup, which logs the showing, awaits the dialog and logs
 * the answer; the native step does the same around the plug-in's callback. Accepting the explainer
 * can also count as GDPR consent.
 */
#include "ads/consent/idfa_popups_helper.h"

#include "ads/popups/localization_helper.h"
#include "platform/analytics/analytics.h"
#include "platform/core/data_regulations_manager.h"
#include "platform/core/sdk.h"
#include "platform/device/idfa_helper.h"
#include "platform/device/native_popups.h"
#include "platform/remoteconfig/remote_config.h"

namespace zen::Vantor::Popups::IDFAPopupsHelper {
namespace {

/// The remote value `setting` may name another key.
std::string ExplainerText(std::string_view key, std::string_view setting) {
  return LocalizationHelper::GetLocalizedString(key, SDK::RemoteConfig().GetString(setting).value_or(""));
}

std::string SystemText(std::string_view key) {
  return LocalizationHelper::GetLocalizedString(key, {}, LocalizationHelper::TextLanguage::Device);
}

}  // namespace

bool ShouldShowExplainerPopup() { return SDK::RemoteConfig().GetBool("ios_idfa_explainer_popup_enabled"); }
bool ExplainerAcceptsGDPR() { return SDK::RemoteConfig().GetBool("ios_idfa_explainer_popup_accepts_gdpr"); }
bool ShouldShowPreEmptivePopup() { return SDK::RemoteConfig().GetBool("ios_idfa_fake_native_popup_enabled"); }
bool ShouldShowNativePopup() { return SDK::RemoteConfig().GetBool("ios_idfa_native_popup_enabled"); }

Task<> ShowSequence(std::string source) {
  // A step that is switched off is passed over and does not end the sequence. With the explainer
  // off and the pre-emptive dialog declined, the native request is never made.
  if (ShouldShowExplainerPopup() && !co_await ShowExplainerPopup(source)) co_return;
  if (ShouldShowPreEmptivePopup() && !co_await ShowPreEmptivePopup(source)) co_return;
  if (ShouldShowNativePopup()) co_await ShowNativePopup(source);
}

Task<bool> ShowExplainerPopup(std::string source) {
  Payload payload{{"type", "att_explainer_popup"}};
  // The view event is sent only when this dialog also asks for GDPR consent.
  if (ExplainerAcceptsGDPR()) SDK::Analytics().LogEvent(AnalyticEvents::GDPRView, payload);
  const bool accepted = co_await ShowPopup(
      source, TypeExplainer, ExplainerText(ExplainerScreenTitleKey, "ios_idfa_explainer_title_translation_key"),
      ExplainerText(ExplainerScreenBodyKey, "ios_idfa_explainer_body_translation_key"),
      ExplainerText(ExplainerScreenYesKey, "ios_idfa_explainer_button_translation_key"));
  // A decline leaves the stored GDPR status as it was.
  if (accepted && ExplainerAcceptsGDPR()) {
    SDK::DataRegulations().SetGDPRConsentStatus(true);
    SDK::Analytics().LogEvent(AnalyticEvents::GDPRConsent, payload);
  }
  co_return accepted;
}

Task<bool> ShowPreEmptivePopup(std::string source) {
  return ShowPopup(std::move(source), TypePreEmptive, SystemText(NativeScreenTitleKey), SystemText(NativeScreenBodyKey),
                   SystemText(NativeScreenYesKey), SystemText(NativeScreenNoKey));
}

Task<bool> ShowNativePopup(std::string source) {
  // The callback holds its own copy of the source, which shares its completion with the one
  // awaited below, so a reply that comes before the await is not lost.
  const CompletionSource<IDFAPlugin::Status> status;
  IDFAPlugin::RequestAuthorization([status](IDFAPlugin::Status reported) { status.Complete(reported); });
  LogScreenShow(source, TypeNative);
  // Any status other than Authorized counts as declined.
  const bool accepted = co_await status.GetTask() == IDFAPlugin::Status::Authorized;
  LogScreenInteraction(TypeNative, accepted);
  if (accepted) IDFAHelper::ForceRefresh();
  co_return accepted;
}

// The strings are taken by value because a coroutine keeps its parameters in its frame; references
// could dangle once the caller's temporaries are gone and the dialog is still open.
Task<bool> ShowPopup(std::string source, std::string type, std::string title, std::string message, std::string yes,
                     std::string no) {
  LogScreenShow(source, type);
  const auto dialog =
      no.empty() ? NativePopups::ShowPopup(title, message, yes) : NativePopups::ShowPopup(title, message, yes, no);
  const bool accepted = co_await dialog;
  LogScreenInteraction(type, accepted);
  co_return accepted;
}

void LogScreenShow(const std::string& source, const std::string& type) {
  SDK::Analytics().LogScreenShown(ScreenNames::IDFA, "type", type, {{"source", source}});
}

// Both outcomes send the same event under the same screen name, and differ only in the element:
// "accept" or "decline".
void LogScreenInteraction(const std::string& type, bool accept) {
  SDK::Analytics().LogEvent(AnalyticEvents::ScreenInteraction, "screen_element", accept ? "accept" : "decline",
                            std::nullopt, ScreenNames::IDFA, {{"type", type}});
}

}  // namespace zen::Vantor::Popups::IDFAPopupsHelper
