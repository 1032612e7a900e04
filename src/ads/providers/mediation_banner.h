#pragma once

#include <optional>
#include <string>

#include "ads/providers/banner.h"
#include "ads/providers/header_bidder.h"

namespace zen {

/// The mediation service's one banner. It is made anew only for another position, ad unit or floor.
class MediationBanner {
 public:
  explicit MediationBanner(HeaderBidder& bidder) : bidder_(bidder) {}

  /// Does nothing while no banner id is configured.
  void Show(BannerPosition position, float cpmFloor);
  void Hide() const;

 private:
  struct Created {
    std::string adUnitId;
    BannerPosition position;
    float cpmFloor;

    bool Serves(const Created& wanted) const;
  };

  void Recreate(const Created& wanted);

  HeaderBidder& bidder_;
  std::optional<Created> current_;
};

}  // namespace zen
