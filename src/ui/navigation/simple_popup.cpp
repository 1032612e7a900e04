/*
 * Fills a popup from its intent and carries the player's answer to the close task. Loading presets
 * the answer, a button overwrites it and closes, and `OnClose` delivers it.
 */
#include "ui/navigation/simple_popup.h"

#include "engine/core/runtime.h"
#include "engine/system/languages.h"
#include "ui/style/style.h"

namespace zen {

void SimplePopup::Build(Node& root) {
  const auto question = style::Question(root, [this](bool yes) { Answer(yes); });
  title = question.title;
  text = question.message;
  yesButton = question.yes.node;
  yesButtonText = question.yes.label;
  noButton = question.no.node;
  noButtonText = question.no.label;
}

void SimplePopup::OnScreenLoading() {
  GetLocalizedText();
  Slot<Languages>().Changed.Connect(*this, &SimplePopup::GetLocalizedText);
  if (noButton) noButton->SetActive(Intent().HasNoButton);
  answer_ = !Intent().HasNoButton;
}

void SimplePopup::GetLocalizedText() {
  const auto show = [](const Ref<Label>& label, const std::string& words) {
    if (!label) return;
    label->SetText(words);
    // An empty text hides its label, and a later language change can show it again.
    label->GetNode().SetActive(!words.empty());
  };
  const auto texts = Intent().Translated();
  show(title, texts.title);
  show(text, texts.message);
  show(yesButtonText, texts.yes);
  show(noButtonText, texts.no);
}

void SimplePopup::Answer(bool yes) {
  answer_ = yes;
  Close();
}

void SimplePopup::OnClose() {
  Slot<Languages>().Changed.Disconnect(*this);
  // Must be set here: the stack completes the close task with this value after the close
  // animation.
  closeTaskResult = answer_;
  Intent().RunAction(answer_);
}

}  // namespace zen
