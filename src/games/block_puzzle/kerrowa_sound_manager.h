#pragma once

#include "engine/scene/component.h"

namespace zen::BlockPuzzle {

/// Keeps the scene's sound switch as the stored game options say.
class KerrowaSoundManager : public Component {
 private:
  void OnStart() override;
  void Apply();
};

}  // namespace zen::BlockPuzzle
