/*
 * Checks how a reward flies to its counter as a handful of copied coins. The fixture builds a bare
 * scene with a bound hint text, a coin to copy, a marker and a container, and hands the last two
 * to the controller. Each test calls Play, lets time run, and then looks at the container's
 * children, the callback's numbers and the text.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/canvas/box.h"
#include "engine/canvas/label.h"
#include "games/levelpack/block_escape/views/coin_animation_controller.h"
#include "games/levelpack/kit/kit_scene.h"

namespace zen::block_escape {
namespace {

using levelpack::CurrencySettings;

/// Block escape's menus with a hint count bound to a text, a coin to copy and a marker that the coins fly to.
class CoinAnimationTest : public levelpack::KitMenusTest {
 protected:
  void SetUp() override {
    hintsText = &Scene().AddChild("hints text").Add<Label>();
    // Binds the text to the hints currency, so both the currency manager and the flying coins show
    // their count in it.
    BuildMenus({{"hints", 1, CurrencySettings{.currencyText = hintsText}}});
    Node& ui = Scene().AddChild("ui");
    ui.Add<Canvas>();
    coin = &ui.AddChild("coin");
    coin->Pin(Anchor::kBottom, {60, 60}, {0, 200});
    coin->Add<Box>().SetColor(Color::Hex(0xFFD166));
    Node& marker = ui.AddChild("marker");
    marker.Pin(Anchor::kTopRight, {40, 40}, {-40, -40});
    Node& container = ui.AddChild("coins");
    controller = &Scene().AddChild("coins").Add<CoinAnimationController>();
    controller->coinAnimationContainer = container;
    controller->animateToMarker = marker;
    controller->amountPerCoin = 2;
    RunFrames();
  }

  int CoinsShown() const { return static_cast<int>(controller->coinAnimationContainer->Children().size()); }

  Label* hintsText = nullptr;
  Node* coin = nullptr;
  CoinAnimationController* controller = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Games, CoinAnimationTest, testing::Values(&levelpack::KitPolicy::BlockEscape()),
                         levelpack::GameName);

TEST_P(CoinAnimationTest, EachLandingCoinCountsItsShareUpToTheStoredAmount) {
  // The hints are stored before the coins fly: the animation only counts the text up to an amount
  // that is already there.
  currencies_->Give("hints", 6);
  const int stored = currencies_->GetAmount("hints");
  std::vector<std::pair<int, int>> landings;
  std::vector<std::string> texts;
  controller->Play(*coin, 6, [&](int finished, int flying) {
    landings.emplace_back(finished, flying);
    texts.push_back(hintsText->Text());
  });
  RunFrames();
  EXPECT_EQ(CoinsShown(), 3) << "6 hints at 2 a coin";
  EXPECT_EQ(controller->CoinsInTheAir(), 3);

  RunFor(std::chrono::seconds(2));
  // The second number is how many coins were sent in all, not how many are left, so it stays at 3.
  ASSERT_EQ(landings, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  EXPECT_EQ(controller->CoinsInTheAir(), 0);
  RunFrames();
  EXPECT_EQ(CoinsShown(), 0);
  // The text is set after each callback: it counts up by 6 / 3 a coin and ends at the stored amount.
  EXPECT_EQ(hintsText->Text(), std::to_string(stored));
  // The count starts at the stored amount less 6. The first coin adds 2 after its callback, so the
  // second callback reads the amount less 4.
  EXPECT_EQ(texts[1], std::to_string(stored - 4));
  EXPECT_EQ(texts[2], std::to_string(stored - 2));
}

TEST_P(CoinAnimationTest, AResetInFlightTakesEveryCoinAwayAndANewRewardCountsAfresh) {
  int landed = 0;
  controller->Play(*coin, 4, [&](int, int) { ++landed; });
  // Short enough that neither of the two coins has landed yet, so any landing counted later would
  // come from a coin that outlived the reset.
  RunFor(std::chrono::milliseconds(200));
  controller->ResetUI();
  RunFor(std::chrono::seconds(2));
  EXPECT_EQ(landed, 0);
  EXPECT_EQ(CoinsShown(), 0);

  std::vector<std::pair<int, int>> landings;
  controller->Play(*coin, 1, [&](int finished, int flying) { landings.emplace_back(finished, flying); });
  RunFor(std::chrono::seconds(2));
  // One hint at 2 a coin still sends one coin, and nothing of the reset flight is left in its
  // numbers.
  EXPECT_EQ(landings, (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_P(CoinAnimationTest, WithoutAContainerOrMarkerNothingFlies) {
  controller->animateToMarker = nullptr;
  // The coins have nowhere to fly, so no copy is made; the missing callback does no harm either.
  controller->Play(*coin, 4, nullptr);
  EXPECT_EQ(CoinsShown(), 0);
  EXPECT_TRUE(Logged("No container or marker"));
}

}  // namespace
}  // namespace zen::block_escape
