#pragma once

namespace zen {

namespace VNTScreen {

/// Pixels per inch: the remote override for this device model, else the known density of the model, else the engine's.
float dpi();
/// Reads the remote overrides again. After the first `dpi()`, every remote update does this by itself.
void UpdateOverrides();

}  // namespace VNTScreen

namespace DeviceDisplay {

/// In pixels.
float width();
float height();
inline float scaleFactor() { return VNTScreen::dpi() / 160; }
inline float nativeScaleFactor() { return scaleFactor(); }
inline int statusBarHeightInPixels() { return 0; }

}  // namespace DeviceDisplay
}  // namespace zen
