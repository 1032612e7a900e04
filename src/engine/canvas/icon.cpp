/*
 * Draws one glyph of the icon font, centred in the node. The name is resolved at the first Draw
 * and the result is kept until SetName really changes it.
 */
#include "engine/canvas/icon.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/graphics/draw_list.h"

namespace zen {
namespace {

constexpr std::uint32_t kNoGlyph = 0;

std::uint32_t FindGlyph(const std::string& name) {
  const auto glyphs = Slot<Fonts>().Shape(name, {.face = Typeface::Icons});
  // A name counts as an icon only if shaping turns the whole of it into a single glyph.
  if (glyphs.size() == 1) return glyphs.front().id;
  if (!name.empty()) Log::Error("There is no icon '{}'", name);
  return kNoGlyph;
}

}  // namespace

void Icon::SetName(std::string name) {
  if (SetLook(name_, std::move(name))) glyph_.reset();
}

void Icon::JoinLayout(LayoutItem& item) {
  if (size_ > 0) item.content = this;
}

void Icon::Draw(DrawList& list) const {
  // A failed lookup is kept too, as kNoGlyph, so a wrong name is not logged again on each draw.
  if (!glyph_) glyph_ = FindGlyph(name_);
  const Rect rect = GetNode().LocalRect();
  const float size = size_ > 0 ? size_ : std::min(rect.Width(), rect.Height());
  if (*glyph_ == kNoGlyph || size <= 0) return;
  const std::array glyphs{PlacedGlyph{*glyph_, rect.Center() - size / 2}};
  list.AddGlyphs(glyphs, {.face = Typeface::Icons, .size = size}, GetColor());
}

}  // namespace zen
