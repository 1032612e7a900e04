/*
 * Checks a set of unrelated helpers for screens: comparing and cloning records through JSON, loops
 * and map merging, time limits on tasks, and scrolling a list to an item. Tests with tasks or
 * tweens move time on with RunFor and look before and after the limit. The scroll tests share a
 * fixture with a list four times as tall as its view.
 */
#include "datakit/ui_helpers.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/input.h"
#include "engine/canvas/scroll_view.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

using testing::ElementsAre;

struct Card {
  std::string title;
  std::vector<int> marks;

  // Lists the members for the serializer. The order here is the order in the JSON text, and the
  // text is what gets compared.
  void Fields(auto& field) {
    field("title", title);
    field("marks", marks);
  }
};

class UIHelpersTest : public EngineTest {};

TEST_F(UIHelpersTest, RecordsAreComparedAndCopiedThroughTheirJsonText) {
  const auto card = std::make_shared<Card>("Gems", std::vector{1, 2});
  const auto twin = std::make_shared<Card>("Gems", std::vector{1, 2});
  EXPECT_EQ(UIHelpers::SerializedValue(card), R"({"title":"Gems","marks":[1,2]})");
  EXPECT_TRUE(UIHelpers::EqualsSerializedValues(card, twin));
  // Different objects with equal text do not count as newer; a change from null to a record does.
  EXPECT_FALSE(UIHelpers::IsSerializedNewerValue(card, twin));
  EXPECT_FALSE(UIHelpers::IsSerializedNewerValue(card, card));
  EXPECT_TRUE(UIHelpers::IsSerializedNewerValue<std::shared_ptr<Card>>(nullptr, card));

  const auto copy = UIHelpers::CloneSerializedValues(card);
  ASSERT_NE(copy, card);
  // The clone owns its own vector, so the original keeps two marks while the texts now differ.
  copy->marks.push_back(3);
  EXPECT_THAT(card->marks, ElementsAre(1, 2));
  EXPECT_TRUE(UIHelpers::IsSerializedNewerValue(card, copy));
  EXPECT_EQ(UIHelpers::CloneSerializedValues(std::shared_ptr<Card>()), nullptr);
}

