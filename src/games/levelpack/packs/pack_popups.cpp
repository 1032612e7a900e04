/*
 * Builds the node trees of the pack games' popups and keeps the one tutorial screen that can be
 * found globally. The emblem popups share one card builder and add their own buttons to the row it
 * returns, while the purchase popup lays out its own panel. Texts that depend on the pack stay
 * empty in `Build`, and are filled through the kept label refs once the pack is known. Button
 * presses end in `Hide` or in the virtual answer methods of the derived templates.
 */
#include "games/levelpack/packs/pack_popups.h"

#include "engine/core/runtime.h"
#include "ui/style/style.h"

namespace zen::levelpack {
namespace {

struct TutorialRegistration {
  Ref<TutorialScreen> instance;
};

}  // namespace

PopupCard BuildPopupCard(Node& root, std::string icon, std::string title, std::string message) {
  Node& card = style::PopupPanel(root);
  if (!icon.empty()) style::Emblem(card, std::move(icon));
  Node& texts = style::Column(card, {.spacing = style::kSmallGap, .padding = Insets::Sides(style::Dp(4), 0)});
  Label& heading = style::Paragraph(texts, std::move(title), style::Type::Heading, style::Tone::Ink);
  heading.GetNode().SetName("title");
  Label& body = style::Paragraph(texts, std::move(message));
  body.GetNode().SetName("message");
  Node& buttons = style::EvenRow(card);
  return {heading, body, buttons};
}

TutorialScreen* TutorialScreen::Instance() { return Slot<TutorialRegistration>().instance.Get(); }

void TutorialScreen::OnCreate() {
  Popup::OnCreate();
  Ref<TutorialScreen>& instance = Slot<TutorialRegistration>().instance;
  // A second screen destroys its own node and leaves the slot alone, so `Instance` keeps returning
  // the first.
  if (instance && instance.Get() != this) {
    GetNode().Destroy();
    return;
  }
  instance = *this;
}

void TutorialScreen::OnDestroy() {
  Ref<TutorialScreen>& instance = Slot<TutorialRegistration>().instance;
  // A rejected duplicate comes through here too; without this check its end would unregister the
  // screen still in use.
  if (instance.Get() == this) instance = {};
  Popup::OnDestroy();
}

void TutorialScreen::Build(Node& root) {
  // With a picture the icon is left empty, so that the card doesn't carry both an emblem and an
  // illustration.
  PopupCard card = BuildPopupCard(root, picture_.empty() ? "school" : "", "How to play", rules_);
  if (!picture_.empty()) {
    // In the emblem's place, above the rules.
    Node& texts = *card.message.GetNode().Parent();
    // Taking the index that the text column holds now puts the picture just before it and moves
    // the column one place down.
    style::Illustration(*texts.Parent(), picture_, style::Dp(160)).GetNode().SetSiblingIndex(texts.SiblingIndex());
  }
  buttonText_ = &style::PillButton(card.buttons, "start", "START GAME", [this] { Hide(true); }).label;
}

void TutorialScreen::OnShowing(const PopupData& inData) {
  // Without a text in the data, the button keeps the label it had last.
  if (const std::string* text = DataItem<std::string>(inData, 0)) SetButtonText(*text);
}

void TutorialScreen::SetButtonText(const std::string& text) {
  if (buttonText_) buttonText_->SetText(text);
}

void NewPackUnlockedBase::Build(Node& root) {
  PopupCard card = BuildPopupCard(root, "lock_open", "New pack unlocked!", "");
  message_ = card.message;
  style::PillButton(card.buttons, "no", "Later", [this] { OnClickNoButton(); }, style::Emphasis::Secondary);
  style::PillButton(card.buttons, "yes", "Play it", [this] { OnClickYesButton(); });
}

void NewPackUnlockedBase::SetPackName(const std::string& name) {
  if (message_) message_->SetText("Your stars opened " + name + ". Play its first level now?");
}

void PurchasePackPopupBase::Build(Node& root) {
  Node& card = style::PopupPanel(root);
  style::PopupHeader(card, "Unlock pack", [this] { Hide(true); });
  messageText_ = style::Paragraph(card, "");
  messageText_->GetNode().SetName("message");
  Node& price = style::Row(card, {.spacing = style::Dp(4), .justify = Justify::Center});
  style::Symbol(price, "star", style::Tone::Accent, style::Dp(32));
  amountText_ = style::Text(price, "", style::Type::Score, style::Tone::Accent);
  amountText_->GetNode().SetName("amount");
  // Pressing this only calls the virtual `Unlock`; no stars are spent here.
  style::PillButton(card, "unlock", "Unlock", [this] { Unlock(); }, style::Emphasis::Main, "lock_open");
}

void MessagePopup::Build(Node& root) {
  PopupCard card = BuildPopupCard(root, icon_, title_, message_);
  style::PillButton(card.buttons, "ok", "OK", [this] { Hide(true); });
}

}  // namespace zen::levelpack
