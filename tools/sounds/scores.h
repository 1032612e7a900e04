#pragma once

#include <vector>

#include "synth.h"

namespace zen::sounds {

/// Every sound of the app.
std::vector<Score> AllScores();

}  // namespace zen::sounds
