/*
 * Sets values on a VantorValueLabel and compares the numbers it passes through, the text it ends
 * on and the difference flashed beside it. The listener connected in the fixture's constructor
 * collects numbers in `shown_`, so a test sees the steps of a count and not just its end.
 */
#include "ui/widgets/value_label.h"

#include <limits>

#include "engine/animation/clip_player.h"
#include "support/engine/engine_test.h"

namespace zen::Vantor::UI {
namespace {

constexpr Color kRed = Color::Hex(0xFF0000);

class ValueLabelTest : public EngineTest {
 protected:
  ValueLabelTest() {
    value_.onValueChanged.Connect(*this, [this] { shown_.push_back(std::stoll(text_.Text())); });
  }

  Node& flash_ = Scene().AddChild("difference");
  Label& difference_ = flash_.Add<Label>();
  VantorValueNotificationLabel& notification_ = flash_.Add<VantorValueNotificationLabel>(
      difference_, VantorValueNotificationLabel::Settings{{"Off"}, {"Open", 1s}, {{"Close", 1s}}, kWhite, kRed});
  Node& node_ = Scene().AddChild("score");
  Label& text_ = node_.Add<Label>();
  VantorValueLabel& value_ = node_.Add<VantorValueLabel>(ValueLabelSettings{.notificationLabel = notification_});
  std::vector<std::int64_t> shown_;
};

TEST_F(ValueLabelTest, CountsOnFromWhatIsShownAndFlashesTheTotalOfQuickChanges) {
  value_.SetValue(10, false);
  value_.SetValue(15, true);
  RunFrames(6);
  value_.SetValue(18, true);
  // The second change comes while the first is still being flashed, so the two add up: 15 - 10 = 5
  // and 18 - 15 = 3 make 8.
  EXPECT_EQ(difference_.Text(), "+8");
  RunFor(300ms);
  EXPECT_THAT(shown_, testing::ElementsAre(11, 12, 13, 14, 15, 16, 17, 18));
  EXPECT_TRUE(flash_.Require<ClipPlayer>().IsPlaying("Close"));

  // The flash is closing by now, so the sum starts afresh: 11 - 18 = -7, not 8 - 7 = 1.
  value_.SetValue(11, true);
  EXPECT_EQ(difference_.Text(), "-7");
  EXPECT_EQ(difference_.GetColor(), kRed);
}

TEST_F(ValueLabelTest, AnUnanimatedValueEndsTheRunningCount) {
  value_.SetValue(1000, true);
  RunFrames(3);
  shown_.clear();
  value_.SetValue(7, false);
  RunFor(1s);
  EXPECT_THAT(shown_, testing::ElementsAre(7));
}

TEST_F(ValueLabelTest, ACountThatWasCutOffEndsWhenTheLabelReturns) {
  value_.SetValue(std::numeric_limits<std::int64_t>::min(), false);
  // The distance between these two values is 2^64 - 1, more than a signed 64-bit number holds.
  value_.SetValue(std::numeric_limits<std::int64_t>::max(), true);
  RunFrames(3);
  node_.SetActive(false);
  node_.SetActive(true);
  EXPECT_EQ(text_.Text(), "9223372036854775807");
  node_.SetActive(false);
  // On an inactive node even an animated change shows its value at once.
  value_.SetValue(5, true);
  EXPECT_EQ(text_.Text(), "5");
}

TEST_F(ValueLabelTest, TagsDigitsAndSeparatorsWithTheirWidths) {
  auto& fixed = node_.Add<VantorValueLabel>(ValueLabelSettings{.monospaceFont = true, .useCommaSeparatorFormat = true});
  fixed.SetValue(1234, false);
  EXPECT_EQ(text_.Text(), "<mspace=0.6em>1<mspace=0.3em>,<mspace=0.6em>234");
}

}  // namespace
}  // namespace zen::Vantor::UI
