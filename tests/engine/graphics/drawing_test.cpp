/*
 * Builds draw lists of boxes, pictures, arcs, meshes and text, renders them offscreen and reads
 * back single pixels. The fixture begins a white list of 100 by 100 pixels; a test adds shapes,
 * calls Capture and then asks for pixels with y upward. Other tests count draw calls, cached
 * rasters and uploaded bytes instead, since a picture can look right and still cost too much work.
 */
#include <limits>
#include <set>

#include "engine/graphics/draw_list.h"
#include "engine/host/gl_window.h"
#include "engine/host/offscreen.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1};
constexpr PixelSize kWindow{100, 100};

// The matrix has the scale on its diagonal, so both axes grow alike about the origin.
DrawState Scaled(float scale) { return {.transform = {glm::mat2{scale}}}; }

class DrawingTest : public EngineTest {
 protected:
  DrawingTest() { list_.Begin(kWindow, kWhite); }

  // Places each shaped glyph at the pen and moves the pen on by the glyph's advance, then adds the
  // whole run to the list in black.
  void AddText(std::string_view text, Vec2 pen, const Font& font) {
    std::vector<PlacedGlyph> placed;
    for (const ShapedGlyph& glyph : Slot<Fonts>().Shape(text, font)) {
      placed.push_back({glyph.id, pen});
      pen.x += glyph.advance;
    }
    list_.AddGlyphs(placed, font, kBlack);
  }

  // Makes the offscreen renderer at the first capture and keeps it for later ones, so what was
  // uploaded stays and the upload counts add up. Tests that do not capture make none.
  void Capture() {
    if (!offscreen_) offscreen_.emplace(list_);
    shot_ = offscreen_->Capture();
  }

  /// Of the last capture, with y upward.
  Pixel At(int x, int y) const { return shot_.At(x, kWindow.y - 1 - y); }
  // Compares exactly, so a pixel with the slightest blend counts as neither colour.
  bool Is(int x, int y, Color color) const { return At(x, y) == Pixel::From(color); }
  // Counts over the columns 0 to 99 of one row; the pointer to the last pixel plus one forms the
  // end of the range. The 99 must follow the width of kWindow.
  int CountInRow(int y, Color color) const {
    return static_cast<int>(
        std::ranges::count(&shot_.At(0, kWindow.y - 1 - y), &shot_.At(99, kWindow.y - 1 - y) + 1, Pixel::From(color)));
  }

  DrawList list_;
  std::optional<Offscreen> offscreen_;
  Bitmap shot_{{1, 1}};
};

TEST_F(DrawingTest, AdjoiningCellsHaveNoSeamsAndHairlinesOneWidth) {
  // Makes a cell 11.1 pixels wide, so that nearly all edges between cells fall inside a pixel,
  // while nine cells still fill the 100 pixels exactly.
  list_.SetState(Scaled(100.0f / 90));
  for (float x = 0; x < 90; x += 10) {
    list_.AddBox(Rect::At({x, 0}, {10, 40}), {.fill = kRed});
    // Scaled, the line is 1.44 pixels wide and begins at a different fraction of a pixel in each
    // cell. Without snapping, some lines would cover two pixels and others one.
    list_.AddBox(Rect::At({x + 2, 50}, {1.3f, 40}), {.fill = kBlue});
  }
  Capture();
  EXPECT_EQ(CountInRow(20, kRed), 100);
  EXPECT_EQ(CountInRow(70, kBlue), 9);
  // With the 9 blue pixels this makes 100, so no pixel of the row is a blend.
  EXPECT_EQ(CountInRow(70, kWhite), 91);
}

TEST_F(DrawingTest, ABoxHasItsCornersBorderAndShadow) {
  list_.AddBox({{20, 20}, {80, 80}}, {.fill = kRed,
                                      .corners = {.topLeft = 20},
                                      .border = {2, kBlue},
                                      .shadow = {.color = kBlack, .offset = {0, -8}, .blur = 6}});
  Capture();
  EXPECT_TRUE(Is(20, 79, kWhite));
  EXPECT_TRUE(Is(79, 79, kBlue));
  EXPECT_TRUE(Is(50, 21, kBlue));
  // The border lies inside the box: two pixels from the bottom edge at 20 take rows 20 and 21, and
  // the fill begins at 22.
  EXPECT_TRUE(Is(50, 22, kRed));
  // Below the box the shadow fades with distance: row 16 is darker than row 12, and row 12 darker
  // than row 8.
  EXPECT_LT(At(50, 16).r, At(50, 12).r);
  EXPECT_LT(At(50, 12).r, At(50, 8).r);
}

