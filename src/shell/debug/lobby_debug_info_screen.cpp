/*
 * Puts together the rows of the lobby's debug page: the log switches, the identifiers, and the
 * actions that clear data or throw. The base's rows come first and these follow. The switches
 * write straight into the SDK, and their starting positions are read when the rows are made.
 */
#include "shell/debug/lobby_debug_info_screen.h"

#include "ads/manager/ad_manager.h"
#include "ads/push/push_notifications_interface.h"
#include "platform/core/sdk.h"
#include "platform/device/idfa_helper.h"
#include "platform/network/game_server.h"
#include "shell/debug/debug_actions.h"

namespace zen {

ZentileDebugInfoScreen::Models LobbyDebugInfoScreen::GetModels() {
  namespace Rows = Vantor::UI::DebugElements;
  // Kept in a local because the row needs it twice, in full and masked.
  const std::string token = SDK::GameServer().Token();

  Models models = ZentileDebugInfoScreen::GetModels();
  models.insert(
      models.end(),
      {
          std::make_shared<Rows::Toggle>("Logging", SDK::Settings().DebugLogsEnabled(),
                                         [](bool on) { SDK::Settings().SetDebugLogsEnabled(on); }),
          std::make_shared<Rows::Toggle>("Ads Logging", SDK::Ads().DebugLogsEnabled(),
                                         [](bool on) { SDK::Ads().SetDebugLogsEnabled(on); }),
          std::make_shared<Rows::Label>("IDFA:\n{0}", IDFAHelper::Get()),
          std::make_shared<Rows::Label>("Push UserId:\n{0}", SDK::PushNotifications().UserId().value_or("")),
          std::make_shared<Rows::Label>("Token:\n{0}", token, DebugActions::MaskSecret(token)),
          std::make_shared<Rows::Button>("Mediation debugger", [] { SDK::Ads().ShowMediationDebugger(); }),
          std::make_shared<Rows::Button>("Clear stored data", [this] { DebugActions::ClearStoredData(*Navigation); }),
          std::make_shared<Rows::Button>("Test Exception", DebugActions::TestException),
      });
  return models;
}

}  // namespace zen
