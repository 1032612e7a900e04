/*
 * Declares the lobby's debug page, whose rows follow its base's.
 */
#pragma once

#include "shell/debug/zentile_debug_info_screen.h"

namespace zen {

class LobbyDebugInfoScreen : public ZentileDebugInfoScreen {
 private:
  Models GetModels() override;
};

}  // namespace zen
