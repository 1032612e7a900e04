/*
 * Turns a prompt into a task that ends with the player's choice. The two buttons and the back key
 * share one kind of handler, which removes the overlay and completes the task.
 */
#include "standins/system_question.h"

#include "engine/core/text.h"
#include "standins/system_overlay.h"
#include "ui/style/style.h"

namespace zen {

Task<SystemAnswer> AskOverEverything(const SystemQuestion& question) {
  const CompletionSource<SystemAnswer> answered;
  ShowOverlay("system question", OverlayLevel::Dialog, [&](Node& overlay) {
    const auto answering = [&](SystemAnswer answer) {
      // The handler runs after this function has returned, so it holds its own copy of the
      // completion source and the answer.
      return [&overlay, answered, answer] {
        // Destroy comes first, so the code awaiting the answer does not go on before the prompt
        // has been told to go.
        overlay.Destroy();
        answered.Complete(answer);
      };
    };
    CaptureInput(overlay, answering(SystemAnswer::Dismissed));
    Node& card = style::PopupFrame(overlay);
    Node& texts =
        style::Column(card, {.spacing = style::kGap, .padding = Insets::Sides(style::Dp(4), style::kSmallGap)});
    style::Emblem(texts, question.icon);
    style::Paragraph(texts, question.title, style::Type::Heading, style::Tone::Ink);
    style::Paragraph(texts, question.message);
    style::PillButton(card, ToLower(question.yes), question.yes, answering(SystemAnswer::Yes));
    style::PillButton(card, ToLower(question.no), question.no, answering(SystemAnswer::No), style::Emphasis::Quiet);
  });
  return answered.GetTask();
}

}  // namespace zen
