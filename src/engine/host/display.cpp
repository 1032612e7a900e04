#include "engine/host/display.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/painter.h"
#include "engine/core/guarded.h"
#include "engine/scene/stage.h"
#include "engine/system/device.h"

namespace zen {
namespace {

/// A canvas has three units to a dp, and a dp is a 160th of an inch.
constexpr float kUnitsPerInch = 3 * 160;

}  // namespace

bool Display::CanBe(PixelSize size) {
  return std::min(size.x, size.y) >= kMinSide && std::max(size.x, size.y) <= kMaxSide;
}

void Display::Resize(PixelSize size) {
  if (size == size_) return;
  size_ = size;
  // The window stands for a phone's screen, so its density follows the scale at which a canvas is drawn.
  const Vec2 scale = Vec2(size) / Canvas::kPhone;
  auto& display = Slot<Device>().display;
  display.width = size.x;
  display.height = size.y;
  display.dpi = kUnitsPerInch * std::min(scale.x, scale.y);
  Slot<Stage>().SetWindowSize(size);
}

bool Display::Refresh() {
  if (!Slot<Stage>().TakePictureChange() && !list_.IsProvisional()) return false;
  list_.Begin(size_);
  Guarded([this] { PaintStage(list_); });
  return true;
}

}  // namespace zen
