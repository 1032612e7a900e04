#pragma once

#include <memory>

#include "engine/audio/audio_output.h"

namespace zen {

/// The system's sound device, through SDL, with the sounds mixed here:
/// `Slot<Audio>().InstallOutput(OpenDeviceOutput())`. The device opens on a job, and is closed while nothing plays.
/// Without one, a line is logged and all is silent.
std::unique_ptr<AudioOutput> OpenDeviceOutput();

}  // namespace zen
