#pragma once

#include "ui/navigation/ui_screen.h"

namespace zen::Vantor::UI {

/// Asks for consent to the terms and the privacy policy. Its close result tells whether it was given.
class GDPRScreen : public UIScreen<> {
 public:
  void OnClickAccept();

 protected:
  void Build(Node& root) override;
  void OnScreenLoaded() override;
  virtual void AcceptGDPR();

 private:
  Payload payload_{{"type", "gdpr_popup"}};
};

}  // namespace zen::Vantor::UI
