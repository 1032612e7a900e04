/*
 * Holds pictures as shared, constant sources: either pixels or the text of an SVG document. Pixels
 * are resized on request, whereas a document is drawn anew for each size. Loaded resources are
 * kept by name, so a second load shares the first one's source and compares equal to it.
 */
#include "engine/graphics/picture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <variant>

#include "engine/core/runtime.h"
#include "engine/system/resources.h"

namespace zen {
namespace {

struct LoadedPictures {
  std::map<std::string, Picture, std::less<>> byName;
};

Bitmap DrawSvg(const std::string& document, Vec2 ownSize, PixelSize size) {
  // A document is only ever drawn in its own proportions.
  const Vec2 scale = Vec2(size) / ownSize;
  // The difference, in pixels, between the proportional height and the wanted one. For a 100 by 50
  // document at 200 by 101 it is 0.02 * 50 = 1, so cropping settles it.
  const bool isInProportion = std::abs(scale.x - scale.y) * ownSize.y < 1.5f;
  if (isInProportion) return Bitmap::FromSvg(document, size.x).Cropped({0, 0}, size);
  const float largestScale = Picture::kMaxDrawnSide / std::max(ownSize.x, ownSize.y);
  // Draws at the larger of the two scales and then squeezes, so that neither side is stretched. A
  // 100 by 50 document wanted at 300 by 300 is drawn 600 wide. The limit keeps the longer side
  // near `kMaxDrawnSide`.
  const float width = ownSize.x * std::min(std::max(scale.x, scale.y), largestScale);
  return Bitmap::FromSvg(document, static_cast<int>(std::ceil(width))).Resized(size);
}

}  // namespace

struct Picture::Source {
  Vec2 size;
  std::variant<Bitmap, std::string> bitmapOrSvg;
};

// The size is read before the bitmap's contents move, which happens only inside `make_shared`.
Picture::Picture(Bitmap bitmap) : source_(std::make_shared<Source>(Vec2(bitmap.Size()), std::move(bitmap))) {}

Picture Picture::Load(std::string_view resource) {
  auto& loaded = Slot<LoadedPictures>().byName;
  if (const auto found = loaded.find(resource); found != loaded.end()) return found->second;
  std::string bytes = Slot<Resources>().Require(resource);
  const Picture picture = resource.ends_with(".svg") ? FromSvg(std::move(bytes)) : Decode(bytes);
  // Reached only if nothing threw, so a failed load is tried again next time.
  loaded.emplace(resource, picture);
  return picture;
}

Picture Picture::FromSvg(std::string document) {
  const std::size_t root = document.find("<svg");
  if (root == std::string::npos) throw PictureError("The picture is not an SVG document");
  // The root element alone gives the size, and costs next to nothing to draw.
  const std::string rootAlone = document.substr(0, document.find('>', root)) + "></svg>";
  Picture picture;
  picture.source_ = std::make_shared<Source>(Vec2(Bitmap::FromSvg(rootAlone).Size()), std::move(document));
  return picture;
}

Vec2 Picture::Size() const { return source_ ? source_->size : Vec2{0}; }

bool Picture::IsScalable() const { return source_ && std::holds_alternative<std::string>(source_->bitmapOrSvg); }

Bitmap Picture::Rasterize(PixelSize size) const {
  if (!source_) throw PictureError("The picture is empty");
  if (const auto* bitmap = std::get_if<Bitmap>(&source_->bitmapOrSvg)) return bitmap->Resized(size);
  return DrawSvg(std::get<std::string>(source_->bitmapOrSvg), source_->size, size);
}

}  // namespace zen
