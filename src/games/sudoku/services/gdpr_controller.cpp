/*
 * Polls until the player's consent is needed, then shows the popup once and ends.
 */
#include "games/sudoku/services/gdpr_controller.h"

#include "ads/manager/ad_manager.h"
#include "games/sudoku/sudoku_application.h"
#include "platform/core/data_regulations_manager.h"
#include "shell/popups/gdpr_manager.h"

namespace zen::Sudoku {
namespace {

constexpr auto kCheckInterval = 500ms;

// The regulations are asked about only once the ads are initialized.
bool IsConsentNeeded() {
  return SDK::Ads().Initialized() && GDPRManager::AppliesForGDPR() && !SDK::DataRegulations().HasGDPRConsentStatus();
}

}  // namespace

Routine GDPRController::ShowPopupWhenNeeded() {
  // The delay comes first, so the popup never shows sooner than 500 ms after the start.
  do {
    co_await Delay(kCheckInterval);
  } while (!IsConsentNeeded());
  GDPRManager::Showed();
  SudokuApplication::Instance()->BackButtonHandleEnabled = false;
  popup_->SetActive(true);
}

}  // namespace zen::Sudoku
