/*
 * Fits a window of a picture into the node's rectangle, then hands it over with tint, corners and
 * fill. Draw works on copies, so the stored style stays as it was set.
 */
#include "engine/canvas/image.h"

#include <algorithm>

#include "engine/graphics/draw_list.h"

namespace zen {

void Image::SetFillAmount(float amount) { SetLook(fill_, std::clamp(amount, 0.0f, 1.0f)); }

void Image::Draw(DrawList& list) const {
  Rect rect = GetNode().LocalRect();
  // The absolute value lets a window of negative size still count as having an extent.
  const Vec2 shown = picture_.Size() * glm::abs(style_.window.Size());
  if (shown.x <= 0 || shown.y <= 0 || rect.IsEmpty() || fill_ <= 0) return;
  PictureStyle style = style_;
  style.tint = GetColor();
  style.sector.sweep = 360 * fill_;
  const Vec2 scales = rect.Size() / shown;
  // For 200 by 100 shown in a square of 100, the scales are 0.5 and 1. Contain shrinks the
  // rectangle to 100 by 50; Cover keeps it and narrows the window to its middle half.
  if (fit_ == ImageFit::Contain) {
    rect = Rect::Around(rect.Center(), shown * std::min(scales.x, scales.y));
  } else if (fit_ == ImageFit::Cover) {
    style.window = Rect::Around(style.window.Center(), style.window.Size() * scales / std::max(scales.x, scales.y));
  }
  list.AddPicture(rect, picture_, style);
}

void Image::CopyLookTo(Node& node) const {
  auto& copy = node.Add<Image>(picture_, fit_);
  copy.SetColor(GetColor());
  copy.style_ = style_;
  copy.fill_ = fill_;
}

}  // namespace zen
