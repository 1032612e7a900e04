#pragma once

#include <set>

namespace zen {

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// How the screen is held, and how it may turn. A slot. A desktop window never turns: it is resized instead.
struct ScreenRotation {
  /// Set by the host.
  Orientation current = Orientation::Portrait;
  /// Set by the app: the orientations to which the screen turns by itself. With none, it stays as it is.
  std::set<Orientation> automatic;
};

}  // namespace zen