TEST_F(DrawingTest, NestedClipsKeepTheirRoundCornersAndCostNoDrawCall) {
  list_.AddBox({{0, 0}, {5, 5}}, {.fill = kBlue});
  // The clips intersect: a square with corners of radius 20, and the lower half of the window.
  // What is left spans 10 to 90 across and 10 to 50 upward, with round corners only at the bottom.
  list_.SetState({.opacity = 0.5f, .clip = Clip{}.Within({{10, 10}, {90, 90}}, 20).Within({{0, 0}, {100, 50}})});
  list_.AddBox({{0, 0}, {100, 100}}, {.fill = kBlack});
  // Two boxes with different opacity and clip still share one call, so a change of state alone
  // must not split the batch.
  EXPECT_EQ(list_.DrawCalls(), 1);
  Capture();
  // Black at half opacity over white gives 127.5, and the tolerance admits either rounding. Row 49
  // is the last inside the lower clip.
  EXPECT_NEAR(At(10, 49).r, 127, 1);
  EXPECT_TRUE(Is(10, 50, kWhite));
  EXPECT_TRUE(Is(10, 10, kWhite));
  EXPECT_TRUE(Is(2, 2, kBlue));
}

TEST_F(DrawingTest, PicturesStandUprightAndShowTheirWindowAndSector) {
  Bitmap bitmap({40, 40}, Pixel::From(kRed));
  // Fills the first 20 rows in memory. They are the top ones, so the picture shows blue over red.
  std::fill_n(bitmap.Data(), 40 * 20, Pixel::From(kBlue));
  const Picture blueOverRed(bitmap);
  list_.AddPicture({{0, 0}, {40, 40}}, blueOverRed);
  // The window measures upward too: 0.5 to 1 is the upper, blue half, so even the lowest rows
  // drawn are blue.
  list_.AddPicture({{50, 0}, {90, 20}}, blueOverRed, {.window = {{0, 0.5f}, {1, 1}}});
  // A sweep of 90 leaves the upper right quarter, so angles run clockwise from the top. The
  // negative sweep of the arc below gives the upper left quarter.
  list_.AddPicture({{0, 50}, {40, 90}}, blueOverRed, {.sector = {.sweep = 90}});
  list_.AddArc({70, 70}, 15, {.start = 0, .sweep = -90}, {.width = 6, .color = kRed});
  EXPECT_EQ(list_.DrawCalls(), 1);
  Capture();
  EXPECT_TRUE(Is(0, 39, kBlue) && Is(39, 0, kRed));
  EXPECT_TRUE(Is(60, 1, kBlue));
  EXPECT_TRUE(Is(30, 80, kBlue) && Is(10, 80, kWhite) && Is(30, 60, kWhite));
  EXPECT_TRUE(Is(59, 80, kRed) && Is(80, 80, kWhite) && Is(70, 70, kWhite));
}

TEST_F(DrawingTest, AWholeRingIsAsWideAllRoundAndHollow) {
  // An empty sector means the whole ring. Width 6 about radius 15 covers the distances 12 to 18
  // from the centre.
  list_.AddArc({50, 50}, 15, {}, {.width = 6, .color = kBlue});
  Capture();
  for (const auto [x, y] : {std::pair{50, 65}, {50, 35}, {35, 50}, {65, 50}, {61, 61}, {39, 39}})
    EXPECT_TRUE(Is(x, y, kBlue)) << x << ", " << y;
  // These points lie just inside the hole or just outside the ring; (50, 60) is about 10.5 from
  // the centre and (50, 69) about 19.5.
  for (const auto [x, y] : {std::pair{50, 50}, {50, 69}, {50, 30}, {30, 50}, {69, 50}, {50, 60}, {65, 65}})
    EXPECT_TRUE(Is(x, y, kWhite)) << x << ", " << y;
}

