/*
 * Checks a list that keeps one placeholder per data row but gives pooled views only to the rows in
 * sight. Tests scroll the content by hand, run frames so that the list hears of it, and read which
 * placeholders hold a view. With rows 100 high in a viewport of 300, the expected rows follow from
 * the offset. Counters in the entry show how often views are made, bound and released.
 */
#include "games/levelpack/kit/recyclable_list.h"

#include <string>
#include <vector>

#include "engine/canvas/grid_layout.h"
#include "list_scene.h"

namespace zen::levelpack {
namespace {

using testing::ElementsAre;

/// A level entry: counts what the list asks of it.
class LevelEntry : public RecyclableListItem<std::string> {
 public:
  // Initialized counts once per view made, setups once per binding to a row, removed once per
  // release from a row.
  int initialized = 0, setups = 0, removed = 0;
  std::string shown;

  void Initialize(const std::string&) override { ++initialized; }
  void Setup(const std::string& level) override {
    ++setups;
    shown = level;
  }
  void Removed() override { ++removed; }
};

// Each row is as wide as the scroll view and a third of its height, so three rows fit exactly at
// offset 0.
const ObjectTemplate kEntry{"level_entry",
                            [](Node& node) {
                              node.SetSize({400, 100});
                              node.Add<Button>();
                              node.Add<LevelEntry>();
                            },
                            {400, 100}};

std::vector<std::string> Levels(int count) {
  std::vector<std::string> levels;
  for (int i = 0; i < count; ++i) levels.push_back("1_" + std::to_string(i));
  return levels;
}

class RecyclableListTest : public ListSceneTest {
 protected:
  // Builds the list and lays it out. The callbacks are set before Setup so that views made from
  // the start are counted. A second call replaces the list and ends the returned reference.
  RecyclableListHandler<std::string>& List(int rows) {
    list = std::make_unique<RecyclableListHandler<std::string>>(Levels(rows), kEntry, *content, *scroll,
                                                                KitPolicy::BlockEscape());
    list->OnListItemCreated = [this](RecyclableListItem<std::string>&) { ++created; };
    list->OnListItemClicked = [this](const std::string& level) { tapped.push_back(level); };
    list->Setup();
    RunFrames();
    return *list;
  }

  std::vector<int> Shown() const { return ListSceneTest::Shown<LevelEntry>(); }

  // Sums one counter over all views of the pool, free ones included, as a released view keeps its
  // counts.
  int TotalOf(int LevelEntry::* counter) const {
    int total = 0;
    for (PoolObject* item : list->ListItemPool().PoolObjects()) total += item->GetNode().Get<LevelEntry>()->*counter;
    return total;
  }

  std::unique_ptr<RecyclableListHandler<std::string>> list;
  int created = 0;
  std::vector<std::string> tapped;
};

TEST_F(RecyclableListTest, OnlyTheRowsInSightHoldViews) {
  auto& levels = List(10);
  // Ten rows of 100 without spacing.
  EXPECT_EQ(content->Height(), 1000);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
  // Centres at -50, -150, ...: scrolled by 120, a viewport of 300 shows rows 1 to 4.
  ScrollTo(120);
  // The viewport covers 120 to 420. Row 1 ends at 200 and row 4 starts at 400, so both are partly
  // in sight.
  EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(levels.TopItemIndex(), 1);
  EXPECT_EQ(levels.BottomItemIndex(), 4);
  // Three views from the start and one more: the view of row 0 is used again, but four rows are
  // now in sight.
  EXPECT_EQ(created, 4);

  // Down and back up: views come from the pool, made only on a miss.
  ScrollTo(300);
  ScrollTo(0);
  EXPECT_THAT(Shown(), ElementsAre(0, 1, 2));
  EXPECT_EQ(created, static_cast<int>(levels.ListItemPool().PoolObjects().size()));
  EXPECT_EQ(TotalOf(&LevelEntry::initialized), created);
  EXPECT_GT(TotalOf(&LevelEntry::setups), created);
  // Each binding is matched by a release, except for the three views still in sight.
  EXPECT_EQ(TotalOf(&LevelEntry::removed), TotalOf(&LevelEntry::setups) - 3);
}

TEST_F(RecyclableListTest, AJumpPastTheWindowFindsItAgainAndFillsBothWays) {
  auto& levels = List(10);
  // The viewport now covers 650 to 950 and shares no row with the old window of 0 to 2, so the
  // list can't just extend it by a row or two.
  ScrollTo(650);
  EXPECT_THAT(Shown(), ElementsAre(6, 7, 8, 9));
  ScrollTo(250);
  EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 5));
  EXPECT_EQ(levels.TopItemIndex(), 2);
  EXPECT_EQ(levels.BottomItemIndex(), 5);
}

