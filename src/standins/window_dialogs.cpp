/*
 * Draws a yes-or-no dialog on an overlay and completes its task with the choice, where the back
 * key counts as no.
 */
#include "standins/window_dialogs.h"

#include "standins/system_overlay.h"
#include "ui/style/popup_frame.h"

namespace zen {

Task<bool> WindowDialogs::Show(NativeDialog dialog) {
  const CompletionSource<bool> answered;
  ShowOverlay("system dialog", OverlayLevel::Dialog, [&](Node& overlay) {
    const auto answer = [&overlay, answered](bool yes) {
      overlay.Destroy();
      answered.Complete(yes);
    };
    CaptureInput(overlay, [answer] { answer(false); });
    const auto question = style::Question(overlay, answer);
    question.title.SetPlainText(dialog.title);
    question.message.SetPlainText(dialog.message);
    question.yes.label.SetPlainText(dialog.yes);
    // Without a text for no, the label is left empty and the button is hidden, which leaves yes
    // and the back key as the ways out.
    question.no.label.SetPlainText(dialog.no.value_or(""));
    question.no.node.SetActive(dialog.no.has_value());
  });
  return answered.GetTask();
}

}  // namespace zen
