#pragma once

#include "engine/canvas/graphic.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/shapes.h"

namespace zen {

/// `Contain` and `Cover` keep the picture's aspect: the one shows all of it, the other fills the rectangle.
enum class ImageFit { Stretch, Contain, Cover };

/// A picture, tinted by the graphic's colour. It asks a layout for no size.
class Image : public Graphic {
 public:
  explicit Image(Picture picture = {}, ImageFit fit = ImageFit::Contain) : picture_(std::move(picture)), fit_(fit) {}

  const Picture& GetPicture() const { return picture_; }
  void SetPicture(Picture picture) { SetLook(picture_, std::move(picture)); }
  void SetFit(ImageFit fit) { SetLook(fit_, fit); }
  /// The part that is shown, in fractions of the picture from its lower left.
  Rect Window() const { return style_.window; }
  void SetWindow(Rect window) { SetLook(style_.window, window); }
  void SetRadius(float radius) { SetCorners(Corners::All(radius)); }
  void SetCorners(Corners corners) { SetLook(style_.corners, corners); }
  /// The share of a full turn that is drawn, clockwise from the top.
  float FillAmount() const { return fill_; }
  void SetFillAmount(float amount);

  void Draw(DrawList& list) const override;
  void CopyLookTo(Node& node) const override;

 private:
  Picture picture_;
  ImageFit fit_;
  PictureStyle style_;
  float fill_ = 1;
};

}  // namespace zen
