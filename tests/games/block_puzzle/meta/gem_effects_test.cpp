/*
 * Checks timed effects and gem art by attaching components under a shared canvas node, running
 * frames, then reading the nodes they moved or filled. Elapsed time adds up over the RunFor calls
 * of a test, so each wait depends on the ones before it. The waits stop short of a step or run
 * slightly past the end, which leaves room for frame rounding.
 */
#include "games/block_puzzle/screens/daily/gem_effects.h"

#include "engine/canvas/canvas.h"
#include "games/block_puzzle/block_puzzle_test.h"
#include "games/block_puzzle/screens/daily/gems.h"
#include "games/block_puzzle/screens/meta/high_score_counter.h"

namespace zen::BlockPuzzle {
namespace {

class GemEffectsTest : public BlockPuzzleTest {
 protected:
  GemEffectsTest() { canvas_.Add<Canvas>(); }
  Node& canvas_ = Scene().AddChild("canvas");
};

TEST_F(GemEffectsTest, ARingOpensEachSegmentInTurnAndClosesThemFromTheLast) {
  auto& ring = canvas_.AddChild("ring").Add<EndGameAnimationGemEffect>(4);
  RunFrames(2);
  const auto& segments = ring.Segments();
  ASSERT_EQ(segments.size(), 4u);
  EXPECT_TRUE(segments[0]->IsActiveSelf());
  EXPECT_FALSE(segments[1]->IsActiveSelf());
  RunFor(0.4s);
  EXPECT_TRUE(segments[1]->IsActiveSelf());
  EXPECT_FALSE(segments[2]->IsActiveSelf());
  RunFor(2.5s);
  // Four segments share the full turn, 360 / 4 = 90 degrees each, and turn negatively: segment 3
  // rests at 3 * -90 = -270.
  EXPECT_NEAR(segments[3]->Rotation(), -270, 0.5);
  EXPECT_NEAR(segments[1]->Rotation(), -90, 0.5);
}

TEST_F(GemEffectsTest, ATypewriterShowsOneMoreCharacterEachStep) {
  Node& node = canvas_.AddChild("text");
  node.Add<Label>().SetText("Gem: ü won");
  auto& typewriter = node.Add<TypewriterEffect>(0.1s);
  RunFrames(1);
  EXPECT_LE(typewriter.Shown(), 1);
  RunFor(0.45s);
  EXPECT_THAT(node.Get<Label>()->Text(), testing::AnyOf("Gem:", "Gem: "));
  RunFor(1s);
  EXPECT_EQ(node.Get<Label>()->Text(), "Gem: ü won");
  // The text has 10 characters but 11 bytes in UTF-8, since "ü" takes two, so the count must go by
  // character.
  EXPECT_EQ(typewriter.Shown(), 10);
}

TEST_F(GemEffectsTest, EveryMonthHasAGemOfItsOwnColoursAndTheCommonSizesTakeThem) {
  const auto& config = GemsConfig::Shipped();
  EXPECT_NE(config.GetColourConfig(1).baseLayer, config.GetColourConfig(7).baseLayer);
  Gem& gem = CreateGemTemplate({2026, 3, 1}, 1, canvas_);
  RunFrames(1);
  EXPECT_FALSE(Logged("cannot be read"));
  EXPECT_TRUE(gem.GetNode().Find("body"));
}

TEST_F(GemEffectsTest, TheBestScoreDrumRollsAQuarterSecondForEachPeriodOnTheWay) {
  Node& node = canvas_.AddChild("best");
  node.SetFrame(Rect::At({0, 0}, {300, 100}));
  auto& counter = node.Add<HighScoreCounter>();
  counter.SetScoreValue(HighScoreCounter::Score::AllTime, 42);
  EXPECT_EQ(node.Find("period/4")->GetInChildren<Label>()->Text(), "0042");
  RunFrames(1);
  counter.SetCurrentScore(HighScoreCounter::Score::AllTime);
  RunFor(0.5s);
  const float halfway = node.Find("drum")->Position().y;
  EXPECT_GT(halfway, 50);
  EXPECT_LT(halfway, 350);
  RunFor(0.55s);
  // Four periods at a quarter second make one second, and 1.05 have passed. The drum ends at 4 *
  // 100, the frame's height per period.
  EXPECT_NEAR(node.Find("drum")->Position().y, 400, 0.5);
}

}  // namespace
}  // namespace zen::BlockPuzzle
