/*
 * Builds pages, bars, lists and popups from the style helpers and measures them after layout has
 * run. Each test hangs its pieces under a fresh root in the navigation node, lets frames pass,
 * then compares world rectangles, colours or alpha values. The bar tests pin down how a title
 * shares its room with the two ends. The later ones step through the opening and closing animation
 * and check that a resting page causes no redraw.
 */
#include "ui/style/style.h"

#include "engine/animation/state_machine.h"
#include "engine/canvas/layers.h"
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
  // A piece that is gone by the time the palette changes must not be painted.
  Text(page, "Gone").GetNode().Destroy();
  RunFrames();

  page.GetInParents<Skin>()->SetPalette({.accent = Accent::kHue, .ink = kWhite});
  EXPECT_EQ(plain.GetColor(), kWhite);
  // The tone set last counts: the text was made in the ink tone and then painted in the accent, so
  // it takes the new accent and not white.
  EXPECT_EQ(repainted.GetColor(), Accent::kHue);
}

TEST_F(StyleTest, ABarsTitleStaysInTheMiddleWhenOneEndHoldsMoreButtons) {
  Node& page = Page(AddRoot());
  const Bar bar = TopBar(page, "Level 12");
  IconButton(bar.leading, "back", "arrow_back", [] {});
  IconButton(bar.trailing, "stars", "star", [] {});
  IconButton(bar.trailing, "settings", "settings", [] {});
  RunFrames();
  const Rect title = bar.title.GetNode().WorldRect(), whole = page.WorldRect();
  // Centring between the ends would push the title left by half the extra button; it has to be
  // centred on the page instead.
  EXPECT_NEAR(title.Center().x, whole.Center().x, 0.5);
  EXPECT_GE(bar.trailing.Children().front()->WorldRect().min.x, bar.trailing.WorldRect().min.x - 0.5)
      << "the end with more buttons still holds them all";
}

// A title that the middle of the bar cannot hold whole stands in the middle of the room between the ends, and gives
// way only once it fills all of it; the ends' own words stay whole.
TEST_F(StyleTest, ABarsTitleMovesAsideForAnEndThatHoldsMoreThanAButtonAndThenGivesWay) {
  for (const bool tooLong : {false, true}) {
    SCOPED_TRACE(tooLong ? "too long for the bar" : "too long for its middle");
    Node& page = Page(AddRoot());
    const Bar bar = TopBar(page, tooLong ? "A title that would take the whole bar" : "BUNDLES");
    IconButton(bar.leading, "back", "arrow_back", [] {});
    auto& stars = Text(bar.trailing, "1,234", Type::Strong);
    IconButton(bar.trailing, "sound", "volume_up", [] {});
    IconButton(bar.trailing, "settings", "settings", [] {});
    RunFrames();
    const Rect title = bar.title.GetNode().WorldRect(), held = stars.GetNode().WorldRect();
    const Rect back = bar.leading.WorldRect();
    // What keeps the title clear of an end, against what keeps the end's buttons apart.
    const float gap = (bar.trailing.Children()[1]->WorldRect().min.x - held.max.x) * kGap / kSmallGap;
    EXPECT_NEAR(stars.GetNode().Size().x, stars.Request(Axis::Horizontal).preferred, 0.5) << "its words whole";
    EXPECT_GE(bar.trailing.Children().back()->WorldRect().min.x, held.max.x);
    EXPECT_GE(title.min.x, back.max.x + gap - 0.5);
    EXPECT_LE(title.max.x, held.min.x - gap + 0.5);
    // The gap is the same on both sides, so the middle of the free room is the mean of the two
    // inner edges.
    EXPECT_NEAR(title.Center().x, (back.max.x + held.min.x) / 2, 0.5);
    // A shift of more than 1 cannot be mistaken for the rounding of 0.5 allowed elsewhere.
    EXPECT_LT(title.Center().x, page.WorldRect().Center().x - 1) << "it moved aside";
    if (tooLong) {
      // Only here does the title get less than it asks for. With its left edge one gap from the
      // button and its centre in the middle of the room, its right edge is one gap from the stars
      // as well.
      EXPECT_LT(bar.title.GetNode().Size().x, bar.title.Request(Axis::Horizontal).preferred);
      EXPECT_NEAR(title.min.x, back.max.x + gap, 0.5) << "it fills the room between the ends";
    } else {
      EXPECT_NEAR(bar.title.GetNode().Size().x, bar.title.Request(Axis::Horizontal).preferred, 0.5) << "it is whole";
    }
  }
}

// Whatever part of the bar is hidden, the title keeps the middle and the ends keep to the edges.
TEST_F(StyleTest, ABarWithAPartHiddenKeepsItsTitleInTheMiddleAndItsEndsAtTheEdges) {
  enum class Hidden { Leading, Title, Trailing };
  for (const Hidden hidden : {Hidden::Leading, Hidden::Title, Hidden::Trailing}) {
    SCOPED_TRACE(static_cast<int>(hidden));
    Node& page = Page(AddRoot());
    const Bar bar = TopBar(page, "Settings");
    IconButton(bar.leading, "back", "arrow_back", [] {});
    IconButton(bar.trailing, "stars", "star", [] {});
    IconButton(bar.trailing, "sound", "volume_up", [] {});
    Node& part = hidden == Hidden::Leading ? bar.leading : hidden == Hidden::Title ? bar.title.GetNode() : bar.trailing;
    // Hidden before the first layout, so the bar has no earlier positions to fall back on. The
    // checks below skip the part that is hidden.
    part.SetActive(false);
    RunFrames();
    const Rect whole = page.Find("top bar")->WorldRect();
    if (hidden != Hidden::Title) EXPECT_NEAR(bar.title.GetNode().WorldRect().Center().x, whole.Center().x, 0.5);
    if (hidden != Hidden::Leading) EXPECT_NEAR(bar.leading.WorldRect().min.x, whole.min.x, 0.5);
    if (hidden != Hidden::Trailing) {
      EXPECT_NEAR(bar.trailing.WorldRect().max.x, whole.max.x, 0.5);
      // The end itself could touch the edge while its buttons drift inwards, so the last button is
      // checked too.
      EXPECT_NEAR(bar.trailing.Children().back()->WorldRect().max.x, whole.max.x, 0.5);
    }
  }
}

