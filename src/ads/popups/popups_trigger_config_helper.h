#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zen::Vantor::Popups {

/// The remote value "popups". A null, wherever the server may send one, counts as absent.
struct PopupTriggerConfig {
  struct PopupTrigger {
    /// Holds when both counts are in their lists.
    struct Condition {
      std::vector<int> AppStart, GameStart;

      void Fields(auto& field) {
        field("app_starts", AppStart);
        field("game_starts", GameStart);
      }
    };

    std::vector<Condition> Conditions;

    void Fields(auto& field) { field("conditions", Conditions); }
  };

  /// The only popups that can show, in the order in which they are tried.
  std::vector<std::string> Order;
  std::map<std::string, PopupTrigger> PopupTriggers;

  void Fields(auto& field) {
    field("order", Order);
    field("triggers", PopupTriggers);
  }
};

/// Every function reads the remote value afresh.
namespace PopupsTriggerConfigHelper {

struct TriggerCondition {
  int AppStart = 0;   ///< The starts of the app that have counted for the popup.
  int GameStart = 0;  ///< The games started in this process.

  std::string ToString() const;
  bool operator==(const TriggerCondition&) const = default;
};

std::optional<PopupTriggerConfig> GetConfig();
std::vector<std::string> PopupOrder();
/// Whether the popup is in the order and has a trigger.
bool IsListed(const std::string& name);
bool CanShowPopup(const std::string& name, TriggerCondition condition);

}  // namespace PopupsTriggerConfigHelper

using PopupsTriggerConfigHelper::TriggerCondition;

}  // namespace zen::Vantor::Popups
