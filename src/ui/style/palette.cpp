/*
 * Maps tones to colours and keeps painted graphics in step with the palette. Paint looks for the
 * nearest skin above a graphic and registers it there; SetPalette later recolours what is
 * registered. Without a skin the default palette is applied once, so a node should be in place
 * under its skin before it is painted.
 */
#include "ui/style/palette.h"

#include "engine/scene/node.h"

namespace zen::style {

Color Palette::operator[](Tone tone) const {
  switch (tone) {
    case Tone::Paper:
      return paper;
    case Tone::Card:
      return card;
    case Tone::Ink:
      return ink;
    case Tone::SoftInk:
      return softInk;
    case Tone::Line:
      return line;
    case Tone::Inset:
      return Lerp(card, line, 0.5f);
    case Tone::Accent:
      return accent;
    case Tone::OnAccent:
      return onAccent;
    case Tone::SoftAccent:
      return Lerp(card, accent, 0.12f);
    case Tone::Highlight:
      return highlight;
    case Tone::OnHighlight:
      return onHighlight;
    case Tone::Danger:
      return danger;
    case Tone::Scrim:
      return scrim;
  }
  return ink;
}

void Skin::SetPalette(const Palette& palette) {
  palette_ = palette;
  for (const auto& [address, kept] : kept_) {
    if (kept.graphic) kept.graphic->SetColor(palette_[kept.tone]);
  }
  // Raised last, so listeners find the kept graphics already recoloured.
  Changed.Raise();
}

void Skin::Keep(Graphic& graphic, Tone tone) {
  // Drops entries whose graphic is gone, but only once the map has outgrown its limit. With 3 left
  // alive the next sweep waits until there are more than 6, which keeps the cost of each call low.
  if (kept_.size() > pruneAt_) {
    std::erase_if(kept_, [](const auto& entry) { return !entry.second.graphic; });
    pruneAt_ = 2 * kept_.size();
  }
  kept_[&graphic] = {graphic, tone};
  graphic.SetColor(palette_[tone]);
}

Palette PaletteAt(const Node& node) {
  const auto* skin = node.GetInParents<Skin>();
  return skin ? skin->GetPalette() : Palette{};
}

void Paint(Graphic& graphic, Tone tone) {
  if (auto* skin = graphic.GetNode().GetInParents<Skin>()) return skin->Keep(graphic, tone);
  graphic.SetColor(Palette{}[tone]);
}

}  // namespace zen::style
