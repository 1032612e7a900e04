/*
 * Exercises the kit's helper functions and its logger inside a running test scene. Tests that need
 * nodes build them under Scene() and run frames where layout, input or the camera must take
 * effect, then compare with numbers worked out by hand. Log messages are matched by their text, so
 * their wording is pinned as well. The logger tests share one overlay label, which receives lines
 * once a Logger in the scene has its logText pointed at it.
 */
#include "games/levelpack/kit/utilities.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/canvas/input.h"
#include "engine/canvas/label.h"
#include "engine/system/plugins.h"
#include "engine/world/transform.h"
#include "games/levelpack/kit/kit_scene.h"
#include "games/levelpack/kit/logger.h"

namespace zen::levelpack {
namespace {

using testing::ElementsAre;
using Rows = std::vector<std::vector<std::string>>;
namespace U = Utilities;

using UtilitiesTest = KitSceneTest;

TEST_F(UtilitiesTest, NumbersAndTexts) {
  // The last three rows pin that a zero or negative first argument gives 1. The usual definition
  // would give 12 for 0 and 12, so code that divides by the result never meets a zero here.
  const struct {
    int a, b, gcd;
  } divisors[] = {{12, 18, 6}, {7, 7, 7}, {0, 5, 1}, {-4, 8, 1}, {0, 12, 1}};
  for (const auto& [a, b, gcd] : divisors) EXPECT_EQ(U::GCD(a, b), gcd) << a << ", " << b;

  // Fractions of a second are cut, not rounded, and minutes run on past 59: 75.9 gives 01:15, and
  // 3600 gives 60:00 with no hours part.
  EXPECT_EQ(U::FormatTimer(59.5f), "00:59");
  EXPECT_EQ(U::FormatTimer(61), "01:01");
  EXPECT_EQ(U::FormatTimer(75.9f), "01:15");
  EXPECT_EQ(U::FormatTimer(3600), "60:00");

  // The accented capital comes back unchanged, so callers cannot count on lower case beyond the
  // plain Latin letters.
  EXPECT_EQ(U::CharToLower(u'Q'), u'q');
  EXPECT_EQ(U::CharToLower(u'\u00C9'), u'\u00C9');
  // Applying the same key twice must restore the text, also for a zero or negative key, one wider
  // than a byte, and a text with an accented letter.
  for (const int key : {0, 7, 0x1234, -1, 0x7FFFFFFF}) {
    const std::u16string text = u"Level 3 \u00E9";
    EXPECT_EQ(U::EncryptDecrypt(U::EncryptDecrypt(text, key), key), text) << key;
  }
  // The round trip alone would also pass for a function that changes nothing, so one result has to
  // differ from its input.
  EXPECT_NE(U::EncryptDecrypt(u"abc", 7), u"abc");

  EXPECT_EQ(U::CalculateMD5Hash(u"The quick brown fox jumps over the lazy dog"), "9e107d9d372bb6826bd81d3542a419d6");
  // The accented letter is hashed as if it were a question mark, so two different texts can share
  // a hash.
  EXPECT_EQ(U::CalculateMD5Hash(u"\u00E9"), U::CalculateMD5Hash(u"?"));
  // Both curves are cubic: 0.5 cubed is 0.125, and easing out mirrors it as 1 - 0.125 = 0.875.
  EXPECT_NEAR(U::EaseIn(0.5f), 0.125f, 1e-6);
  EXPECT_NEAR(U::EaseOut(0.5f), 0.875f, 1e-6);
  // The angle is in degrees and turns counterclockwise, taking the x axis to the y axis. The
  // checks allow a small error because the cosine of 90 degrees is not exactly zero in floating
  // point.
  const Vec2 turned = Vector2Extension::Rotate({1, 0}, 90);
  EXPECT_NEAR(turned.x, 0, 1e-6);
  EXPECT_NEAR(turned.y, 1, 1e-6);
  EXPECT_DOUBLE_EQ(U::SystemTimeInMilliseconds(), 1773568800000.0);  // the virtual clock's 2026-03-15 10:00 UTC
}

TEST_F(UtilitiesTest, CsvKeepsEmptyPiecesAndCarriageReturns) {
  // Rows split at the line feed alone, so a Windows line ending leaves its carriage return on the
  // row's last piece.
  EXPECT_EQ(U::ParseCSVFile("a,b\r\nc,d", ','), (Rows{{"a", "b\r"}, {"c", "d"}}));
  // Two separators in a row give an empty piece, and a line feed at the end gives one more row
  // that holds a single empty piece.
  EXPECT_EQ(U::ParseCSVFile("a;;b\n", ';'), (Rows{{"a", "", "b"}, {""}}));
}

TEST_F(UtilitiesTest, ListsAreComparedByEmptyingThem) {
  // Matches are removed from both lists, starting at the back of the first. With 1, 2 against 2, 3
  // the 2 goes from both, then 1 finds no partner, leaving 1 and 3. Lists of unequal length are
  // left as they were.
  const struct {
    std::vector<int> one, two;
    bool same;
    std::vector<int> oneAfter, twoAfter;
  } cases[] = {
      {{1, 2, 2}, {2, 1, 2}, true, {}, {}},
      {{1, 2}, {1, 3}, false, {1, 2}, {1, 3}},
      {{1, 2}, {2, 3}, false, {1}, {3}},
      {{1}, {1, 1}, false, {1}, {1, 1}},
      {{}, {}, true, {}, {}},
  };
  // Each row is copied, because the comparison changes the lists it is given and the table is
  // const.
  for (auto [one, two, same, oneAfter, twoAfter] : cases) {
    EXPECT_EQ(U::CompareLists(one, two), same);
    EXPECT_EQ(one, oneAfter);
    EXPECT_EQ(two, twoAfter);
  }

  std::vector<int> numbers{1, 2, 3, 4};
  // The predicate names what is thrown out, not what is kept: the even numbers go.
  U::Filter<int>(numbers, [](const int& n) { return n % 2 == 0; });
  EXPECT_THAT(numbers, ElementsAre(1, 3));
  EXPECT_THAT((U::Map<int, std::string>(numbers, [](const int& n) { return std::to_string(n * 10); })),
              ElementsAre("10", "30"));
  int x = 1, y = 2;
  U::SwapValue(x, y);
  EXPECT_EQ(x * 10 + y, 21);
  U::PrintList(std::vector<int>{4, 5, 6});
  EXPECT_TRUE(Logged("4, 5, 6"));
}

TEST_F(UtilitiesTest, FilesAreFoundDepthFirstAndListedBreadthFirst) {
  const std::filesystem::path root = DataPath() / "levels";
  for (const char* file : {"b/deep/pack.json", "a/pack.txt", "a/other.json", "top.json", "b/level.json"}) {
    std::filesystem::create_directories((root / file).parent_path());
    std::ofstream(root / file) << "{}";
  }
  // The search goes to the bottom of one folder before the next and matches the name without its
  // extension, so a/pack.txt wins over b/deep/pack.json.
  EXPECT_EQ(U::FindFile("pack", root), root / "a/pack.txt");
  EXPECT_EQ(U::FindFile("top", root), root / "top.json");
  EXPECT_EQ(U::FindFile("Top", root), std::nullopt);
  // Files of a nearer level come first: the root's own, then those of a and b, and b/deep last.
  EXPECT_THAT(U::GetFilesRecursively(root, "*.json"),
              ElementsAre(root / "top.json", root / "a/other.json", root / "b/level.json", root / "b/deep/pack.json"));
  EXPECT_THAT(U::GetFilesRecursively(root, "?evel.*"), ElementsAre(root / "b/level.json"));
  // A folder that does not exist gives an empty list instead of an exception.
  EXPECT_TRUE(U::GetFilesRecursively(root / "missing", "*").empty());
}

TEST_F(UtilitiesTest, ColoursDifferAsTheEyeSeesThem) {
  EXPECT_EQ(ColorUtils::GetColorDiff(kWhite, kWhite), 0);
  // White has lightness 100 and black 0, with no colour part in either, so the distance between
  // them is 100.
  EXPECT_NEAR(ColorUtils::GetColorDiff(kWhite, kBlack), 100, 0.01);
  const ColorUtils::Lab red = ColorUtils::RGBToLAB({1, 0, 0, 1});
  EXPECT_NEAR(red.L, 53.24, 0.05);
  EXPECT_NEAR(red.a, 80.09, 0.05);
  EXPECT_NEAR(red.b, 67.20, 0.05);
}

TEST_F(UtilitiesTest, ThePointersFirstTouchIsRead) {
  EXPECT_TRUE(U::MouseNone());
  EXPECT_EQ(U::MousePosition(), Vec2(0, 0));
  Slot<Input>().PointerDown(0, {120, 340});
  RunFrames();
  EXPECT_TRUE(U::MouseDown());
  EXPECT_EQ(U::MousePosition(), Vec2(120, 340));
  EXPECT_FALSE(U::MouseNone());
  Slot<Input>().PointerUp(0);
  RunFrames();
  EXPECT_TRUE(U::MouseUp());
  EXPECT_FALSE(U::MouseDown());
}

TEST_F(UtilitiesTest, RectanglesCanvasesGridsAndPictures) {
  Node& canvasNode = Scene().AddChild("canvas");
  canvasNode.Add<Canvas>();
  Node& from = canvasNode.AddChild("coin");
  from.Pin(Anchor::kBottomLeft, {100, 100}, {200, 300});
  Node& to = canvasNode.AddChild("counter");
  to.Pin(Anchor::kBottomLeft, {50, 50}, {500, 500});
  RunFrames();
  // The result is a position in the target's own space. Mapping it back to the world must land on
  // the source, whatever the two anchors and offsets are.
  const Vec2 local = U::SwitchToUiRect(from, to);
  EXPECT_NEAR(to.ToWorld(local).x, from.WorldPosition().x, 1e-3);
  EXPECT_NEAR(to.ToWorld(local).y, from.WorldPosition().y, 1e-3);
  EXPECT_EQ(U::GetUiRoot(from), canvasNode.Get<Canvas>());
  EXPECT_EQ(U::GetUiRoot(Scene()), nullptr);
  EXPECT_EQ(U::GetUiRootCamera(from), nullptr);

  Node& gridNode = canvasNode.AddChild("grid");
  gridNode.Pin(Anchor::kCenter, {520, 800});
  auto& grid = gridNode.Add<GridLayout>(GridStyle{.columns = 4, .spacing = {10, 10}, .padding = Insets::All(5)});
  // The cell comes out square: the width is shared among the columns and the height of 800 plays
  // no part.
  U::SetGridCellSize(grid);
  EXPECT_EQ(grid.CellSize(), Vec2(120, 120));  // (520 - (3 * 10 + 10)) / 4
  auto& flexible = canvasNode.AddChild("flexible").Add<GridLayout>();
  // Without a fixed column count there is nothing to divide the width by, so the call reports
  // that.
  U::SetGridCellSize(flexible);
  EXPECT_TRUE(Logged("has no fixed column count"));

  auto& label = from.Add<Label>("7");
  label.SetColor({0.2f, 0.4f, 0.6f, 1});
  U::SetAlpha(label, 0.5f);
  EXPECT_EQ(label.GetColor(), Color(0.2f, 0.4f, 0.6f, 0.5f));

  EXPECT_EQ(U::CreateTexture(4, 2, kWhite).Size(), Vec2(4, 2));
  EXPECT_FALSE(U::CreateTexture(0, 2, kWhite));
  EXPECT_TRUE(Logged("[Utilities] Cannot make a 0 by 2 texture"));

  // No camera has been added yet, so the height is 0 and the log says why.
  EXPECT_EQ(U::WorldHeight(), 0);
  EXPECT_TRUE(Logged("[Utilities] There is no main camera"));
}

TEST_F(UtilitiesTest, TheWorldIsMeasuredWhereTheMainCameraSeesItsOrigin) {
  Slot<Stage>().SetWindowSize({1080, 1920});
  Node& eye = Scene().AddChild("camera");
  eye.Add<Transform>().SetPosition({0, 0, -10});
  eye.Add<Camera>(40.0f);
  RunFrames();
  // The camera stands 10 units from the origin with a vertical field of 40 degrees. Half of that
  // is 0.349066 radians, so the visible height is about 7.28, and the width follows from the
  // window's shape.
  EXPECT_NEAR(U::WorldHeight(), 2 * 10 * std::tan(0.349066f), 1e-4);
  EXPECT_NEAR(U::WorldWidth(), U::WorldHeight() * 1080 / 1920, 1e-4);
  EXPECT_EQ(U::XScale(), 1);
  EXPECT_EQ(U::YScale(), 1);
}

TEST_F(UtilitiesTest, TheAppsActivityIsCalledThroughThePlugIns) {
  // The argument list reaches the plug-in as it was passed, so 2 comes back as 40 + 2.
  Slot<Plugins>().Register("Activity", "versionCode",
                           [](const PluginCall& call) { return Json(40 + call.arguments.at(0).get<int>()); });
  EXPECT_EQ(U::CallExternalAndroid<int>("versionCode", {Json(2)}), 42);
  EXPECT_THROW(U::CallExternalAndroid("missing"), PluginError);
}

class LoggerTest : public KitSceneTest {
 protected:
  // The label is made while the fixture is constructed, so Scene() must already work then.
  Label& text = Scene().AddChild("overlay").Add<Label>();
};

TEST_F(LoggerTest, LinesGoToTheLogAndToTheOverlay) {
  Logger::Log("Ads", "loaded");
  EXPECT_TRUE(Logged("[Ads] loaded"));
  EXPECT_EQ(text.Text(), "");  // without a logger, only the log

  // The static calls find the logger as soon as it is added; no frame runs in between.
  auto& logger = Scene().AddChild("logger").Add<Logger>();
  logger.logText = &text;
  Logger::Log("Ads", "loaded");
  EXPECT_EQ(text.Text(), "\n[Ads] loaded");

  logger.enableTextColor = true;
  logger.warningColor = {1, 0.5f, 0, 1};
  Logger::LogWarning("Ads", "slow");
  // A channel of 0.5 becomes 80 in hexadecimal, since 127.5 rounds up to 128. The line break stays
  // outside the colour tag.
  EXPECT_TRUE(text.Text().ends_with("\n<color=#FF8000FF>[Ads] slow</color>"));
  logger.enableTextColor = false;
  Logger::LogError("Ads", "failed");
  EXPECT_TRUE(text.Text().ends_with("\n[Ads] failed"));

  logger.enableTextColor = true;
  logger.errorColor = {1, 0, 0, 1};
  Log::Exception(std::runtime_error("region lookup"));
  EXPECT_TRUE(text.Text().ends_with("\n<color=#FF0000FF>region lookup\n</color>"));
  // Each of the four entries starts with a line break, and the exception adds one after its
  // message: 4 + 1 = 5.
  EXPECT_EQ(std::ranges::count(text.Text(), '\n'), 5);
}

TEST_F(LoggerTest, ASecondLoggerIsNotedOnceAndHearsNothing) {
  auto& first = Scene().AddChild("first").Add<Logger>();
  first.logText = &text;
  auto& second = Scene().AddChild("second").Add<Logger>();
  Label& other = second.GetNode().Add<Label>();
  second.logText = &other;
  EXPECT_EQ(CountLogged("[Logger] There is more than one Logger in the scene."), 1);
  // The first logger stays the instance, so the static calls keep writing to its label and the
  // second one's stays empty.
  EXPECT_EQ(Logger::Instance(), &first);
  Logger::Log("Ads", "shown");
  EXPECT_EQ(other.Text(), "");
  EXPECT_EQ(text.Text(), "\n[Ads] shown");
}

}  // namespace
}  // namespace zen::levelpack
