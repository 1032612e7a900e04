/*
 * Places system-like layers under the stage's persistent node, each with a canvas whose order is
 * the number of its level, so a Dialog at 12,000 lies over a Page at 11,000.
 */
#include "standins/system_overlay.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/input_capture.h"
#include "engine/scene/stage.h"

namespace zen {

Node& ShowOverlay(std::string name, OverlayLevel level, const Template& build) {
  return Slot<Stage>().Persistent().Instantiate(std::move(name), [&](Node& overlay) {
    overlay.Add<Canvas>(static_cast<int>(level));
    build(overlay);
  });
}

void CaptureInput(Node& overlay, std::function<void()> onBack) {
  overlay.Add<InputCapture>().BackPressed.Connect(overlay, std::move(onBack));
}

}  // namespace zen
