#pragma once

#include "platform/core/manager_singleton.h"

namespace zen {

/// Covers its node, over all else on the canvas, with an unseen button that takes every touch while an ad plays.
/// The one created last is the instance.
class AdBlocker : public RegisteredComponent<AdBlocker> {
 public:
  virtual void EnableAdBlocker() { button_->SetActive(true); }
  virtual void DisableAdBlocker() { button_->SetActive(false); }
  bool IsBlocking() const { return button_ && button_->IsActive(); }

 protected:
  void OnCreate() override;
  virtual void OnButtonClick();

 private:
  Ref<Node> button_;
};

}  // namespace zen
