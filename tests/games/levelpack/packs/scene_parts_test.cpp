/*
 * Shows a pack popup and samples its card's scale over time, to prove that the opening curve
 * overshoots and then ends at exactly full size.
 */
#include "games/levelpack/packs/scene_parts.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "games/levelpack/kit/kit_scene.h"

namespace zen::levelpack {
namespace {

using ScenePartsTest = KitSceneTest;

TEST_F(ScenePartsTest, APackPopupsCardSwellsALittlePastItsSizeAndSettles) {
  Node& ui = Scene().AddChild("ui");
  ui.Add<Canvas>();
  Node& node = ui.AddChild("popup");
  const Node& card = node.AddChild("card");
  auto& popup = MakePopup<TestPopup>(KitPolicy::BlockEscape(), node);
  // A popup starts out shown, until its manager puts it away.
  popup.Hide(true);
  RunFor(std::chrono::milliseconds(500));
  ASSERT_TRUE(popup.Show());
  float largest = 0;
  // Thirty steps of 10 ms cover 300 ms. The peak lies between start and end, so it has to be
  // caught by sampling.
  for (int step = 0; step < 30; ++step) {
    RunFor(std::chrono::milliseconds(10));
    largest = std::max(largest, card.Scale().x);
  }
  EXPECT_GT(largest, 1.02f);
  EXPECT_FLOAT_EQ(card.Scale().x, 1);
  EXPECT_FLOAT_EQ(card.Scale().y, 1);
  EXPECT_FALSE(Logged("has no curve"));
}

}  // namespace
}  // namespace zen::levelpack
