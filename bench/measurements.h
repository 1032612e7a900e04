#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace zen {
class Driver;
}

namespace zen::bench {

/// For a driver to run before its first frame: it keeps the log out of the table.
inline void Quietly() { Slot<LogOutput>().printFrom = LogKind::Unhandled; }

// The real program in a window, beside the bare one. These need an X display, and xdotool to click.
void MeasureStart();
void MeasureIdling();
void MeasurePeakMemory();

// The app under the driver.
/// Of every game, or of the one named.
void MeasurePlay(std::string_view only = {});
/// Dot connect's largest board: the last level of its last pack, opened as from its level list, and played to its end.
void MeasureLargestDotBoard();
void MeasureLargestDotBoard(Driver& app);
void MeasureTrips();
/// Every screen on the way into each game and in its play: its draw calls, and its cost while it is still.
void MeasureScreens();

// The engine's own 3-D view and physics, with no app around them.
void MeasureWorld();
// Rolling balls with the most balls.
void MeasureRollingBalls();

// Scenes of the engine's own.
void MeasureFrameCost();

}  // namespace zen::bench
