/*
 * Registers a handler for each message name of the attribution client, has the client parse the
 * text and raises the matching signal. The two failure messages get empty handlers.
 */
#include "platform/analytics/attribution_conversion_data_helper.h"

#include <string>

namespace zen {

// The handlers keep a reference to the client, so it must outlive this receiver.
AttributionConversionDataHelper::AttributionConversionDataHelper(const AttributionClient& client) {
  using Text = const std::string&;
  On("onConversionDataSuccess",
     [this, &client](Text text) { ConversionDataSuccess.Raise(client.ParseCallback(text)); });
  On("onAppOpenAttribution", [this, &client](Text text) { AppOpenAttribution.Raise(client.ParseCallback(text)); });
  On("onConversionDataFail", [](Text) {});
  On("onAppOpenAttributionFailure", [](Text) {});
  On("onDeepLinking", [this, &client](Text text) {
    auto [found, link, error] = client.ParseDeepLink(text);
    if (!found) return;
    link["error"] = error;
    DeepLinking.Raise(link);
  });
}

}  // namespace zen
