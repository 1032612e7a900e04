#pragma once

#include <optional>

#include "ui/navigation/simple_popup_intent.h"
#include "ui/navigation/ui_screen.h"

namespace zen {

class Label;

/// Asks a question or gives notice. Closed in any other way than by a button, it answers no; or yes, when that is its
/// only button. A subclass with a `Build` of its own sets those of the parts below that it has.
class SimplePopup : public UIScreen<SimplePopupIntent> {
 public:
  void YesButtonClicked() { Answer(true); }
  void NoButtonClicked() { Answer(false); }

  void OnClose() override;
  std::optional<Event> ScreenShownEvent() override { return Intent().ScreenShownEvent; }

 protected:
  void Build(Node& root) override;
  void OnScreenLoading() override;

  Ref<Label> title, text, yesButtonText, noButtonText;
  Ref<Node> yesButton, noButton;

 private:
  void GetLocalizedText();
  void Answer(bool yes);

  bool answer_ = false;
};

}  // namespace zen
