#include "standins/analytics_stand_ins.h"

#include <utility>

#include "engine/core/runtime.h"
#include "engine/system/plugins.h"

namespace zen {

Payload AttributionStandIn::ParseCallback(const std::string& text) const { return Payload::FromJson(ParseJson(text)); }

AttributionClient::DeepLinkResult AttributionStandIn::ParseDeepLink(const std::string& text) const {
  const Json message = ParseJson(text);
  // Fields may be missing: {} gives a link that is not found, with the error "NONE".
  return {.found = message.value("status", "") == "FOUND",
          .link = Payload::FromJson(message.value("deepLink", Json())),
          .error = message.value("error", "NONE")};
}

void AttributionStandIn::Inject(std::string method, std::string json) const {
  // Before Start there is no receiver, and value() then throws std::bad_optional_access.
  Slot<Plugins>().SendMessage(startedWith.value().receiver, std::move(method), std::move(json));
}

void InstallAnalyticsStandIns() {
  // The services get pointers to the slots, so what they record can be read back from those same
  // slots.
  Slot<ExternalService>() = {.analytics = &Slot<ExternalAnalyticsStandIn>(), .crashes = &Slot<CrashStandIn>()};
  Slot<AttributionService>().client = &Slot<AttributionStandIn>();
}

}  // namespace zen
