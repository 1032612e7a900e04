/*
 * Lets the background run through three stays for none, one and two colours and compares the
 * colour of its box in each. The component works on the box of its own node, which starts out
 * grey, so grey showing later means that it was left alone.
 */
#include "games/levelpack/rolling_balls/game_popups.h"

#include <gtest/gtest.h>

#include "engine/canvas/box.h"
#include "support/engine/engine_test.h"

namespace zen::rolling_balls {
namespace {

using RollingBackgroundTest = EngineTest;

constexpr Color kGreen = Color::Hex(0xE9F2EC), kBlue = Color::Hex(0xE8EEF6), kGrey = Color::Hex(0x808080);

TEST_F(RollingBackgroundTest, TwoColoursTakeTurnsAndOneOrNoneStaysPut) {
  struct Case {
    std::vector<Color> colors;
    /// The colour shown in each stay, from the first.
    std::vector<Color> shown;
  };
  // The empty `shown` of the last case leaves open which colour comes first; the checks at the end
  // of the loop then ask just for a change and a return.
  for (const Case& each :
       {Case{{}, {kGrey, kGrey, kGrey}}, Case{{kGreen}, {kGreen, kGreen, kGreen}}, Case{{kGreen, kBlue}, {}}}) {
    Restart();
    Node& sky = Scene().AddChild("background");
    sky.Stretch();
    auto& box = sky.Add<Box>(kGrey);
    auto& background = sky.Add<ColorBackground>();
    background.colors = each.colors;
    background.stayDuration = 1;
    background.phaseDuration = 1;
    std::vector<Color> shown;
    // Each stay of a second follows a change of a second.
    RunFor(Seconds(0.5));
    for (int stay = 0; stay < 3; ++stay) {
      shown.push_back(box.GetColor());
      RunFor(Seconds(2));
    }
    EXPECT_TRUE(TakeUnhandled().empty()) << each.colors.size() << " colours";
    if (each.colors.empty()) EXPECT_TRUE(Logged("[ColorBackground] It has no colours to show"));
    if (!each.shown.empty()) {
      EXPECT_EQ(shown, each.shown) << each.colors.size() << " colours";
      continue;
    }
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_EQ(shown[0], shown[2]);
    for (const Color color : shown) EXPECT_TRUE(color == kGreen || color == kBlue);
  }
}

}  // namespace
}  // namespace zen::rolling_balls
