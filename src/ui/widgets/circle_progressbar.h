#pragma once

#include "engine/canvas/image.h"
#include "engine/canvas/ring.h"
#include "engine/scene/node.h"

namespace zen {

/// Progress as the radial fill of an image: the given one, or else the image or ring on its own node.
class CircleProgressbar : public Component {
 public:
  explicit CircleProgressbar(Ref<Image> progressBarImage = nullptr) : progressBarImage_(progressBarImage) {}

  /// From 0 to 1.
  float Progress() const {
    const Image* image = FindImage();
    return image ? image->FillAmount() : GetNode().Require<Ring>().FillAmount();
  }

  void SetProgress(float progress) {
    if (Image* image = FindImage()) return image->SetFillAmount(progress);
    GetNode().Require<Ring>().SetFillAmount(progress);
  }

 private:
  Image* FindImage() const { return progressBarImage_ ? progressBarImage_.Get() : GetNode().Get<Image>(); }

  Ref<Image> progressBarImage_;
};

}  // namespace zen
