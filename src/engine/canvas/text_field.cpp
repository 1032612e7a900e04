/*
 * Edits a line of text at its end, fed by keys and typed bytes. Edits go through SetText, which
 * stores the text, redraws the parts and then raises TextChanged. BeginEditing takes the keyboard
 * focus and OnFocusLost closes the edit, so enter and back merely drop the focus.
 */
#include "engine/canvas/text_field.h"

#include <cctype>
#include <utility>

#include "engine/core/runtime.h"

namespace zen {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// For "é", the bytes C3 A9, the loop drops A9 and the last step C3. Empty text stays empty.
std::string WithoutLastCharacter(std::string text) {
  while (text.size() > 1 && ContinuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
  return text;
}

}  // namespace

void TextField::SetText(std::string text) {
  if (text == text_) return;
  SetTextSilently(text);
  // Raised with the local copy, so a listener that sets the text again does not change the string
  // being passed round.
  TextChanged.Raise(text);
}

void TextField::SetTextSilently(std::string text) {
  text_ = std::move(text);
  Show();
}

void TextField::BeginEditing() {
  if (!IsRunning() || !IsInteractable()) return;
  Slot<KeyboardFocus>().GiveTo(this);
  editing_ = true;
  RefreshState();
  Show();
}

bool TextField::OnKey(Key key) {
  if (!editing_) return false;
  if (key == Key::Backspace) SetText(WithoutLastCharacter(text_));
  if (key == Key::Enter || key == Key::Back) DropFocus();
  return true;
}

void TextField::OnText(std::string_view typed) {
  // A piece that would pass the limit is refused whole, so no character is cut in half.
  if (!editing_ || text_.size() + typed.size() > kMaxBytes) return;
  std::string text = text_;
  for (const char character : typed) {
    // Tested against the text built so far: "1.2.3" typed into an empty decimal field gives
    // "1.23".
    if (Accepts(character, text)) text += character;
  }
  SetText(std::move(text));
}

void TextField::OnFocusLost() {
  Selectable::OnFocusLost();
  // The exchange lets EditEnded be raised once per edit, and not when the focus goes without one.
  if (!std::exchange(editing_, false)) return;
  Show();
  EditEnded.Raise(std::string(text_));
}

bool TextField::Accepts(char character, std::string_view before) const {
  const auto byte = static_cast<unsigned char>(character);
  const bool ascii = byte < 0x80;
  // Bytes from 0x80 up pass, as they are parts of longer UTF-8 characters.
  if (content_ == TextContent::Any) return !ascii || !std::iscntrl(byte);
  if (content_ == TextContent::Alphanumeric) return ascii && std::isalnum(byte);
  if (character == '-') return before.empty();
  if (character == '.') return content_ == TextContent::Decimal && before.find('.') == std::string_view::npos;
  return ascii && std::isdigit(byte);
}

void TextField::Show() {
  parts_.label->SetPlainText(text_);
  if (parts_.placeholder) parts_.placeholder->SetActive(text_.empty());
  if (!parts_.caret) return;
  parts_.caret->SetActive(editing_);
  if (!editing_) return;
  // The label's text may just have changed, so it is laid out before its bounds are read.
  ForceLayout();
  const Label& label = *parts_.label;
  const Rect area = label.GetNode().LocalRect().Inset(label.Style().padding);
  const auto bounds = label.TextBounds();
  // Without text bounds the caret stands where the alignment would begin: at 0, a half or the
  // whole of the padded width.
  const float end = bounds ? bounds->max.x : area.PointAt({Fraction(label.Style().align), 0}).x;
  parts_.caret->SetLocalPosition({end, area.Center().y});
}

}  // namespace zen
