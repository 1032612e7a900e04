/*
 * Checks helpers that play clips on scene nodes, one by one or staggered over a list, and that can
 * jump everything under a node to its end. A clip player is added to a node when needed and reused
 * afterwards. The last test covers the switch between two looks by a bool.
 */
#include <vector>

#include "datakit/ui_animation_static.h"
#include "datakit/ui_state_bool.h"
#include "engine/animation/state_machine.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

class UIAnimationTest : public EngineTest {
 protected:
  static AnimationClip Pop() {
    return {"Pop", 500ms, [](Node& node, float progress) { node.SetScale(1 + progress); }};
  }

  Node& row_ = Scene().AddChild("row");
  std::vector<Ref<Node>> items_{row_.AddChild("a"), row_.AddChild("b"), row_.AddChild("c")};
};

TEST_F(UIAnimationTest, PlaysOnEachItemInTurnAndCallsBackAfterTheLastClipAndTenMs) {
  bool called = false;
  UIAnimationStatic::PlayAnimationOn(items_, Pop(), 0.1f, [&] { called = true; });
  const auto playing = [&] {
    std::vector<bool> each;
    for (const auto& item : items_) {
      // An item may have no player before its turn, hence the null check.
      const auto* player = item->Get<ClipPlayer>();
      each.push_back(player && player->IsPlaying("Pop"));
    }
    return each;
  };
  EXPECT_THAT(playing(), testing::ElementsAre(true, false, false));
  RunFor(100ms);
  EXPECT_THAT(playing(), testing::ElementsAre(true, true, false));
  RunFor(100ms);
  EXPECT_THAT(playing(), testing::ElementsAre(true, true, true));
  // The third clip ends by 200 + 500 = 700 ms. The callback comes later, between 760 and 820 ms.
  RunFor(560ms);
  EXPECT_FALSE(called);
  RunFor(60ms);
  EXPECT_TRUE(called);

  const ClipPlayer& player = *items_[0]->Get<ClipPlayer>();
  UIAnimationStatic::PlayAnimationOn(*items_[0], Pop());
  EXPECT_EQ(&UIAnimationStatic::GetAnimationOnItem(*items_[0]), &player);
  // The second play reused the player, so the node still has a single component.
  EXPECT_EQ(items_[0]->Components().size(), 1u);
}

TEST_F(UIAnimationTest, WithoutAClipOrItemsItCallsBackAtOnce) {
  int called = 0;
  UIAnimationStatic::PlayAnimationOn(items_, std::nullopt, 0.1f, [&] { ++called; });
  // With nothing to play the callback still runs, within the call, so a caller waiting for it is
  // not left hanging.
  UIAnimationStatic::PlayAnimationOn({}, Pop(), 0.1f, [&] { ++called; });
  EXPECT_EQ(called, 2);
}

TEST_F(UIAnimationTest, AQueuedClipWaitsForTheOneBeforeItAndFinishingJumpsEverythingToItsEnd) {
  UIAnimationStatic::PlayAnimationOn(*items_[0], Pop());
  // Pop is still playing, so Turn is queued behind it.
  UIAnimationStatic::PlayAnimationOn(
      *items_[0], AnimationClip{"Turn", 1s, [](Node& node, float progress) { node.SetRotation(progress * 90); }});
  auto& machine = items_[1]->Add<StateMachine>();
  machine.AddState({"Grow", 1s, [](Node& node, float progress) { node.SetScale(1 + progress); }});
  RunFor(200ms);
  EXPECT_TRUE(items_[0]->Get<ClipPlayer>()->IsPlaying("Pop"));

  // Called on the parent, this reaches the items below it. It also runs the queued Turn to its
  // end, giving 90 degrees, and takes the state machine's clip to scale 1 + 1 = 2.
  UIAnimationStatic::FinishAnimationsOn(row_);
  EXPECT_EQ(items_[0]->Rotation(), 90);
  EXPECT_EQ(items_[1]->Scale(), Vec2{2});
}

TEST_F(UIAnimationTest, ABoolBecomesItsTwoStateLook) {
  Node& on = row_.AddChild("on");
  Node& off = row_.AddChild("off");
  UIStateBool available;
  available.Add(Bool::True, {.Objects = {on}}).Add(Bool::False, {.Objects = {off}});
  available.SetState(AsState(true));
  EXPECT_TRUE(on.IsActiveSelf());
  EXPECT_FALSE(off.IsActiveSelf());
  // Pins the mapping and the number at compile time, so reordering the enum breaks the build.
  static_assert(AsState(false) == Bool::False && static_cast<int>(BoolWithProcess::On) == 2);
}

}  // namespace
}  // namespace zen