TEST_F(UIHelpersTest, LoopsCountUpAndAShuffleKeepsEveryItem) {
  std::vector<int> seen;
  UIHelpers::Repeat(3, [&](int index) { seen.push_back(index); });
  // A negative count runs no step, so seen stays at 0, 1, 2.
  UIHelpers::Repeat(-1, [&](int index) { seen.push_back(index); });
  EXPECT_THAT(seen, ElementsAre(0, 1, 2));
  EXPECT_THAT(UIHelpers::Generate<int>(3, [](int index) { return index * index; }), ElementsAre(0, 1, 4));
  // The generator throws if called, which proves that a count of zero does not touch it.
  EXPECT_TRUE(UIHelpers::Generate<int>(0, [](int) -> int { throw std::logic_error("called"); }).empty());

  const std::vector<int> deck{1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> shuffled = UIHelpers::Randomize(deck);
  // Eight items have 40320 orders, so getting the old one back is unlikely. Sorting then shows
  // that no item was lost or doubled.
  EXPECT_NE(shuffled, deck);
  std::ranges::sort(shuffled);
  EXPECT_EQ(shuffled, deck);
}

TEST_F(UIHelpersTest, MergingMapsSkipsEmptyOnesAndRefusesAKeyTwice) {
  using Map = UIHelpers::TextMap;
  const auto a = std::make_shared<Map>(Map{{"x", "1"}});
  const auto b = std::make_shared<Map>(Map{{"y", "2"}});
  EXPECT_EQ(UIHelpers::DictsMerge({nullptr, std::make_shared<Map>()}), nullptr);
  // A single map with content is handed back itself, not copied, so the result shares its entries
  // with the input.
  EXPECT_EQ(UIHelpers::DictsMerge({std::make_shared<Map>(), a}), a);
  const auto merged = UIHelpers::DictsMerge({a, nullptr, b});
  EXPECT_EQ(merged->size(), 2u);
  EXPECT_EQ(merged->begin()->first, "x");
  // The key x comes twice. Even with the same value in both places this is refused.
  EXPECT_THROW(UIHelpers::DictsMerge({a, b, a}), std::invalid_argument);
}

TEST_F(UIHelpersTest, ALimitedTaskEndsWithTheTaskOrTheTimeAndNeverFails) {
  CompletionSource<int> slow;
  const Task<int> limited = UIHelpers::LimitTime(slow.GetTask(), 0.5f, 7);
  RunFor(400ms);
  EXPECT_FALSE(limited.IsDone());
  // 400 + 200 = 600 ms is past the limit of 500, so the fallback 7 is the result although the
  // source is still open.
  RunFor(200ms);
  EXPECT_EQ(limited.Result(), 7);

  CompletionSource<int> failing;
  const Task<int> hidden = UIHelpers::LimitTime(failing.GetTask(), 1, 7);
  // A failure before the limit is hidden too: the caller gets the fallback at once.
  failing.Fail(std::make_exception_ptr(std::runtime_error("offline")));
  EXPECT_EQ(hidden.Result(), 7);
  // A finished task wins over a limit of zero.
  EXPECT_TRUE(UIHelpers::LimitTime(Task<int>::Completed(3), 0, 7).Result() == 3);

  CompletionSource<> endless;
  const Task<> bounded = UIHelpers::LimitTime(endless.GetTask(), 0.1f);
  RunFor(120ms);
  EXPECT_TRUE(bounded.IsDone());
}

TEST_F(UIHelpersTest, ATweenIsGivenBackOnceItCompletes) {
  Node& badge = Scene().AddChild("badge");
  const Task<Tween> done = UIHelpers::IsComplete(Tween::Scale(badge, 2, 100ms));
  RunFor(50ms);
  EXPECT_FALSE(done.IsDone());
  RunFor(100ms);
  EXPECT_TRUE(done.IsDone());
}

TEST_F(UIHelpersTest, ALiveIndicatorEndsAtTheFirstLookAfterItsScreenHasGone) {
  Node& screen = Scene().AddChild("screen");
  Component& component = screen.Add<Component>();
  const auto indicator = UIHelpers::LiveIndicator(component);
  RunFor(250ms);
  EXPECT_TRUE(indicator->Active());
  screen.Destroy();
  RunFrames();
  // The indicator looks at its component from time to time, so it stays active just after the node
  // has gone and ends within the next 100 ms.
  EXPECT_TRUE(indicator->Active());
  RunFor(100ms);
  EXPECT_FALSE(indicator->Active());
}

class ScrollHelpersTest : public EngineTest {
 protected:
  // Builds 20 rows of 200 units, 4000 in all, in a view of 1000, so the content can move by at
  // most 3000.
  ScrollHelpersTest() {
    canvas_.SetSize({1080, 1920});
    view_.Pin({0.5f, 0.5f}, {1000, 1000});
    for (int index = 0; index < 20; ++index) {
      Node& row = scroll_.Content().AddChild("row");
      row.Pin({0, 1}, {1000, 200}, {0, -200.0f * index});
      rows_.push_back(&row);
    }
    scroll_.Content().SetSize({1000, 4000});
    RunFrames();
  }

  // The order of these members matters: each node or component is created from the one above it.
  Node& canvas_ = Scene().AddChild("canvas");
  Node& view_ = canvas_.AddChild("list");
  ScrollView& scroll_ = view_.Add<ScrollView>();
  std::vector<Node*> rows_;
};

TEST_F(ScrollHelpersTest, ScrollsAnItemToThePaddedTopButNoFurtherThanTheEnd) {
  const float top = view_.WorldRect().max.y;
  UIHelpers::VerticalScrollTo(*rows_[5], 10, 0);
  RunFrames();
  // Row 5 starts 5 * 200 = 1000 units down, so the content moves 990 to leave the padding of 10.
  EXPECT_NEAR(rows_[5]->WorldRect().max.y, top - 10, 0.5f);
  EXPECT_TRUE(Logged("Scroll delta"));

  // Row 19 starts at 3800, beyond the greatest offset of 3000. The content therefore stops with
  // its lower edge on that of the view.
  UIHelpers::VerticalScrollTo(*rows_[19], 0, 0.5f);
  RunFor(600ms);
  EXPECT_NEAR(scroll_.Content().WorldRect().min.y, view_.WorldRect().min.y, 0.5f);
  EXPECT_TRUE(UIHelpers::IsVisibleInScroll(*rows_[19]));
  EXPECT_FALSE(UIHelpers::IsVisibleInScroll(*rows_[0]));
  // The extra argument widens the range that counts as visible.
  EXPECT_TRUE(UIHelpers::IsVisibleInScroll(*rows_[0], 10));
  // A node outside any scroll view counts as visible.
  EXPECT_TRUE(UIHelpers::IsVisibleInScroll(canvas_));
}

TEST_F(ScrollHelpersTest, ATouchStopsTheScrollWhereItIsAndAShortListStaysPut) {
  const float start = scroll_.Content().WorldPosition().y;
  UIHelpers::VerticalScrollTo(*rows_[10], 0, 1);
  RunFor(200ms);
  // The whole way would be 10 * 200 = 2000 units; the touch ends the movement early and it does
  // not resume.
  Slot<Input>().PointerDown(0, {10, 10});
  RunFor(500ms);
  const float stopped = scroll_.Content().WorldPosition().y;
  EXPECT_GT(stopped, start);
  EXPECT_LT(stopped, start + 1500);

  // Content of 500 units fits into the view, so the call returns before it logs a scroll.
  scroll_.Content().SetSize({1000, 500});
  const int logged = CountLogged("Scroll delta");
  UIHelpers::VerticalScrollTo(*rows_[0], 0, 0);
  EXPECT_EQ(CountLogged("Scroll delta"), logged);
}

}  // namespace
}  // namespace zen
