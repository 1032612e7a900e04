#pragma once

#include <functional>

#include "ads/providers/banner.h"
#include "engine/scene/node.h"

namespace zen {

enum class BannerEdge { Top, Bottom };

/// Shows the placeholder for a banner, and keeps the pixels that it covers in the device's display facts until the
/// node is deactivated. A tap on `banner` runs `onClick`.
Node& ShowBannerStrip(BannerEdge edge, BannerType type, std::function<void()> onClick);

}  // namespace zen
