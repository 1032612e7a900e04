/*
 * Shows the consent notice, logs that it was seen, and on acceptance records the consent, logs it
 * and closes the screen.
 */
#include "ui/navigation/gdpr_screen.h"

#include "platform/analytics/analytic_events.h"
#include "platform/analytics/analytics.h"
#include "platform/core/data_regulations_manager.h"
#include "platform/core/sdk.h"
#include "ui/style/consent_notice.h"

namespace zen::Vantor::UI {

void GDPRScreen::Build(Node& root) {
  style::ConsentNotice(root, [this] { OnClickAccept(); });
}

void GDPRScreen::OnScreenLoaded() { SDK::Analytics().LogEvent(AnalyticEvents::GDPRView, payload_); }

void GDPRScreen::AcceptGDPR() {
  closeTaskResult = true;
  SDK::DataRegulations().SetGDPRConsentStatus(true);
  SDK::Analytics().LogEvent(AnalyticEvents::GDPRConsent, payload_);
}

void GDPRScreen::OnClickAccept() {
  AcceptGDPR();
  // Comes last, because the close result must be set by then.
  Close();
}

}  // namespace zen::Vantor::UI
