#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/canvas/label.h"
#include "engine/canvas/selectable.h"

namespace zen {

/// Which characters can be typed.
enum class TextContent { Any, Integer, Decimal, Alphanumeric };

/// One line of text, edited at its end. A click begins the editing; enter, back or a press elsewhere ends it.
class TextField : public Selectable {
 public:
  static constexpr std::size_t kMaxBytes = 4096;

  /// `placeholder` shows while the text is empty, and `caret`, a child of the label's node, while it is edited.
  /// Both are optional.
  struct Parts {
    Ref<Label> label;
    Ref<Node> placeholder, caret;
  };

  explicit TextField(Parts parts) : parts_(std::move(parts)) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  void SetTextSilently(std::string text);
  void SetContent(TextContent content) { content_ = content; }

  bool IsEditing() const { return editing_; }
  void BeginEditing();

  Signal<const std::string&> TextChanged;
  Signal<const std::string&> EditEnded;

  void OnPointerClick(const PointerEvent&) override { BeginEditing(); }
  bool OnKey(Key key) override;
  void OnText(std::string_view typed) override;
  void OnFocusLost() override;

 protected:
  void OnCreate() override { Show(); }
  void OnResized() override { Show(); }

 private:
  bool Accepts(char character, std::string_view before) const;
  void Show();

  Parts parts_;
  std::string text_;
  TextContent content_ = TextContent::Any;
  bool editing_ = false;
};

}  // namespace zen