TEST_F(StyleTest, OnlyAGamePageKeepsTheRoomOfAHiddenBanner) {
  const Node& game = Page(AddRoot(), BannerRoom::Kept);
  const Node& other = Page(AddRoot());
  Slot<Device>().display.banner = {.top = 50};
  RunFrames();
  // The window is 720 high and the banner takes 50, which leaves 670. When the banner goes, the
  // ordinary page grows back to 720 and the game page stays at 670, so a board does not jump.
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
  // The switch is tapped first so that the page comes to rest after an animation, not just after
  // being built.
  gestures::Tap(sound.GetNode());
  EXPECT_TRUE(sound.IsOn());
  Settle();
  // Asking for the change also clears it, so the final check covers only what was drawn during the
  // second settling.
  Slot<Stage>().TakePictureChange();
  Settle();
  EXPECT_FALSE(Slot<Stage>().TakePictureChange());
}

TEST_F(StyleTest, TheStandardAnimationEndsOpenOrClosedFromAnyStateAlsoWhenHidden) {
  using Screen = UIScreenWithoutIntent;
  // The plus turns each lambda into a plain function pointer; without it the two would have
  // different types and could not share a list.
  for (const auto frame : {+[](Node& root) { Page(root); }, +[](Node& root) { PopupFrame(root); }}) {
    for (const bool active : {true, false}) {
      for (const char* state : {"Unopened", "Open", "Idle", "Close", "Off"}) {
        Node& root = AddRoot();
        frame(root);
        auto& machine = root.Require<StateMachine>();
        machine.Play(state);
        root.SetActive(active);
        // The trigger is set after the root may have been hidden, and the machine must still reach
        // its end, or whoever waits for the closing would wait forever.
        machine.SetTrigger(Screen::AnimatorTriggerClose);
        // Longer than the 250 ms that the animation may take at most.
        RunFor(300ms);
        EXPECT_TRUE(machine.IsIn(Screen::AnimatorStateOff)) << state << active;
        root.Destroy();
      }
      // Opening is tried from the state in which a new root starts, once visible and once hidden.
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

// Frame by frame, as a player sees it: the words of two screens never show at once, and the change takes as long as
// a player can follow, easing out.
TEST_F(StyleTest, APageGivesWayToTheNextOneInAQuarterOfASecond) {
  using Screen = UIScreenWithoutIntent;
  Node& root = AddRoot();
  Node& page = Page(root);
  const auto& paper = root.Require<FadeGroup>();
  // Fades multiply on the way up, so the words are as visible as the product of the page's fade
  // and those of its ancestors, the paper among them.
  const auto alphaOfWords = [&page] {
    float alpha = 1;
    for (const Node* node = &page; node; node = node->Parent()) {
      if (const auto* fade = node->Get<FadeGroup>()) alpha *= fade->Alpha();
    }
    return alpha;
  };
  auto& machine = root.Require<StateMachine>();
  // Sets the trigger and counts frames until the end state, checking each one on the way. The
  // limit of 60 keeps a machine that never arrives from hanging the test.
  const auto frames = [&](std::string_view trigger, std::string_view end) {
    machine.SetTrigger(trigger);
    int count = 0;
    float previous = alphaOfWords();
    std::vector<float> steps;
    while (!machine.IsIn(end) && count < 60) {
      RunFrames();
      ++count;
      const float words = alphaOfWords();
      // Words may show only while the paper beneath is nearly opaque. That way an incoming page
      // has covered the old words before its own appear, and a leaving one loses its words before
      // it turns transparent.
      EXPECT_TRUE(words < 0.05f || paper.Alpha() > 0.95f) << trigger << " frame " << count;
      steps.push_back(std::abs(words - previous));
      previous = words;
    }
    // Eased out: it moves most at the start of its own time.
    EXPECT_GT(*std::ranges::max_element(steps), steps.back()) << trigger;
    return count;
  };
  const int opening = frames(Screen::AnimatorTriggerOpen, Screen::AnimatorStateIdle);
  // Compared exactly on purpose: an animation that stopped just short would leave the page
  // slightly transparent, or, after closing, slightly visible.
  EXPECT_EQ(alphaOfWords(), 1);
  const int closing = frames(Screen::AnimatorTriggerClose, Screen::AnimatorStateOff);
  EXPECT_EQ(paper.Alpha(), 0);
  for (const int count : {opening, closing}) {
    EXPECT_GE(count, 11);  // 180 ms at 60 frames a second
    EXPECT_LE(count, 15);  // 250 ms
  }
}

}  // namespace
}  // namespace zen::style