TEST_F(RecyclableListTest, NewDataSwitchesSurplusRowsOffAndShowsFromTheTop) {
  auto& levels = List(10);
  ScrollTo(400);
  levels.UpdateDataObjects(Levels(2));
  RunFrames();
  // Placeholders are kept when the data shrinks; rows 2 to 9 are only switched off.
  EXPECT_EQ(levels.PlaceholderCount(), 10u);
  EXPECT_FALSE(levels.Placeholder(2)->IsActiveSelf());
  EXPECT_EQ(content->Position().y, 0);
  EXPECT_THAT(Shown(), ElementsAre(0, 1));

  levels.UpdateDataObjects({});
  RunFrames();
  EXPECT_THAT(Shown(), ElementsAre());
  // Both indexes are 0 for an empty list, the same as for a list showing only row 0, so they do
  // not tell the two apart.
  EXPECT_EQ(levels.TopItemIndex(), 0);
  EXPECT_EQ(levels.BottomItemIndex(), 0);
  // Neither scrolling nor Refresh may bind a row that has no data.
  ScrollTo(50);
  levels.Refresh();
  EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(RecyclableListTest, InAGridEachViewKeepsToItsCellAndToTheTemplatesSize) {
  content->Get<LinearLayout>()->Remove();
  // Lets the removal of the old layout take effect before another one is added to the same node.
  RunFrames();
  // Four columns of (400 - 3 * 12) / 4 = 91.
  content->Add<GridLayout>(GridStyle{.columns = 4, .cellAspect = 1, .spacing = Vec2{12}});
  // One side is larger than the cell and one smaller: 110 is cut to 91, while 80 stays 80.
  for (const float side : {110.0f, 80.0f}) {
    const ObjectTemplate cell{"cell",
                              [](Node& node) {
                                node.Add<Button>();
                                node.Add<LevelEntry>();
                              },
                              Vec2{side}};
    RecyclableListHandler<std::string> levels(Levels(8), cell, *content, *scroll, KitPolicy::DotConnect());
    levels.Setup();
    RunFrames();
    const float taken = std::min(side, 91.0f);
    for (const int column : {0, 3}) {
      const Node& view = *levels.Placeholder(static_cast<std::size_t>(column))->Children().front();
      // In the content's units.
      const Rect area = content->WorldRect();
      // World units per content unit; dividing by it makes the checks independent of how the
      // canvas is scaled.
      const float scale = area.Width() / 400;
      const Rect rect = view.WorldRect();
      EXPECT_NEAR(rect.Width() / scale, taken, 0.01f) << side;
      EXPECT_NEAR(rect.Height() / scale, taken, 0.01f) << side;
      // Half a cell is 45.5, and each column adds 91 plus 12 of spacing, so column 3 is centred at
      // 354.5.
      EXPECT_NEAR((rect.Center().x - area.min.x) / scale, 45.5f + 103.0f * static_cast<float>(column), 0.01f) << side;
    }
    // Empties the list, because the next pass fills the same content with a list of its own.
    levels.UpdateDataObjects({});
    RunFrames();
  }
}

TEST_F(RecyclableListTest, AnEmptyListMakesNothing) {
  auto& levels = List(0);
  EXPECT_EQ(levels.PlaceholderCount(), 0u);
  levels.Refresh();
  ScrollTo(10);
  EXPECT_EQ(created, 0);
}

TEST_F(RecyclableListTest, RefreshBindsTheViewsInSightAgain) {
  auto& levels = List(10);
  auto* first = levels.Placeholder(0)->Children().front()->Get<LevelEntry>();
  const int setups = first->setups;
  levels.Refresh();
  // The row keeps the same view and is bound once more in place.
  EXPECT_EQ(first->setups, setups + 1);
  EXPECT_EQ(first->shown, "1_0");
}

TEST_F(RecyclableListTest, ATapGivesTheRowsData) {
  List(10);
  Node& view = *list->Placeholder(1)->Children().front();
  view.Get<Button>()->Clicked.Raise();
  EXPECT_THAT(tapped, ElementsAre("1_1"));
}

TEST_F(RecyclableListTest, ATapWithoutACallbackOnlyWarns) {
  RecyclableListHandler<std::string> silent(Levels(3), kEntry, *content, *scroll, KitPolicy::HexBlocks());
  silent.Setup();
  RunFrames();
  Node& other = *silent.Placeholder(0)->Children().front();
  // Without a click callback the entry holds no data to hand over, and the tap below ends in a
  // warning that names the node.
  EXPECT_FALSE(other.Get<LevelEntry>()->Data().has_value());
  other.Get<Button>()->Clicked.Raise();
  EXPECT_TRUE(Logged("[ClickableListItem] OnListItemClicked has not been set on object level_entry"));
}

TEST_F(RecyclableListTest, AnEntryWithoutAButtonSaysSo) {
  const ObjectTemplate bare{"bare",
                            [](Node& node) {
                              node.SetSize({400, 100});
                              node.Add<LevelEntry>();
                            },
                            {400, 100}};
  RecyclableListHandler<std::string> levels(Levels(1), bare, *content, *scroll, KitPolicy::DotConnect());
  levels.Setup();
  RunFrames();
  // The row is still built; only the missing button is logged.
  EXPECT_TRUE(Logged("[ClickableListItem] There is no Button component on this node."));
}

}  // namespace
}  // namespace zen::levelpack