TEST_F(DrawingTest, ASmoothMeshFadesOutAcrossItsOutlineAndNowhereInside) {
  // A square of two triangles, turned so that every edge is slanted.
  const auto square = [](Vec2 corner, MeshEdges edges) {
    Mesh mesh{.edges = edges};
    for (const Vec2 offset : {Vec2{0, 0}, Vec2{40, 10}, Vec2{30, 50}, Vec2{-10, 40}}) {
      mesh.vertices.push_back({corner + offset, kRed});
    }
    // Both triangles use corners 0 and 2, so their shared diagonal is inside the shape and must
    // not be smoothed.
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
  };
  list_.AddMesh(square({15.3f, 5}, MeshEdges::Smooth));
  list_.AddMesh(square({60.3f, 40}, MeshEdges::Hard));
  Capture();
  // Blending red with white leaves the red channel at 255 and moves only the others, so green
  // tells the cover. The margins of 20 leave out pixels that are almost fully one colour.
  const auto isBetween = [](Pixel pixel) { return pixel.g > 20 && pixel.g < 235 && pixel.r == 255; };
  const auto betweenInRow = [&](int y, int from, int to) {
    int count = 0;
    for (int x = from; x < to; ++x) count += isBetween(At(x, y)) ? 1 : 0;
    return count;
  };
  // Each slanted edge crosses a row in a pixel or two of partial cover; the hard square has none.
  for (int y = 12; y < 44; y += 4) {
    EXPECT_GE(betweenInRow(y, 0, 30), 1) << y;
    EXPECT_GE(betweenInRow(y, 30, 60), 1) << y;
    EXPECT_LE(betweenInRow(y, 0, 60), 4) << y;
    // The hard square stands 35 higher and 45 further right, so this is the same row of the same
    // shape.
    EXPECT_EQ(betweenInRow(y + 35, 55, 100), 0) << y;
  }
  // Inside, along the diagonal where the triangles meet, there is no seam.
  for (float step = 0.1f; step < 0.9f; step += 0.1f) {
    // Walks from corner 0 to corner 2 of the smooth square, leaving out the ends, where the
    // outline itself is soft.
    const Vec2 point = glm::mix(Vec2{15.3f, 5}, Vec2{45.3f, 55}, step);
    EXPECT_TRUE(Is(static_cast<int>(point.x), static_cast<int>(point.y), kRed)) << step;
  }
}

TEST_F(DrawingTest, PiecesThatOverlapWithoutSharingCornersShowNoJoinsWhenSmoothedOutside) {
  // A bar, and a cap on its right end whose corners are its own.
  Mesh bar{.vertices = {{{20.3f, 40.3f}, kRed},
                        {{80.3f, 40.3f}, kRed},
                        {{80.3f, 60.3f}, kRed},
                        {{20.3f, 60.3f}, kRed},
                        {{80.3f, 40.3f}, kRed},
                        {{90.3f, 50.3f}, kRed},
                        {{80.3f, 60.3f}, kRed}},
           .indices = {0, 1, 2, 0, 2, 3, 4, 5, 6},
           .edges = MeshEdges::SmoothOutside};
  // The cap has its own vertices at the bar's right end, so by its indices that edge looks like an
  // outline on both sides.
  list_.AddMesh(bar);
  Capture();
  // The join at 80.3 runs through this column; smoothing it from either side would let white
  // through.
  for (int y = 41; y < 60; ++y) EXPECT_TRUE(Is(80, y, kRed)) << y;
  // The bar ends at 60.3, so row 60 is partly covered, while row 59 below stays fully red.
  EXPECT_GT(At(50, 60).g, 20);
  EXPECT_LT(At(50, 60).g, 235);
  EXPECT_TRUE(Is(50, 59, kRed));
}

TEST_F(DrawingTest, AWindowReadBackShowsWhatACaptureShows) {
  list_.AddBox({{10, 10}, {90, 60}}, {.fill = kRed, .corners = Corners::All(12)});
  list_.AddPicture({{20, 70}, {80, 95}}, Picture(Bitmap({6, 6}, Pixel::From(kBlue))));
  const GlWindow window(WindowKind::Offscreen, "", kWindow);
  Renderer renderer(list_);
  // Equal PNG data means equal size and pixels, without a comparison of its own.
  EXPECT_EQ(renderer.CaptureWindow().EncodePng(), renderer.Capture().EncodePng());
}

TEST_F(DrawingTest, AScaleOrSizeAnimationUsesFewRastersAndEndsCrisp) {
  const Picture icon = Picture::Load("art/logo.svg");
  const auto draw = [&](float scale, float side) {
    list_.Begin(kWindow);
    list_.SetState(Scaled(scale));
    list_.AddPicture({{0, 0}, {side, side}}, icon);
    AddText("8", {10, 10}, {.size = 30});
  };
  // Eased out, so that the last frames change the size by less than a pixel.
  const auto eased = [](int frame) { return 1 - std::pow(1 - static_cast<float>(frame) / 60, 2.0f); };
  // The first animation grows the scale from 1 to 2 at side 40, the second the side from 40 to 80
  // at scale 1. Both end at 80 pixels.
  const std::function<void(int)> animations[] = {[&](int frame) { draw(1 + eased(frame), 40); },
                                                 [&](int frame) { draw(1, 40 + 40 * eased(frame)); }};
  for (const auto& animate : animations) {
    // Starts with empty caches, so that the limits below hold for each animation alone.
    list_ = {};
    for (int frame = 0; frame < 60; ++frame) animate(frame);
    EXPECT_LE(list_.Pictures().Entries().size(), 4);
    EXPECT_LE(list_.Glyphs().Revision(), 4);
    // While the size still changes, stretched rasters stand in for exact ones, which the list
    // reports as provisional.
    EXPECT_TRUE(list_.IsProvisional());

    animate(60);
    // The same size a second time: the list may settle only once the drawing holds still, and then
    // has its raster at exactly 80 by 80.
    animate(60);
    EXPECT_FALSE(list_.IsProvisional());
    EXPECT_EQ(list_.Pictures().Entries().back().raster.Size(), PixelSize(80, 80));
  }
}

