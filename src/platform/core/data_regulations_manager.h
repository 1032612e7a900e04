#pragma once

#include "engine/core/signal.h"

namespace zen {

/// The user's stored decision on GDPR consent: `SDK::DataRegulations()`.
class DataRegulationsManager {
 public:
  static constexpr char GDPRConsentStatusPrefsKey[] = "VNT_AdManager_GDPRConsentStatus";

  bool HasGDPRConsentStatus() const;
  /// False until a decision is stored.
  bool GDPRConsentStatus() const;
  void SetGDPRConsentStatus(bool consent);

  /// Raised by every set, also when the decision stays the same.
  Signal<bool> GDPRConsentStatusChanged;
};

}  // namespace zen
