/*
 * Drives a small app of one board through text commands and checks the JSON answers, along with
 * the pixels, frame counts and preferences that result. Ask() sends a line to the running app and
 * parses the answer, while other steps use Play() directly for frames, statistics and captures.
 * Taps reach the tests through onTap_, which by default collects cell indices in tapped_.
 * Statistics, events and calls are emptied as they are read, so a test clears them before it
 * measures, or checks that a second reading is empty.
 */
#include "driver/commands.h"
#include "engine/canvas/box.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/grid_layout.h"
#include "engine/canvas/label.h"
#include "engine/core/frame_loop.h"
#include "engine/scene/stage.h"
#include "engine/system/preferences.h"
#include "platform/analytics/event.h"
#include "support/app/journey_test.h"
#include "ui/navigation/navigation_screen.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes how the app ended.
class Witness : public Component {
  // Two separate keys, so that the tests can tell a quit, which leaves both, from a kill, which
  // leaves neither.
  void OnAppQuit() override { Slot<Preferences>().SetInt("quit", 1); }
  void OnDestroy() override { Slot<Preferences>().SetInt("destroyed", 1); }
};

// The view names a screen by its type, so two empty types are enough to check the order.
class LowerScreen : public UIScreen<int> {};
class UpperScreen : public UIScreen<int> {};

/// A board of 81 labelled cells, each 40 pixels square, in the upper half of the window.
class DriverTest : public JourneyTest {
 protected:
  void Prepare() override {
    Slot<Stage>().RegisterScene("Board", [this](Node& scene) { Build(scene.AddChild("canvas")); });
    Slot<Stage>().LoadScene("Board");
  }

  void Build(Node& page) {
    page.Add<Canvas>();
    page.Add<Witness>();
    page.Add<Box>(kWhite);
    Node& board = page.AddChild("board");
    // In the window of 360 by 720 pixels the 1080 units span the width, so a column is 1080 / 9 =
    // 120 units or 40 pixels, and the board ends at y = 360 with plain white below.
    board.Pin(Anchor::kTop, {1080, 1080});
    board.Add<GridLayout>(GridStyle{.columns = 9});
    for (int index = 0; index < 81; ++index) {
      Node& cell = board.AddChild(fmt::format("cell/{}", index));
      cell.Add<Box>(Color{1, 0, 0}, 12);
      // The handler looks onTap_ up when the tap comes, so a test may replace it until then.
      cell.Add<Button>([this, index] { onTap_(index); });
      cell.AddChild("number").Add<Label>(std::to_string(index));
    }
  }

  Json Ask(std::string_view line) { return ParseJson(Answer(Play(), line)); }

  std::vector<int> tapped_;
  std::function<void(int)> onTap_ = [this](int index) { tapped_.push_back(index); };
};

TEST_F(DriverTest, EightyOneLabelledCellsTakeAtMostTenDrawCalls) {
  const FrameStats stats = Play().TakeStats();
  EXPECT_GE(Play().Look().nodes.size(), 2 * 81);
  // So few calls for 162 nodes mean that boxes and labels are drawn in batches. The lower bound
  // catches statistics that counted nothing.
  EXPECT_THAT(stats.drawCalls, testing::AllOf(testing::Ge(1), testing::Le(10)));
}

TEST_F(DriverTest, AnUnchangedScreenDrawsNoFrames) {
  // Drops what start-up drew, so that idle covers just the two seconds: 120 frames at 60 a second.
  Play().TakeStats();
  Play().Wait(2s);
  const FrameStats idle = Play().TakeStats();
  EXPECT_EQ(idle.frames, 120);
  EXPECT_EQ(idle.framesChanged, 0);

  Slot<Stage>().Find<Label>()->SetText("Changed");
  Play().Wait(2s);
  EXPECT_EQ(Play().TakeStats().framesChanged, 1);
}

