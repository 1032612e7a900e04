#pragma once

namespace zen {

/// Mesa does not free all that it allocates. The leak check of the sanitizer builds is told to pass over its
/// libraries, and can only recognise them if they are still loaded at exit. Call this once a context exists.
void KeepMesaLoaded();

}  // namespace zen
