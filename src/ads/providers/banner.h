#pragma once

#include <array>
#include <utility>

namespace zen {

/// A configuration without a position leaves it 0. Providers take whatever is not Top as Bottom.
enum class BannerPosition { Top = 1, Bottom = 2 };

constexpr auto EnumNames(BannerPosition) {
  return std::array{std::pair{BannerPosition::Top, "top"}, std::pair{BannerPosition::Bottom, "bottom"}};
}

/// The phone's size and the tablet's.
enum class BannerType { Banner = 1, BigBanner = 2 };

}  // namespace zen
