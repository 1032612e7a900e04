#pragma once

#include <string>

#include "ads/consent/tc_string.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace zen {

/// The consent-management plug-in, with a form of the buttons `accept` and `refuse`. A slot.
class ConsentStandIn : public Object {
 public:
  /// Whether consent is required: the preference, which the driver can set, or else the remote value, which `--config`
  /// can. Without either it is not.
  static constexpr char kRequiredKey[] = "StandIn_ConsentRequired";
  static constexpr char kRemoteRequiredKey[] = "stand_in_consent_required";

  /// The consent string of a player who consents to those purposes, and to no vendor.
  static std::string TcStringFor(Tcf::Purposes purposes);

  void Install();
  /// Ends the wait that a test began by clearing `hasInformation`.
  void DeliverInformation();

  bool hasInformation = true;

 private:
  Task<> ShowForm();
};

}  // namespace zen
