#pragma once

#include <functional>
#include <string>

#include "engine/scene/node.h"

namespace zen {

/// What a phone would show over the app, in rising order.
enum class OverlayLevel { Banner = 10'000, Page = 11'000, Dialog = 12'000 };

/// Builds a canvas that lies over every scene and survives scene changes. Destroy the node to take it away.
Node& ShowOverlay(std::string name, OverlayLevel level, const Template& build);

/// Called from an overlay's template: it takes all input from now on, and the back key runs `onBack`.
void CaptureInput(Node& overlay, std::function<void()> onBack);

}  // namespace zen