TEST_F(DrawingTest, ANewGlyphReachesTheDriverAloneAndShowsAsIfDrawnAfresh) {
  const auto draw = [&](std::string_view text) {
    list_.Begin(kWindow, kWhite);
    AddText(text, {5, 40}, {.size = 24});
  };
  // Stops at 'y', so of the "yz" drawn below only the z is new to the sheet.
  for (char letter = 'a'; letter < 'z'; ++letter) {
    draw(std::string(1, letter));
    Capture();
  }
  const auto& textures = offscreen_->GetRenderer().GetTextures();
  const std::int64_t before = textures.GlyphBytesUploaded();
  draw("yz");
  Capture();
  // The sheet is a kilobyte wide: a whole row of it would be more than one glyph's box.
  EXPECT_LT(textures.GlyphBytesUploaded() - before, 1024);
  const Bitmap drawn = shot_;

  // Drops the renderer and then the list with its glyph sheet, so the next capture uploads
  // everything afresh. Equal pixels then show that the single added glyph arrived whole and in its
  // place.
  offscreen_.reset();
  list_ = {};
  draw("yz");
  Capture();
  EXPECT_TRUE(std::equal(drawn.Data(), drawn.Data() + kWindow.x * kWindow.y, shot_.Data()));
}

TEST_F(DrawingTest, AListReachesTheDriverOnceAfterEachChange) {
  list_.AddBox({{20, 20}, {80, 80}}, {.fill = kRed});
  Capture();
  const Renderer& renderer = offscreen_->GetRenderer();
  const std::int64_t once = renderer.ListBytesUploaded();
  EXPECT_GT(once, 0);
  Capture();
  // The list has not changed since the last capture, so nothing may be sent again.
  EXPECT_EQ(renderer.ListBytesUploaded(), once);
  EXPECT_TRUE(Is(50, 50, kRed));

  list_.Begin(kWindow, kWhite);
  list_.AddBox({{20, 20}, {80, 80}}, {.fill = kBlue});
  Capture();
  // The new box differs only in colour and takes as many bytes, so the total is exactly doubled.
  EXPECT_EQ(renderer.ListBytesUploaded(), 2 * once);
  EXPECT_TRUE(Is(50, 50, kBlue));
}

TEST_F(DrawingTest, FullAtlasesRecover) {
  for (int frame = 0; frame < 300; ++frame) {
    list_.Begin(kWindow, kWhite);
    // A quarter of a unit more in each frame asks for a new raster of a large glyph, and each
    // frame brings a new picture as well, so both atlases fill up many times.
    AddText("H", {0, 0}, {.face = Typeface::ExtraBold, .size = 300 + static_cast<float>(frame) / 4});
    list_.AddPicture({{90, 0}, {390, 300}}, Picture(Bitmap({300, 300}, Pixel::From(kRed))));
    // Four vertices each for the letter and the picture: neither may be dropped, not even in the
    // frame in which an atlas is full.
    ASSERT_EQ(list_.Vertices().size(), 8);
    // Captures only in frames 99, 199 and 299, which keeps the test short.
    if (frame % 100 != 99) continue;
    Capture();
    EXPECT_TRUE(Is(45, 50, kBlack) && Is(95, 50, kRed));
  }
  // Of the 300 pictures drawn, few entries may remain, so old ones must have been let go.
  EXPECT_LE(list_.Pictures().Entries().size(), 9);
}

TEST_F(DrawingTest, SenselessNumbersDrawNothingAndLeaveNoWorkBehind) {
  for (const float scale : {0.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    for (int frame = 0; frame < 2; ++frame) {
      list_.Begin(kWindow);
      list_.SetState(Scaled(scale));
      list_.AddBox({{0, 0}, {9, 9}}, {.corners = Corners::All(2)});
      list_.AddArc({5, 5}, 4, {.sweep = 90}, {});
      list_.AddPicture({{0, 0}, {9, 9}}, Picture::Load("art/logo.svg"));
      // Indices 1 and 2 point past the only vertex, so this mesh makes no sense at any scale.
      list_.AddMesh({.vertices = {{}}, .indices = {0, 1, 2}});
      AddText("A", {0, 0}, {});
    }
    EXPECT_EQ(list_.DrawCalls(), 0);
    // A shape that cannot be drawn must not leave the list waiting for a better raster, or it
    // would stay provisional for good.
    EXPECT_FALSE(list_.IsProvisional());
  }
}

}  // namespace
}  // namespace zen
