#include "engine/graphics/picture.h"

#include "engine/core/random.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

using PictureTest = EngineTest;

constexpr Pixel kRed{255, 0, 0, 255};

/// 8 by 8 pixels of mid grey.
std::string GreyJpeg() {
  using namespace std::string_literals;
  const std::string oneCode = "\x01"s + std::string(16, '\0');
  return "\xff\xd8\xff\xdb\x00\x43\x00"s + std::string(64, '\x01') +
         "\xff\xc0\x00\x0b\x08\x00\x08\x00\x08\x01\x01\x11\x00"s + "\xff\xc4\x00\x14\x00"s + oneCode +
         "\xff\xc4\x00\x14\x10"s + oneCode + "\xff\xda\x00\x08\x01\x01\x00\x00\x3f\x00\x3f\xff\xd9"s;
}

TEST_F(PictureTest, DecodesPngAndJpeg) {
  Bitmap bitmap({3, 2}, kRed);
  bitmap.At(2, 1) = {1, 2, 3, 4};
  const Bitmap png = Bitmap::Decode(bitmap.EncodePng());
  EXPECT_EQ(png.Size(), PixelSize(3, 2));
  EXPECT_EQ(png.At(0, 0), kRed);
  EXPECT_EQ(png.At(2, 1), (Pixel{1, 2, 3, 4}));

  EXPECT_EQ(Bitmap::Decode(GreyJpeg()).At(7, 7), (Pixel{128, 128, 128, 255}));
}

TEST_F(PictureTest, RefusesAHugeSizeBeforeDecoding) {
  std::string png = Bitmap({1, 1}).EncodePng();
  png[17] = '\x01';
  std::string jpeg = GreyJpeg();
  jpeg[jpeg.find("\xff\xc0") + 5] = '\x7f';
  for (const std::string& bytes : {png, jpeg}) {
    EXPECT_THAT([&] { Bitmap::Decode(bytes); }, testing::ThrowsMessage<PictureError>(testing::HasSubstr("cannot be")));
  }
}

TEST_F(PictureTest, DamagedFilesGiveAPictureOrAnError) {
  Random random(1);
  for (const std::string& whole : {Bitmap({9, 9}, kRed).EncodePng(), GreyJpeg()}) {
    int errors = 0;
    for (std::size_t at = 0; at < whole.size(); ++at) {
      std::string flipped = whole;
      flipped[at] = static_cast<char>(flipped[at] ^ (1 << random.Range(0, 8)));
      for (const std::string& bytes : {whole.substr(0, at), flipped}) {
        try {
          Picture::Decode(bytes);
        } catch (const PictureError&) {
          ++errors;
        }
      }
    }
    EXPECT_GT(errors, 0);
  }
  EXPECT_THROW(Picture::FromSvg("<html>"), PictureError);
}

TEST_F(PictureTest, ShrinkingDoesNotLetClearPixelsTintTheirNeighbours) {
  Bitmap bitmap({2, 1}, {0, 255, 0, 0});
  bitmap.At(0, 0) = kRed;
  EXPECT_EQ(bitmap.Resized({1, 1}).At(0, 0), (Pixel{255, 0, 0, 128}));
}

TEST_F(PictureTest, AnSvgFillsAnySizeThatItIsAskedFor) {
  const Picture picture =
      Picture::FromSvg(R"(<svg viewBox="0 0 4 2"><rect x="2" width="2" height="2" fill="red"/></svg>)");
  EXPECT_EQ(picture.Size(), Vec2(4, 2));
  for (const PixelSize size : {PixelSize{200, 100}, PixelSize{20, 60}}) {
    const Bitmap bitmap = picture.Rasterize(size);
    EXPECT_EQ(bitmap.At(size.x / 2 - 1, size.y - 1).a, 0);
    EXPECT_EQ(bitmap.At(size.x / 2, size.y - 1), kRed);
  }
  EXPECT_EQ(Picture::Load("art/logo.svg"), Picture::Load("art/logo.svg"));
}

}  // namespace
}  // namespace zen
