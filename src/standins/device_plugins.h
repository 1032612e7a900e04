#pragma once

namespace zen {

/// Registers the plug-ins behind the bridges of platform/device. They tell the truth where a desktop has one to tell,
/// and there is no advertising identifier.
void InstallDevicePlugins();

}  // namespace zen
