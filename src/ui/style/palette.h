#pragma once

#include <unordered_map>

#include "engine/canvas/graphic.h"
#include "engine/core/color.h"
#include "engine/core/signal.h"

namespace zen::style {

/// One to a game.
namespace Accent {
inline constexpr Color kLobby = Color::Hex(0x0B7A75);
inline constexpr Color kSliding = kLobby;
inline constexpr Color kPicture = Color::Hex(0x1F5F8B);
inline constexpr Color kSudoku = Color::Hex(0x8A4B1F);
inline constexpr Color kTwenty48 = Color::Hex(0xC23F0B);
inline constexpr Color kHue = Color::Hex(0x7B35B0);
inline constexpr Color kBlockPuzzle = Color::Hex(0x3A4FD0);
inline constexpr Color kBlockEscape = Color::Hex(0xB8336A);
inline constexpr Color kDotConnect = Color::Hex(0x2F7D32);
inline constexpr Color kHexagonBlocks = Color::Hex(0x9A6200);
inline constexpr Color kRollingBalls = Color::Hex(0x0277BD);
}  // namespace Accent

/// What a colour is for.
enum class Tone {
  Paper,
  Card,
  Ink,
  SoftInk,
  Line,
  /// A faint wash of ink over a card: quiet buttons, fields.
  Inset,
  Accent,
  OnAccent,
  /// A faint wash of the accent over a card.
  SoftAccent,
  Highlight,
  OnHighlight,
  Danger,
  /// Behind a popup.
  Scrim,
};

struct Palette {
  Color accent = Accent::kLobby;
  Color onAccent = kWhite;
  Color paper = Color::Hex(0xF6F2EA);
  Color card = kWhite;
  Color ink = Color::Hex(0x22293A);
  Color softInk = Color::Hex(0x5A6275);
  Color line = Color::Hex(0xE4DED2);
  Color highlight = Color::Hex(0xFFD166);
  Color onHighlight = Color::Hex(0x22293A);
  Color danger = Color::Hex(0xB3261E);
  Color scrim = Color::Hex(0x22293A, 0.55f);

  Color operator[](Tone tone) const;
};

/// Gives the pieces on and under its node their colours, and recolours them when its palette changes.
class Skin : public Component {
 public:
  explicit Skin(const Palette& palette = {}) : palette_(palette) {}

  const Palette& GetPalette() const { return palette_; }
  void SetPalette(const Palette& palette);
  Signal<> Changed;

  /// Keeps the graphic in that tone, in place of an earlier one.
  void Keep(Graphic& graphic, Tone tone);

 private:
  struct Kept {
    Ref<Graphic> graphic;
    Tone tone;
  };

  Palette palette_;
  std::unordered_map<const Graphic*, Kept> kept_;
  std::size_t pruneAt_ = 0;
};

/// That of the nearest skin; without one, the app's own.
Palette PaletteAt(const Node& node);

/// Gives the graphic that tone, now and after each change of palette.
void Paint(Graphic& graphic, Tone tone);

}  // namespace zen::style
