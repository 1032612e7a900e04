/*
 * Checks how a vertical list, the horizontal pages inside it and the buttons inside those divide
 * drags, flicks, taps and wheel turns among them. Gestures are played in window coordinates with y
 * upward, and time is then run on so that coasting and springing back can finish. The offset is 0
 * at the top of the list and grows as the content moves up. Clicks and page changes are recorded
 * by the fixture.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/linear_layout.h"
#include "engine/canvas/page_view.h"
#include "engine/canvas/scroll_view.h"
#include "support/engine/canvas_test.h"

namespace zen {
namespace {

using namespace gestures;
using testing::ElementsAre;

/// A list that fills the window: three pages side by side, 1000 high, over a button that is 4000 high.
class ScrollingTest : public CanvasTest {
 protected:
  ScrollingTest() {
    list_.Content().Add<ColumnLayout>();
    pages_.GetNode().SetHeight(1000);
    for (int page = 0; page < 3; ++page) pages_.GetNode().AddChild("page").Add<Button>([this] { ++clicks_; });
    pages_.PageChanged.Connect(*this, [this](int page) { turns_.push_back(page); });
    tail_.SetHeight(4000);
    tail_.Add<Button>([this] { ++clicks_; });
    RunFrames();
  }

  // Members are initialized in this order: the list must exist before its content is used, and the
  // pages are added before the tail so that the column puts them on top.
  ScrollView& list_ = root_.AddChild("list").Add<ScrollView>();
  PageView& pages_ = list_.Content().AddChild("pages").Add<PageView>();
  Node& tail_ = list_.Content().AddChild("tail");
  int clicks_ = 0;
  std::vector<int> turns_;
};

TEST_F(ScrollingTest, EachListTakesTheDragsAlongItsAxisFromTheButtonsInside) {
  // Mostly upward, so the list takes it and moves by 300. The next drag is mostly sideways and
  // goes to the pages, which lie at 1920 + 300 - 1000 = 1220. Both start on a button, which must
  // not click.
  Drag({500, 1200}, {520, 1500});
  RunFor(1s);
  EXPECT_NEAR(list_.Offset(), 300, 0.1);
  Drag({900, 1500}, {200, 1520});
  RunFor(1s);
  EXPECT_NEAR(list_.Offset(), 300, 0.1);
  EXPECT_TRUE(LiesAt(*pages_.GetNode().Children()[1], {0, 1220}, {1080, 1000}));
  EXPECT_EQ(clicks_, 0);
  Tap(Vec2{500, 1500});
  EXPECT_EQ(clicks_, 1);
}

TEST_F(ScrollingTest, AFlickCoastsAndATouchCatchesItWithoutClicking) {
  Flick({500, 100}, {500, 700});
  RunFor(200ms);
  Tap(Vec2{500, 500});
  const float caught = list_.Offset();
  // The finger moved just 600, so the rest was coasting. The touch that stops it is spent on that
  // and doesn't click the button below.
  EXPECT_GT(caught, 1000);
  RunFor(1s);
  EXPECT_EQ(list_.Offset(), caught);
  EXPECT_EQ(clicks_, 0);
}

TEST_F(ScrollingTest, TheEndsGiveAndTheListComesToRest) {
  Press({500, 800});
  MoveTo({500, 200});
  // The finger pulls 600 past the top, but the content follows by less than 400, and it returns to
  // 0 after the release.
  EXPECT_THAT(list_.Offset(), testing::AllOf(testing::Lt(-100), testing::Gt(-400)));
  Release();
  RunFor(1s);
  EXPECT_EQ(list_.Offset(), 0);

  Flick({500, 100}, {500, 1900}, 4);
  RunFor(2s);
  EXPECT_FLOAT_EQ(list_.Offset(), 5000 - 1920);
  EXPECT_FALSE(NextFrameChanges());

  // The content is now 1100 high, less than the window. The list returns to the top, and the
  // content is stretched to the full 1920.
  tail_.SetHeight(100);
  RunFor(1s);
  EXPECT_EQ(list_.Offset(), 0);
  EXPECT_TRUE(LiesAt(list_.Content(), {0, 0}, {1080, 1920}));
}

TEST_F(ScrollingTest, TheWheelScrollsTheListAndTurnsPagesOnlyWhenThatCannot) {
  float announced = 0;
  list_.Scrolled.Connect(*this, [&](float offset) { announced = offset; });
  // The pointer is over the pages, yet the list takes the wheel for as long as it can scroll, by
  // 200 a notch.
  RollWheel({500, 1800}, {0, -2});
  RunFor(1s);
  EXPECT_EQ(announced, 400);
  EXPECT_EQ(pages_.CurrentPage(), 0);

  // The 1000 that remain fit the window, so the wheel falls to the pages. Two notches in quick
  // succession turn one page.
  tail_.SetActive(false);
  RollWheel({500, 1800}, {0, -1});
  RollWheel({500, 1800}, {0, -1});
  EXPECT_THAT(turns_, ElementsAre(1));
}

TEST_F(ScrollingTest, PagesTurnByAFlickButNotByAShortSlowDragAndStayWithinTheirCount) {
  // Drag and flick cover the same 200 units, so the speed alone decides.
  Drag({800, 1500}, {600, 1500});
  RunFor(1s);
  Flick({800, 1500}, {600, 1500});
  RunFor(1s);
  // Page 99 is brought down to the last one, 2. Flicking on from there announces nothing, and when
  // that page is destroyed the view falls back to 1.
  pages_.GoToPage(99, Pace::Instant);
  Flick({800, 1500}, {100, 1500});
  RunFor(1s);
  EXPECT_EQ(pages_.Position(), 2);
  pages_.GetNode().Children().back()->Destroy();
  RunFor(1s);
  EXPECT_THAT(turns_, ElementsAre(1, 2, 1));
  EXPECT_FALSE(NextFrameChanges());
}

TEST_F(ScrollingTest, TheContentMayGoInTheMiddleOfADrag) {
  Press({500, 100});
  MoveTo({500, 300});
  // Destroys the content with the pages and the tail, so from here on the test touches nothing but
  // the list.
  list_.GetNode().DestroyChildren();
  RunFrames();
  MoveTo({500, 500});
  Release();
  EXPECT_EQ(list_.Velocity(), 0);
}

TEST_F(ScrollingTest, ADisabledListStillSizesItsContent) {
  list_.SetEnabled(false);
  tail_.SetHeight(6000);
  // The drag must do nothing: the content grows to 1000 + 6000, and its top stays at the window's
  // top.
  Drag({500, 100}, {500, 700});
  EXPECT_TRUE(LiesAt(list_.Content(), {0, 1920 - 7000}, {1080, 7000}));
}

}  // namespace
}  // namespace zen