TEST_F(DriverTest, TapsFindPointsNamesAndTexts) {
  // At 40 pixels a cell, (60, 20) is column 1 of row 0, cell 1, and (20, 60) is column 0 of row 1,
  // cell 9. The 3 pairs that press with its release. The drag runs from cell 0 to column 7 of row
  // 7, cell 70, and must count as a tap on neither.
  for (const char* line : {"tap 60 20", "tap cell/40", R"(tap "80")", "down 20 60 3", "up 3", "drag 20 20 300 300"}) {
    EXPECT_EQ(Answer(Play(), line), R"({"ok":true,"exceptions":[]})") << line;
  }
  EXPECT_THAT(tapped_, ElementsAre(1, 40, 80, 9));
}

TEST_F(DriverTest, TheViewTellsWhereNodesAreAndWhetherTheyTakeTaps) {
  const Json view = Ask("view");
  EXPECT_EQ(view["scene"], "Board");
  // Nodes come in pairs of cell and label, so index 21 = 2 * 10 + 1 is the label of cell 10, at
  // column 1 of row 1.
  EXPECT_EQ(view["nodes"][21], ParseJson(R"({"name":"number","text":"10","rect":[40,40,40,40],"tappable":true})"));

  // The cover comes after the board and lies over it, so the label stops taking taps. Its
  // rectangle merely doubles with the window.
  Slot<Stage>().Root().Find("canvas")->AddChild("cover").Add<Blocker>();
  Ask("resize 720 1440");
  EXPECT_EQ(Ask("view")["nodes"][21],
            ParseJson(R"({"name":"number","text":"10","rect":[80,80,80,80],"tappable":false})"));
}

TEST_F(DriverTest, TheViewListsTheScreensBottomFirst) {
  Play();
  Node& node = Slot<Stage>().Root().Find("canvas")->AddChild("navigation");
  node.Add<UIScreenFactory>(std::vector{ScreenTemplate::Of<LowerScreen>(), ScreenTemplate::Of<UpperScreen>()});
  auto& navigation = node.Add<NavigationScreen>();
  navigation.Push<LowerScreen>();
  navigation.Push<UpperScreen>();
  EXPECT_THAT(Play().Look().screens, ElementsAre("LowerScreen", "UpperScreen"));
}

