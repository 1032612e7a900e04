#pragma once

namespace zen {

/// Installs the stand-ins and registers every scene.
void InstallContents();

}  // namespace zen
