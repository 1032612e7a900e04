#pragma once

#include "engine/core/signal.h"
#include "engine/system/plugins.h"
#include "platform/analytics/attribution_client.h"

namespace zen {

/// Takes the attribution client's messages and passes on those that report a success.
class AttributionConversionDataHelper final : public MessageReceiver {
 public:
  explicit AttributionConversionDataHelper(const AttributionClient& client);

  Signal<const Payload&> ConversionDataSuccess;
  Signal<const Payload&> AppOpenAttribution;
  Signal<const Payload&> DeepLinking;
};

}  // namespace zen
