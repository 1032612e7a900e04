#pragma once

#include <memory>
#include <string>

namespace zen {

/// The counters that outlive the process, and the ids that tie an ad's events together.
class AdStats {
 public:
  /// All the requests that lead up to one load share an id.
  class RequestSlotId {
   public:
    const std::string& Get() const { return id_; }
    void Generate();

   private:
    std::string id_;
  };

  /// An install that was updated from a build without the counters starts them beyond every milestone.
  void Init();

  int InterstitialImpressionLifetimeCount() const;
  void SetInterstitialImpressionLifetimeCount(int count);
  int RewardedImpressionLifetimeCount() const;
  void SetRewardedImpressionLifetimeCount(int count);
  int ImpressionLifetimeCount() const;
  /// These add one, and give the new count.
  int CountInterstitialImpression();
  int CountRewardedImpression();

  /// One for each request; the first of an install is 1.
  int NextFunnelId();

  std::shared_ptr<RequestSlotId> InterstitialSlotId = std::make_shared<RequestSlotId>();
  std::shared_ptr<RequestSlotId> PostbidInterstitialSlotId = std::make_shared<RequestSlotId>();
  std::shared_ptr<RequestSlotId> RewardedSlotId = std::make_shared<RequestSlotId>();
};

}  // namespace zen
