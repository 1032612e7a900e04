#include "engine/canvas/label.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/graphics/draw_list.h"

namespace zen {

void Label::SetText(std::string text) {
  if (SetMeasure(text_, std::move(text))) cache_ = {};
}

void Label::SetStyle(const TextStyle& style) {
  if (SetMeasure(style_, style)) cache_ = {};
}

std::optional<std::string> Label::LinkAt(Vec2 point) const {
  const Vec2 local = GetNode().ToLocal(point);
  for (const TextRun& run : Runs()) {
    if (run.link && run.bounds.Contains(local)) return run.link;
  }
  return std::nullopt;
}

std::optional<Rect> Label::TextBounds() const {
  std::optional<Rect> all;
  for (const TextRun& run : Runs()) {
    all = all ? Rect{glm::min(all->min, run.bounds.min), glm::max(all->max, run.bounds.max)} : run.bounds;
  }
  return all;
}

SizeRequest Label::Request(Axis axis) const {
  const Vec2 padding = style_.padding.Total();
  if (axis == Axis::Horizontal) {
    const float width = Block().NaturalWidth() + padding.x;
    return {.min = style_.fit == TextFit::Overflow ? width : padding.x, .preferred = width};
  }
  const float width = GetNode().Width() - padding.x;
  if (cache_.measuredAt != width) {
    cache_.height = Block().HeightAt(width);
    cache_.measuredAt = width;
  }
  return SizeRequest::Exactly(cache_.height + padding.y);
}

void Label::Draw(DrawList& list) const {
  if (text_.empty() || Alpha() <= 0) return;
  const DrawState& state = list.State();
  for (const TextRun& run : Runs()) {
    const Rect reach = run.bounds.Inset(Insets::All(-run.font.size / 2));
    if (state.transform.Bounds(reach).Intersection(state.clip.rect).IsEmpty()) continue;
    const Color color = run.color ? run.color->WithAlpha(run.color->a * Alpha()) : GetColor();
    const auto shown =
        visibleCharacters_ ? std::ranges::lower_bound(run.characters, *visibleCharacters_) : run.characters.end();
    const auto count = static_cast<std::size_t>(shown - run.characters.begin());
    list.AddGlyphs(std::span(run.glyphs).first(count), run.font, color);
    if (run.underline && count == run.glyphs.size()) list.AddBox(*run.underline, {.fill = color});
  }
}

void Label::CopyLookTo(Node& node) const {
  node.Add<Label>(text_, style_, GetColor()).SetVisibleCharacters(visibleCharacters_);
}

const TextBlock& Label::Block() const {
  if (!cache_.block) cache_.block.emplace(text_, style_);
  return *cache_.block;
}

const std::vector<TextRun>& Label::Runs() const {
  const Rect area = GetNode().LocalRect().Inset(style_.padding);
  if (cache_.setInto != area) {
    cache_.runs = Block().SetInto(area);
    cache_.setInto = area;
  }
  return cache_.runs;
}

}  // namespace zen
