#pragma once

namespace zen {

/// A desktop does not vibrate: each cue is announced as the outside call "haptic", with the name of its constant.
void InstallHaptics();

}  // namespace zen
