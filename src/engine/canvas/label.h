#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/graphic.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/text_block.h"

namespace zen {

/// Text, with the tags of `ParseRichText`. It asks a layout for the width of its longest line, can do with less, and
/// then asks for the height of its lines.
class Label : public Graphic, public SizedContent {
 public:
  explicit Label(std::string text = {}, const TextStyle& style = {}, Color color = kBlack)
      : Graphic(color), text_(std::move(text)), style_(style) {}

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  /// For outside text: it shows as it stands, whatever looks like a tag in it.
  void SetPlainText(std::string_view text) { SetText(EscapeTags(text)); }
  /// What the reader sees.
  std::string PlainText() const { return Block().PlainText(); }

  const TextStyle& Style() const { return style_; }
  void SetStyle(const TextStyle& style);
  void SetFontSize(float size) { Restyle(&TextStyle::size, size); }
  void SetFace(Typeface face) { Restyle(&TextStyle::face, face); }
  void SetAlign(TextAlign align) { Restyle(&TextStyle::align, align); }
  void SetFit(TextFit fit) { Restyle(&TextStyle::fit, fit); }

  /// Shows only the first characters of the plain text, as a typewriter does, and lays the text out whole as ever.
  void SetVisibleCharacters(std::optional<std::size_t> count) { SetLook(visibleCharacters_, count); }
  std::optional<std::size_t> VisibleCharacters() const { return visibleCharacters_; }
  /// Of the plain text, a line end included.
  std::size_t CharacterCount() const { return Block().CharacterCount(); }

  /// The id of the link at that window point.
  std::optional<std::string> LinkAt(Vec2 point) const;
  /// Around the lines as they are set now, in the node's local space; nothing for an empty text.
  std::optional<Rect> TextBounds() const;

  SizeRequest Request(Axis axis) const override;
  void JoinLayout(LayoutItem& item) override { item.content = this; }
  void Draw(DrawList& list) const override;
  void CopyLookTo(Node& node) const override;

 private:
  struct Cache {
    std::optional<TextBlock> block;
    std::optional<float> measuredAt;
    float height = 0;
    std::optional<Rect> setInto;
    std::vector<TextRun> runs;
  };

  template <class T>
  void Restyle(T TextStyle::* member, T value) {
    TextStyle style = style_;
    style.*member = value;
    SetStyle(style);
  }

  const TextBlock& Block() const;
  const std::vector<TextRun>& Runs() const;

  std::string text_;
  TextStyle style_;
  std::optional<std::size_t> visibleCharacters_;
  mutable Cache cache_;
};

}  // namespace zen
