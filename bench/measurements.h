#pragma once

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace zen::bench {

/// For a driver to run before its first frame: it keeps the log out of the table.
inline void Quietly() { Slot<LogOutput>().printFrom = LogKind::Unhandled; }

// The real program in a window, beside the bare one. These need an X display, and xdotool to click.
void MeasureStart();
void MeasureIdling();
void MeasurePeakMemory();

// The app under the driver.
void MeasurePlay();
void MeasureTrips();

// The engine's own 3-D view and physics, with no app around them.
void MeasureWorld();
// Rolling balls with the most balls.
void MeasureRollingBalls();

// Scenes of the engine's own.
void MeasureFrameCost();

}  // namespace zen::bench
