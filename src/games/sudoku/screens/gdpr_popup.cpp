/*
 * Shows the consent text with links to the terms and the privacy policy. Accepting records the
 * consent, turns on the handling of the back button and hides the notice.
 */
#include "games/sudoku/screens/gdpr_popup.h"

#include "games/sudoku/screens/parts/turning.h"
#include "games/sudoku/services/localization.h"
#include "games/sudoku/sudoku_application.h"
#include "platform/device/support_config.h"
#include "shell/popups/gdpr_manager.h"
#include "ui/style/consent_notice.h"

namespace zen::Sudoku {

void GDPRPopup::Build(Node& root) {
  text_ = style::ConsentNotice(
      root, [this] { ContinueButtonClicked(); },
      {.title = style::Term("Text/Consent_Title"), .accept = style::Term(Localization::Text::Continue.key)});
  HideInLandscape(root, *root.Find("emblem"));
}

// The message is put together here and not in Build, so switching the node on takes the links and
// the translated words as they are at that moment.
void GDPRPopup::OnEnable() {
  const auto& support = SupportConfig::Instance();
  text_->SetText(Localization::Term{"Text/Consent_MessageMask"}(
      style::Link(support.TermsAndConditionsUrl, Localization::Translate("Text/Menu_Terms")),
      style::Link(support.PrivacyPolicyUrl, Localization::Translate("Text/Menu_Privacy"))));
}

void GDPRPopup::ContinueButtonClicked() {
  GDPRManager::Accepted();
  SudokuApplication::Instance()->BackButtonHandleEnabled = true;
  GetNode().SetActive(false);
}

}  // namespace zen::Sudoku
