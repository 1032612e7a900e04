#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace zen {

enum class BannerEdge { Top, Bottom };

/// Whether the window is large enough for the taller banner.
bool IsTabletWindow();

/// Shows the placeholder for a banner, and keeps the pixels that it covers in the device's display facts until the
/// node is deactivated. A tap on `banner` runs `onClick`.
Node& ShowBannerStrip(BannerEdge edge, std::function<void()> onClick);

}  // namespace zen
