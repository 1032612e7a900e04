/*
 * Builds popups in layers: PopupPanel lays a scrim, a blocker and a centred card, PopupFrame adds
 * the animation, and Question fills a frame with texts and two buttons.
 */
#include "ui/style/popup_frame.h"

#include "engine/canvas/pointer_handlers.h"
#include "ui/navigation/ui_screen.h"
#include "ui/style/arrangement.h"
#include "ui/style/cards.h"
#include "ui/style/motion.h"
#include "ui/style/safe_area.h"

namespace zen::style {

Node& PopupFrame(Node& root) {
  // The root need not be a screen; if it is one, it is marked transparent because the scrim lets
  // the screen below show through.
  if (auto* screen = root.Get<UIScreenWithoutIntent>()) screen->Transparent = true;
  Node& card = PopupPanel(root);
  AnimateAsPopup(root, card);
  return card;
}

Node& PopupPanel(Node& root) {
  Fill(root, Tone::Scrim);
  root.Add<Blocker>();
  Node& area = root.AddChild("safe area");
  area.Add<SafeArea>();
  area.Add<ColumnLayout>(
      LinearStyle{.padding = Insets::All(kMargin), .justify = Justify::Center, .across = Across::Center});

  Node& card = Column(area, {.spacing = kGap, .padding = Insets::All(Dp(20))});
  // With no least width the card can shrink in a window narrower than itself, and with no flexible
  // height it stays as tall as its content.
  Sized(card, {.width = kPopupWidth, .minWidth = 0, .flexibleHeight = 0}).SetName("card");
  Fill(card, Tone::Card, Dp(28));
  return card;
}

Node& PopupHeader(Node& card, const Words& title, Action close) {
  Node& header = Sized(Row(card, {.spacing = kSmallGap, .padding = {.left = Dp(4)}}), {.height = kTouchSize});
  // The widened title takes the free room and so pushes the close button to the far end.
  Widen(Left(Text(header, title, Type::Heading)).GetNode()).SetName("title");
  return IconButton(header, "close", "close", std::move(close), Emphasis::Quiet).node;
}

QuestionParts Question(Node& root, const std::function<void(bool yes)>& answer) {
  Node& card = PopupFrame(root);
  Node& texts = Column(card, {.spacing = kSmallGap, .padding = Insets::Sides(Dp(4), kSmallGap)});
  auto& title = Paragraph(texts, "", Type::Heading, Tone::Ink);
  auto& message = Paragraph(texts, "");
  Node& buttons = EvenRow(card);
  // Texts and button words start empty, for the caller to fill through the returned parts. Each
  // button copies `answer`, which may be gone by the time of a tap.
  return {title, message,
          PillButton(
              buttons, "no", "", [answer] { answer(false); }, Emphasis::Quiet),
          PillButton(buttons, "yes", "", [answer] { answer(true); })};
}

}  // namespace zen::style
