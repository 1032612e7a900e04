#pragma once

#include "shell/base_application.h"

namespace zen::block_escape {

/// The root of block escape's scene. The kit's screen manager answers the back key.
class BlockEscapeApplication : public BaseApplication {};

}  // namespace zen::block_escape
