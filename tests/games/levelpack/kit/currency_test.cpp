/*
 * Checks how the currency store loads, changes, saves and displays amounts under two game
 * policies, which differ in where the starting hints come from and in what a failed spend does.
 * BuildMenus makes the store, Give and TrySpend change it, and the outcome is read back as
 * amounts, saved JSON, log lines or label texts. A save has to be stored before BuildMenus,
 * because the amounts loaded from it are expected right after that call.
 */
#include <string>

#include "engine/canvas/label.h"
#include "engine/system/device.h"
#include "games/levelpack/kit/kit_scene.h"

namespace zen::levelpack {
namespace {

/// The two games that keep a store of currencies.
class CurrencyTest : public KitMenusTest {
 protected:
  bool Bound() const { return Policy().currencies == KitPolicy::Currencies::ConfiguredWithText; }
  /// The game's own starting hints: the configuration's, or the scene's.
  int StartingHints() const { return Bound() ? 5 : 3; }
  // Parses the stored document afresh, so it shows what reached storage, not what the store holds
  // in memory. A missing entry makes at() throw.
  std::string Stored() const { return ParseJson(StoredText(Policy())).at("currency_manager").dump(); }
};

// A policy without currencies gets no CurrencyManager from BuildMenus, which would leave
// currencies_ null in these tests.
INSTANTIATE_TEST_SUITE_P(Games, CurrencyTest, testing::Values(&KitPolicy::BlockEscape(), &KitPolicy::HexBlocks()),
                         GameName);

TEST_P(CurrencyTest, AFirstStartGivesTheStartingAmountsAndAChangeIsKeptAtOnce) {
  BuildMenus();
  RunFrames();
  EXPECT_EQ(currencies_->GetAmount("stars"), 0);
  EXPECT_EQ(currencies_->GetAmount("hints"), StartingHints());
  EXPECT_EQ(currencies_->RewardedVideoAmount(), Bound() ? 2 : 0);
  currencies_->Give("stars", 4);
  EXPECT_EQ(Stored(), fmt::format(R"({{"amounts":{{"stars":4,"hints":{}}}}})", StartingHints()));
}

TEST_P(CurrencyTest, ACurrencyMissingFromTheSaveStartsAtItsFirstAmount) {
  // "gems" is not among the configured currencies and drops out of the next save; "lots" is not a
  // number, so stars counts as missing and starts at 0.
  Store(Policy(), R"({"currency_manager":{"amounts":{"hints":1,"gems":9,"stars":"lots"}}})");
  BuildMenus();
  EXPECT_EQ(currencies_->GetAmount("hints"), 1);
  EXPECT_EQ(currencies_->GetAmount("stars"), 0);
  EXPECT_TRUE(Logged("stars was not saved yet"));
  EXPECT_TRUE(currencies_->TrySpend("hints", 1));
  EXPECT_FALSE(currencies_->TrySpend("hints", 1));
  EXPECT_EQ(Stored(), R"({"amounts":{"hints":0,"stars":0}})");
}

TEST_P(CurrencyTest, GivingTakesAnyAmountAndTheTextFormOnlyAnIdAndAWholeNumber) {
  BuildMenus();
  // There is no floor at zero: 0 plus -2 is kept as -2.
  currencies_->Give("stars", -2);
  EXPECT_EQ(currencies_->GetAmount("stars"), -2);
  currencies_->Give(" hints;3 ");
  EXPECT_EQ(currencies_->GetAmount("hints"), StartingHints() + 3);
  currencies_->Give("hints");
  EXPECT_TRUE(Logged(R"(Give(string data) : Data format incorrect: "hints", should be "id;amount")"));
  currencies_->Give("hints;many");
  EXPECT_TRUE(Logged(R"(Give(string data) : Amount must be an integer, given data: "hints;many")"));
  EXPECT_EQ(currencies_->GetAmount("hints"), StartingHints() + 3);

  EXPECT_EQ(currencies_->GetAmount("gems"), 0);
  EXPECT_TRUE(Logged(fmt::format(R"([CurrencyManager] {} : The given currencyId "gems" does not exist)",
                                 Bound() ? "CheckCurrencyExists" : "TrySpend")));
}

TEST_P(CurrencyTest, AFailedSpendIsSilentOrOpensThePopupThatFits) {
  CurrencySettings settings{.showNotEnoughCurrencyPopup = true, .notEnoughCurrencyPopupId = "first"};
  // Both sources of starting hints are 0, so spending 1 fails under either policy.
  BuildMenus({{"hints", 0, settings}}, {.startingHints = 0});
  RunFrames();
  EXPECT_FALSE(currencies_->TrySpend("hints", 1));
  EXPECT_EQ(first->IsShowing(), !Bound());
  if (Bound()) return;
  const CurrencySettings* shownWith = DataItem<CurrencySettings>(first->shownWith, 0);
  ASSERT_NE(shownWith, nullptr);
  EXPECT_EQ(shownWith->notEnoughCurrencyPopupId, "first");
  first->Hide(true);
  // Offline the player is told so, and not that the amount is short.
  Slot<Device>().forcedReachability = false;
  // Waits 500 ms, longer than the popup's 0.2 s fade, so the last check cannot see the earlier
  // showing.
  Settle();
  EXPECT_FALSE(currencies_->TrySpend("hints", 1));
  EXPECT_TRUE(Logged("Popup with id no_connection does not exist"));
  EXPECT_FALSE(first->IsShowing());
}

TEST_P(CurrencyTest, TextsFollowTheAmounts) {
  auto& bound = Scene().AddChild("bound").Add<Label>();
  CurrencySettings settings{.autoUpdateCurrencyText = false, .currencyText = &bound};
  BuildMenus({{"hints", 2, settings}});
  auto& text = Scene().AddChild("count").Add<Label>();
  auto& follower = text.GetNode().Add<CurrencyText>("hints");
  follower.displayZeroString = true;
  follower.zeroString = "+";
  RunFrames();
  const int hints = Bound() ? 5 : 2;
  EXPECT_EQ(text.Text(), std::to_string(hints));
  EXPECT_EQ(bound.Text(), Bound() ? std::to_string(hints) : "");
  // Spending everything writes "0" to the bound label although its automatic update is off; the
  // plain give further down leaves it there.
  currencies_->TrySpend("hints", hints);
  EXPECT_EQ(text.Text(), "+");
  EXPECT_EQ(bound.Text(), Bound() ? "0" : "");
  // A plain give leaves a text that does not update itself; the store can still be asked to.
  currencies_->Give("hints", 1);
  EXPECT_EQ(text.Text(), "1");
  EXPECT_EQ(bound.Text(), Bound() ? "0" : "");
  // With -1 the label takes the amount held, here 1, and not the number passed.
  currencies_->UpdateCurrencyText("hints", -1);
  EXPECT_EQ(bound.Text(), Bound() ? "1" : "");
}

}  // namespace
}  // namespace zen::levelpack
