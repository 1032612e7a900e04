/*
 * Converts between bitmaps and picture files with SDL and SDL_image. `Decode` tells PNG from JPEG
 * by the first bytes, finds the declared size with small parsers of its own, and has it checked
 * before the library decodes anything. `Adopt` is the last step for every kind of input: it takes
 * over the SDL surface and copies its pixels into a `Bitmap`. `EncodePng` goes the other way, into
 * a buffer in memory. SDL's failures become a `PictureError` with SDL's own message.
 */
#include <limits>
#include <memory>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/graphics/bitmap.h"

namespace zen {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";
constexpr int kPixelBytes = sizeof(Pixel);

struct DeclaredSize {
  std::int64_t width = 0, height = 0;
};

[[noreturn]] void Fail(std::string_view what) { throw PictureError(fmt::format("{}: {}", what, SDL_GetError())); }

std::int64_t BigEndian(std::string_view bytes, std::size_t offset, std::size_t count) {
  // Every read checks its range, so the parsers can follow offsets found in the file.
  if (offset + count > bytes.size()) throw PictureError("The picture is cut short");
  std::int64_t value = 0;
  for (const char byte : bytes.substr(offset, count)) value = value << 8 | static_cast<unsigned char>(byte);
  return value;
}

DeclaredSize PngSize(std::string_view bytes) {
  // Signature, chunk length and chunk type fill the first 16 bytes, so the width is at 16 and the
  // height at 20. These reads also prove that the bytes at 12 exist.
  const DeclaredSize size{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
  if (bytes.substr(12, 4) != "IHDR") throw PictureError("The picture has no header");
  return size;
}

DeclaredSize JpegSize(std::string_view bytes) {
  for (std::size_t at = kJpegSignature.size(); BigEndian(bytes, at, 1) == 0xFF;) {
    const std::int64_t marker = BigEndian(bytes, at + 1, 1);
    // From 0xDA on comes the compressed scan, so a frame header must have appeared before it.
    if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) break;
    // 0xC4, 0xC8 and 0xCC lie among the frame markers but do not start a frame.
    const bool startsFrame = marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    // Marker, length and precision take five bytes; the height comes before the width.
    if (startsFrame) return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    const bool isPadding = marker == 0xFF;
    // The length counts its own two bytes but not the marker's: a length of 16 moves on by 18.
    // Padding moves on by one, so that the next 0xFF can begin the marker.
    at += isPadding ? 1 : 2 + static_cast<std::size_t>(BigEndian(bytes, at + 2, 2));
  }
  throw PictureError("The picture has no header");
}

// The stream reads `bytes` in place, so they must outlive it.
Stream Reading(std::string_view bytes) {
  if (bytes.size() > std::numeric_limits<int>::max()) throw PictureError("The picture's file is too large");
  Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  if (!stream) Fail("Cannot read the picture");
  return stream;
}

Bitmap Adopt(SDL_Surface* loaded) {
  // Owned before anything can throw, so the surface is freed on every way out.
  const Surface source(loaded, SDL_FreeSurface);
  if (!source) Fail("Cannot decode the picture");
  // Applies the limits to the size that the decoder really gave.
  Bitmap bitmap({source->w, source->h});
  const Surface converted(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  // The surface's rows may be padded to `pitch`, while the bitmap's are packed, so the copy needs
  // both strides.
  if (!converted || SDL_ConvertPixels(source->w, source->h, SDL_PIXELFORMAT_RGBA32, converted->pixels, converted->pitch,
                                      SDL_PIXELFORMAT_RGBA32, bitmap.Data(), source->w * kPixelBytes) != 0) {
    Fail("Cannot convert the picture");
  }
  return bitmap;
}

}  // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
  const bool isPng = bytes.starts_with(kPngSignature);
  if (!isPng && !bytes.starts_with(kJpegSignature)) throw PictureError("The picture is neither a PNG nor a JPEG");
  // The decoders allocate whatever the header asks for.
  const DeclaredSize size = isPng ? PngSize(bytes) : JpegSize(bytes);
  CheckSize(size.width, size.height);
  const Stream stream = Reading(bytes);
  return Adopt(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()));
}

Bitmap Bitmap::FromSvg(std::string_view document, int width) {
  // The temporary stream lives until the whole expression ends, and so throughout the drawing.
  return Adopt(IMG_LoadSizedSVG_RW(Reading(document).get(), width, 0));
}

std::string Bitmap::EncodePng() const {
  std::vector<Pixel> pixels = pixels_;  // SDL wraps only memory that it could write to.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size_.x, size_.y, 32, size_.x * kPixelBytes,
                                                           SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  // Room for pixels that do not compress at all.
  std::string bytes(pixels.size() * (kPixelBytes + 2) + 4096, '\0');
  const Stream stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  // The 0 leaves the stream open, as its position is still needed and `Stream` closes it.
  if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) Fail("Cannot encode the picture");
  // The position after writing is the file's length, so the unused room is cut off.
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
  return bytes;
}

}  // namespace zen
