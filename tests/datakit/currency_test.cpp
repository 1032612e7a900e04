/*
 * Drives a currency whose balance is kept in the preferences, and a displayer that shows that
 * balance in a label and plays a clip for its changes. Both fixtures work on the one Coins
 * instance and note its events as text, so the order of events can be checked too. A balance may
 * be set as a preset: it is stored at once, while the shown balance stays behind until the preset
 * is applied or a debit comes in.
 */
#include <string>
#include <vector>

#include "datakit/abstract_currency.h"
#include "datakit/abstract_currency_displayer.h"
#include "engine/animation/clip_player.h"
#include "engine/canvas/label.h"
#include "engine/system/preferences.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Coins : public AbstractPrefsCurrency<Coins> {
 protected:
  std::string PrefsKey() const override { return "coins"; }
  int DefaultBalance() const override { return 10; }
};

class CurrencyTest : public PlatformTest {
 protected:
  CurrencyTest() {
    coins_.OnBalanceChanged.Connect(*this, [this] { heard_.push_back("changed"); });
    coins_.OnBalanceIncreased.Connect(*this, [this](int by) { heard_.push_back(fmt::format("up {}", by)); });
  }

  Coins& coins_ = Coins::Instance();
  std::vector<std::string> heard_;
};

TEST_F(CurrencyTest, CreditsAndDebitsAreStoredAndTold) {
  EXPECT_EQ(coins_.Balance(), 10);
  coins_.CreditBalance(5);
  EXPECT_EQ(Slot<Preferences>().GetInt("coins"), 15);
  EXPECT_TRUE(coins_.DebitBalance(3));
  // The balance is 12 by now, so a debit of 20 is refused whole and raises nothing.
  EXPECT_FALSE(coins_.DebitBalance(20));
  // Setting the balance it already has raises no event either, so heard_ ends with the debit of 3.
  coins_.SetBalance(12);
  EXPECT_THAT(heard_, ElementsAre("changed", "up 5", "changed"));
  EXPECT_EQ(coins_.GetBalance(), 12);
}

TEST_F(CurrencyTest, APresetShowsTheOldBalanceUntilItIsApplied) {
  EXPECT_EQ(coins_.SetBalance(15, true), 15);
  EXPECT_EQ(coins_.Balance(), 15);
  // Balance gives the stored amount, and this one the amount still on show.
  EXPECT_EQ(coins_.BallanceWithPreset(), 10);
  EXPECT_THAT(heard_, IsEmpty());
  EXPECT_TRUE(coins_.ApplyPreset());
  EXPECT_THAT(heard_, ElementsAre("changed", "up 5"));
  EXPECT_EQ(coins_.BallanceWithPreset(), 15);
  // The preset was used up by the first call, so there is nothing left to apply.
  EXPECT_FALSE(coins_.ApplyPreset());
}

TEST_F(CurrencyTest, ADebitDuringAPresetReachesTheStoredBalanceEvenWhenItMatchesTheShownOne) {
  coins_.SetBalance(15, true);
  // Stored is 15 and shown is 10, so the debit gives 15 - 5 = 10, equal to the shown amount.
  // Comparing with the shown amount alone would take this for no change and lose the debit.
  EXPECT_TRUE(coins_.DebitBalance(5));
  EXPECT_EQ(coins_.Balance(), 10);
  EXPECT_EQ(coins_.BallanceWithPreset(), 10);
  EXPECT_THAT(heard_, ElementsAre("changed"));

  coins_.SetBalance(10, true);
  EXPECT_TRUE(coins_.ApplyPreset());
  EXPECT_EQ(coins_.BallanceWithPreset(), 10);
  // Despite its name this acts as a preset too: 12 is stored while 10 stays on show.
  coins_.SetBallanceWithPreset(12);
  EXPECT_EQ(coins_.BallanceWithPreset(), 10);
  EXPECT_EQ(coins_.Balance(), 12);
}

class CoinsDisplayer : public AbstractCurrencyDisplayer<Coins> {
 protected:
  Coins& CurrencyInstance() override { return Coins::Instance(); }
};

class DisplayerTest : public CurrencyTest {
 protected:
  DisplayerTest() {
    change_.Add<Label>();
    displayer_.lastChangeTexts = {change_};
    // The clip calls the displayer at 250 of its 500 milliseconds, and with
    // changeValueByAnimationEvent set the label takes the new balance at that call, not when the
    // balance changes.
    displayer_.changeAnimation = AnimationClip{
        "Bump", 500ms, {}, Playback::Once, {{250ms, [this] { displayer_.OnChangeValueAnimationEvent(); }}}};
    displayer_.changeValueByAnimationEvent = true;
    RunFrames();
  }

  std::string Shown() const { return node_.Get<Label>()->Text(); }
  std::string Change() const { return change_.Get<Label>()->Text(); }

  // Members are initialised in this order, so the node has its label before the displayer is added
  // to it.
  Node& node_ = Scene().AddChild("coins");
  Label& label_ = node_.Add<Label>();
  Node& change_ = Scene().AddChild("change");
  CoinsDisplayer& displayer_ = node_.Add<CoinsDisplayer>();
};

TEST_F(DisplayerTest, ShowsTheBalanceThenEachChangeWithItsClipAndAddsUpChangesDuringOne) {
  EXPECT_EQ(Shown(), "10");
  EXPECT_EQ(Change(), "");
  coins_.CreditBalance(3);
  EXPECT_EQ(Change(), "+3");
  EXPECT_EQ(Shown(), "10");
  // The first clip has not reached its event, so the changes add up to 3 + 4 = 7 while the label
  // still reads 10.
  coins_.CreditBalance(4);
  EXPECT_EQ(Change(), "+7");
  RunFor(300ms);
  EXPECT_EQ(Shown(), "17");
  RunFor(300ms);
  // A refresh without a change plays the clip as well, and its sum starts from 0 because the clip
  // for the 7 has ended.
  coins_.Refresh();
  EXPECT_EQ(Change(), "0");
  EXPECT_TRUE(node_.Get<ClipPlayer>()->IsPlaying("Bump"));
  // This falls into the refresh's clip, so the sum is 0 - 7 and the label goes from 17 to 10.
  coins_.DebitBalance(7);
  RunFor(600ms);
  EXPECT_EQ(Shown(), "10");
  EXPECT_EQ(Change(), "-7");
}

}  // namespace
}  // namespace zen
