#pragma once

namespace zen {

inline constexpr const char* kFirstScene = "LobbyScene";

/// Installs the stand-ins and registers every scene.
void InstallContents();

}  // namespace zen
