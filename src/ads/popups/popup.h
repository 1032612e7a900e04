#pragma once

#include <string>

#include "ads/popups/popups_trigger_config_helper.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace zen::Vantor::Popups {

/// A one-off prompt that the `PopupManager` shows when the remote value "popups" says that it is due.
class Popup : public Object {
 public:
  /// Fixed; it is how the remote value refers to the popup.
  virtual std::string Name() const { return {}; }

  /// Whether this start of the app counts for the popup. By default: while the remote value lists it, with a trigger.
  virtual bool IncrementAppStartCount() { return PopupsTriggerConfigHelper::IsListed(Name()); }
  virtual void LogAppStartIncremented(int /*appStartCount*/) {}
  /// Whether a start that does not count takes the count back to zero.
  virtual bool ResetAppStartCount() { return false; }

  /// An override asks this one first, and then looks at its own state.
  virtual bool ShouldShow(TriggerCondition condition) {
    return PopupsTriggerConfigHelper::CanShowPopup(Name(), condition);
  }
  /// Completes when the prompt is done; the next popup waits for that.
  virtual Task<> Show(std::string /*source*/) { return {}; }
};

}  // namespace zen::Vantor::Popups
