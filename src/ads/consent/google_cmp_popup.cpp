/*
 * Decides whether the consent form is due and carries its result into the consent status and
 * analytics. Show logs the view, awaits the form and only then reads the string, because ShowPopup
 * stores it on completion.
 */
#include "ads/consent/google_cmp_popup.h"

#include "ads/consent/google_cmp.h"
#include "engine/core/format.h"
#include "platform/analytics/analytics.h"
#include "platform/core/data_regulations_manager.h"
#include "platform/core/logs.h"
#include "platform/core/sdk.h"

namespace zen::Vantor::Popups {

bool GoogleCMPPopup::IncrementAppStartCount() {
  // The plug-in is asked only when the base class agrees.
  return Popup::IncrementAppStartCount() && GoogleCMP::ConsentRequired();
}

bool GoogleCMPPopup::ShouldShow(TriggerCondition condition) {
  if (!Popup::ShouldShow(condition)) return false;
  const bool required = GoogleCMP::ConsentRequired();
  Logs::Info("[VNTSDK][Popups] > ConsentRequired: {}", ToText(required));
  return required;
}

Task<> GoogleCMPPopup::Show(std::string source) {
  Payload payload{{"type", "google_cmp_popup"}};
  Logs::Info("[VNTSDK][Popups] GoogleCMPPopup.Show({})", source);
  SDK::Analytics().LogEvent(AnalyticEvents::GDPRView, payload);
  co_await GoogleCMP::ShowPopup();

  // One granted purpose is enough; a string that cannot be read counts as none and so is stored as
  // a refusal.
  const bool consent = GoogleCMP::TCStringHasConsent();
  Logs::Info("[VNTSDK][Popups] GoogleCMPPopup.Show({}) Consent: {}", source, ToText(consent));
  SDK::DataRegulations().SetGDPRConsentStatus(consent);
  // A refusal has been stored by now, but sends no consent event.
  if (!consent) co_return;
  payload["tcstring"] = GoogleCMP::TCString();
  SDK::Analytics().LogEvent(AnalyticEvents::GDPRConsent, payload);
}

}  // namespace zen::Vantor::Popups
