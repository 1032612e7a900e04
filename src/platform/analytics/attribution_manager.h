#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/task.h"
#include "platform/analytics/ad_revenue.h"
#include "platform/analytics/attribution_client.h"
#include "platform/analytics/payload.h"
#include "platform/core/decimal.h"

namespace zen {

/// Learns from the attribution service where the install came from, and tells it what the install earns:
/// `SDK::Attribution()`. Its sums and flags are kept for the life of the install.
class AttributionManager : public Object {
 public:
  virtual void Init();
  virtual void SendEvent(const std::string& name, const std::optional<TextPayload>& values);
  void SendEventWithinAdRevenueTimeframe(const std::string& name, const std::optional<TextPayload>& values);
  void SendPurchaseEvent(const std::string& currencyIsoCode, Decimal revenue, const std::string& contentType);
  /// Reports a paid impression, and the revenue thresholds and retention days that it reaches.
  void SendAdRevenue(const AdRevenue& impression);

  /// Revenue events go to the service only for a while after the install.
  bool AdRevenueTimeframeEnded() const;
  /// UTC calendar days since the install; negative when the clock was set back.
  virtual int RetentionDay() const;
  /// In US dollars.
  Decimal CumulativeRevenue() const;

  /// Of the last conversion data; empty before any came.
  std::string MediaSource() const;
  std::string Campaign() const;

  Signal<const Payload&> OnConversionDataReceived;
  Signal<const Payload&> OnAppOpenAttribution;
  Signal<const Payload&> OnDeepLinkActivated;

 private:
  std::string MakeReceiver(const AttributionClient& client);
  Task<> MeasureUninstalls(AttributionClient* client);
  void ConversionDataSuccess(const Payload& data);
  void OnIdfaForceRefreshed();

  void SendRevenueEvent(const std::string& name, Decimal amount);
  void SendCcrtCumulativeEvent(const AdRevenue& impression);
  void SendCctrEvent(const AdRevenue& impression);
  void SendRetentionEvent();
};

}  // namespace zen
