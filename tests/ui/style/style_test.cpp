#include "ui/style/style.h"

#include "engine/animation/state_machine.h"
#include "engine/system/device.h"
#include "support/platform/ui_test.h"

namespace zen::style {
namespace {

class StyleTest : public UiTest {
 protected:
  StyleTest() { BuildScene({}); }
  Node& AddRoot() { return navigation_->GetNode().AddChild("screen"); }
};

TEST_F(StyleTest, PiecesFollowThePaletteInTheirLatestTone) {
  Node& page = Page(AddRoot());
  auto& plain = Text(page, "Plain");
  auto& repainted = Text(page, "Repainted");
  Paint(repainted, Tone::Accent);
  Text(page, "Gone").GetNode().Destroy();
  RunFrames();

  page.GetInParents<Skin>()->SetPalette({.accent = Accent::kHue, .ink = kWhite});
  EXPECT_EQ(plain.GetColor(), kWhite);
  EXPECT_EQ(repainted.GetColor(), Accent::kHue);
}

TEST_F(StyleTest, OnlyAGamePageKeepsTheRoomOfAHiddenBanner) {
  const Node& game = Page(AddRoot(), BannerRoom::Kept);
  const Node& other = Page(AddRoot());
  Slot<Device>().display.banner = {.top = 50};
  RunFrames();
  EXPECT_NEAR(other.WorldRect().max.y, 670, 0.01);
  Slot<Device>().display.banner = {};
  RunFrames();
  EXPECT_NEAR(game.WorldRect().max.y, 670, 0.01);
  EXPECT_NEAR(other.WorldRect().max.y, 720, 0.01);
}

TEST_F(StyleTest, APageAtRestDrawsNothing) {
  Node& list = ListCard(Page(AddRoot(), "Settings", {}));
  auto& sound = SwitchRow(list, "sound", "volume_up", "Sound");
  LinkRow(list, "help", "help", "Help", {});
  Settle();
  gestures::Tap(sound.GetNode());
  EXPECT_TRUE(sound.IsOn());
  Settle();
  Slot<Stage>().TakePictureChange();
  Settle();
  EXPECT_FALSE(Slot<Stage>().TakePictureChange());
}

TEST_F(StyleTest, TheStandardAnimationEndsOpenOrClosedFromAnyStateAlsoWhenHidden) {
  using Screen = UIScreenWithoutIntent;
  for (const auto frame : {+[](Node& root) { Page(root); }, +[](Node& root) { PopupFrame(root); }}) {
    for (const bool active : {true, false}) {
      for (const char* state : {"Unopened", "Open", "Idle", "Close", "Off"}) {
        Node& root = AddRoot();
        frame(root);
        auto& machine = root.Require<StateMachine>();
        machine.Play(state);
        root.SetActive(active);
        machine.SetTrigger(Screen::AnimatorTriggerClose);
        RunFor(300ms);
        EXPECT_TRUE(machine.IsIn(Screen::AnimatorStateOff)) << state << active;
        root.Destroy();
      }
      Node& root = AddRoot();
      frame(root);
      root.SetActive(active);
      root.Require<StateMachine>().SetTrigger(Screen::AnimatorTriggerOpen);
      RunFor(300ms);
      EXPECT_TRUE(root.Require<StateMachine>().IsIn(Screen::AnimatorStateIdle)) << active;
      root.Destroy();
    }
  }
}

}  // namespace
}  // namespace zen::style