TEST_F(DriverTest, AShotShowsTheScreen) {
  // The space in the name checks that the command takes the rest of the line as the path, without
  // quotes.
  const FilePath file = options_.dataFolder / "a shot.png";
  ASSERT_EQ(Ask("shot " + file.string())["ok"], true);
  const Bitmap shot = Bitmap::Decode(Files().Read(file));
  EXPECT_EQ(shot.Size(), PixelSize(360, 720));
  EXPECT_EQ(shot.At(20, 3), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(shot.At(20, 700), Pixel::From(kWhite));
}

TEST_F(DriverTest, TheSKeyTakesAScreenshotIntoTheDataFolder) {
  ASSERT_EQ(Ask("key s")["ok"], true);
  const auto taken = Files().List(options_.dataFolder / "screenshots");
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(Bitmap::Decode(Files().Read(taken[0])).At(20, 3), (Pixel{255, 0, 0, 255}));
}

TEST_F(DriverTest, ACaptureIsUpToDateHoweverSeldomFramesArePainted) {
  // With painting this rare the single frame below need not be painted, so Capture() must not hand
  // out an older picture. The first box found is the page's background, which shows at y = 700.
  Play().PaintEvery(1000);
  Slot<Stage>().Find<Box>()->SetColor(kBlack);
  Play().RunFrames(1);
  EXPECT_EQ(Play().Capture().At(20, 700), Pixel::From(kBlack));
}

TEST_F(DriverTest, MalformedCommandsGetAnErrorAndDoNothing) {
  // Clears the count, so that the check after the loop covers these lines alone: a bad command is
  // refused before it runs a frame, even one whose number parses but is out of range, such as
  // 1e99.
  Play().TakeStats();
  for (const char* line : {"",
                           "dance",
                           "wait",
                           "wait -1",
                           "wait nan",
                           "wait 1e99",
                           "wait 1 2",
                           "tap",
                           "tap 1 x",
                           "tap nothing",
                           "tap \"",
                           "tap \"\"",
                           "tap \xff",
                           "drag 1 2 3",
                           "down 1 2 -1",
                           "up x",
                           "key",
                           "key f13",
                           "type",
                           "pause 1e30",
                           "resize 0 0",
                           "resize 99999 99999",
                           "shot",
                           "pref",
                           "shot /no/such/folder.png",
                           "pref key {",
                           "pref key 99999999999",
                           "view all"}) {
    const Json answer = Ask(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_TRUE(answer.contains("error")) << line;
  }
  EXPECT_EQ(Play().TakeStats().frames, 0);
}

TEST_F(DriverTest, ExceptionsEventsAndCallsAreReportedOnce) {
  // Leaves a call and an event, then throws. The byte \xff is not valid UTF-8, yet the answer must
  // still be JSON that carries the rest of the message.
  onTap_ = [](int) {
    Slot<Outside>().OpenUrl("https://example.com");
    Slot<EventFeed>().Logged.Raise({.Name = "Tapped", .Subgame = "board", .Payload = {{"cell", 3}}});
    throw std::runtime_error("Oh \xff dear");
  };
  EXPECT_THAT(Ask("tap cell/0")["exceptions"].dump(), HasSubstr("dear"));
  // No exceptions here, because the answer to the tap has already handed them over.
  EXPECT_EQ(Answer(Play(), "calls"),
            R"({"ok":true,"calls":[{"kind":"url","value":"https://example.com"}],"exceptions":[]})");
  EXPECT_EQ(Ask("events")["events"].back().dump(),
            R"({"name":"Tapped","screen_name":null,"game_type":null,"subgame":"board","argument_type":null,)"
            R"("argument_value":null,"payload":{"cell":3}})");
  EXPECT_TRUE(Ask("calls")["calls"].empty() && Ask("events")["events"].empty());
}

TEST_F(DriverTest, PreferencesKeepTheirType) {
  EXPECT_TRUE(Ask("pref key")["value"].is_null());
  for (const std::string value : {"3", "0.1", R"("two words")"}) {
    Ask("pref key " + value);
    EXPECT_EQ(Ask("pref key")["value"].dump(), value);
  }
}

TEST_F(DriverTest, APauseLetsTimePassWithoutFrames) {
  const auto start = Play().Utc();
  Play().TakeStats();
  Ask("pause 3600");
  // The hour passes without frames and one ordinary frame follows, hence the extra kVirtualFrame
  // and a count of 1 instead of 216000.
  EXPECT_EQ(Play().Utc() - start, 1h + Clock::kVirtualFrame);
  EXPECT_EQ(Ask("stats")["frames"], 1);
}

TEST_F(DriverTest, AnAppThatQuitsByItselfSaysSoAndSaves) {
  onTap_ = [](int) { Slot<FrameLoop>().RequestQuit(); };
  EXPECT_EQ(Ask("tap cell/0")["quit"], true);
  // The app has ended by now, so a further command has to get an error as its answer.
  EXPECT_EQ(Ask("view")["ok"], false);
  Restart();
  EXPECT_TRUE(Slot<Preferences>().HasKey("quit") && Slot<Preferences>().HasKey("destroyed"));
}

TEST_F(DriverTest, AKillKeepsOnlyWhatWasOnTheDisk) {
  Ask("pref early 1");
  // Time enough for the early key to reach the disk. The late one is set right before the kill and
  // is lost.
  Play().Wait(2s);
  Ask("pref late 1");
  RestartAsIfKilled();
  EXPECT_TRUE(Slot<Preferences>().HasKey("early"));
  for (const char* key : {"late", "quit", "destroyed"}) EXPECT_FALSE(Slot<Preferences>().HasKey(key)) << key;
}

}  // namespace
}  // namespace zen
