#include "games/levelpack/kit/expandable_list.h"

#include <string>
#include <vector>

#include "list_scene.h"

namespace zen::levelpack {
namespace {

using testing::ElementsAre;

class PackRow : public ExpandableListItem<int> {
 public:
  int collapsed = 0, removed = 0;
  bool setUpExpanded = false;

  void Initialize(const int&) override {}
  void Setup(const int&, bool isExpanded) override { setUpExpanded = isExpanded; }
  void Collapsed() override { ++collapsed; }
  void Removed() override { ++removed; }
};

const ObjectTemplate kRow{"pack_row",
                          [](Node& node) {
                            node.SetSize({400, 100});
                            node.Add<PackRow>();
                          },
                          {400, 100}};

class ExpandableListTest : public ListSceneTest {
 protected:
  ExpandableListHandler<int>& List(int rows) {
    std::vector<int> packs(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) packs[static_cast<std::size_t>(i)] = i;
    list =
        std::make_unique<ExpandableListHandler<int>>(packs, kRow, *content, *scroll, 0.25f, KitPolicy::BlockEscape());
    list->OnItemCreated = [this](ExpandableListItem<int>&) { ++created; };
    list->Setup();
    RunFrames();
    return *list;
  }

  PackRow* RowView(int index) const {
    Node* placeholder = list->Placeholder(static_cast<std::size_t>(index));
    return placeholder && placeholder->Children().size() == 1 ? placeholder->Children().front()->Get<PackRow>()
                                                              : nullptr;
  }

  float Offset() const { return content->Position().y; }
  float RowHeight(int index) const { return list->Placeholder(static_cast<std::size_t>(index))->Height(); }

  std::unique_ptr<ExpandableListHandler<int>> list;
  int created = 0;
};

TEST_F(ExpandableListTest, AnOpenedRowIsScrolledToTheMiddleWithinTheListsEnds) {
  const struct {
    int row;
    float extra, offset;
  } cases[] = {
      {4, 100, 350},  // 200 high from 400 to 600, in the middle
      {9, 100, 800},  // the end of content that will be 1100 high
      {4, 400, 400},  // taller than the viewport: its top edge at the top
      {0, 100, 0},    // the first row does not scroll up
  };
  for (const auto& [row, extra, offset] : cases) {
    auto& packs = List(10);
    packs.ExpandListItem(row, extra);
    EXPECT_TRUE(packs.IsExpandingOrCollapsing());
    EXPECT_FALSE(scroll->IsEnabled());
    RunFor(0.3s);
    EXPECT_EQ(Offset(), offset) << row;
    EXPECT_EQ(RowHeight(row), 100 + extra) << row;
    EXPECT_FALSE(packs.IsExpandingOrCollapsing());
    EXPECT_TRUE(scroll->IsEnabled());
    EXPECT_EQ(packs.ExpandedItemIndex(), row);
    ASSERT_NE(RowView(row), nullptr);
    EXPECT_TRUE(RowView(row)->IsExpanded());
    // The rows in sight after the scroll hold views, and those that left it do not.
    for (int other = 0; other < 10; ++other) {
      const float top = other <= row ? other * 100.0f : other * 100.0f + extra;
      const bool seen = top < Offset() + 300 && top + RowHeight(other) > Offset();
      EXPECT_EQ(RowView(other) != nullptr, seen) << row << " " << other;
    }
    list.reset();
    content->DestroyChildren();
    RunFrames();
  }
}

TEST_F(ExpandableListTest, OpeningAnotherRowClosesTheOpenOneAndCountsItsLostHeight) {
  auto& packs = List(10);
  packs.ExpandListItem(2, 100);
  RunFor(0.3s);
  EXPECT_EQ(Offset(), 150);
  PackRow* second = RowView(2);
  packs.ExpandListItem(3, 100);
  // Dropped while the first runs.
  packs.ExpandListItem(7, 100);
  packs.CollapseListItem(3, false);
  RunFor(0.3s);
  EXPECT_EQ(packs.ExpandedItemIndex(), 3);
  EXPECT_EQ(RowHeight(2), 100);
  EXPECT_EQ(RowHeight(3), 200);
  EXPECT_EQ(RowHeight(7), 100);
  EXPECT_EQ(RowView(2), second);
  EXPECT_EQ(second->collapsed, 1);
  EXPECT_FALSE(second->IsExpanded());
  EXPECT_EQ(Offset(), 250);  // row 3, from 300 to 500, in the middle

  // Closing it, and a close of a row that is not open, which is ignored.
  packs.CollapseListItem(4, false);
  EXPECT_FALSE(packs.IsExpandingOrCollapsing());
  RowView(3)->Collapse();
  RunFor(0.3s);
  EXPECT_EQ(packs.ExpandedItemIndex(), -1);
  EXPECT_EQ(RowHeight(3), 100);
  EXPECT_TRUE(scroll->IsEnabled());
}

TEST_F(ExpandableListTest, AnOpenRowStaysOpenWhileItScrollsAwayAndBack) {
  auto& packs = List(10);
  RowView(1)->Expand(100);
  RunFor(0.3s);
  ScrollTo(800);
  EXPECT_EQ(RowView(1), nullptr);
  ScrollTo(0);
  ASSERT_NE(RowView(1), nullptr);
  EXPECT_TRUE(RowView(1)->setUpExpanded);
  EXPECT_EQ(RowHeight(1), 200);

  // A reset forgets it without an animation; the row takes its normal height when it is filled again.
  packs.Reset();
  RunFrames();
  EXPECT_EQ(packs.ExpandedItemIndex(), -1);
  EXPECT_EQ(RowHeight(1), 100);
  EXPECT_FALSE(RowView(1)->setUpExpanded);
  EXPECT_EQ(created, static_cast<int>(packs.ListItemPool().PoolObjects().size()));
}

TEST_F(ExpandableListTest, AnEmptyListHasNothingToOpen) {
  auto& packs = List(0);
  packs.ExpandListItem(0, 100);
  packs.Refresh();
  ScrollTo(20);
  EXPECT_FALSE(packs.IsExpandingOrCollapsing());
  EXPECT_EQ(created, 0);
}

}  // namespace
}  // namespace zen::levelpack
