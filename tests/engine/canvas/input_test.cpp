/*
 * Checks how raw pointer and key input becomes events on nodes and state that can be polled. Input
 * is queued by calls such as PointerDown and handled when a frame runs, so several calls before
 * one RunFrames act as a gesture quicker than a frame. Listen connects a node's signals to one
 * shared list of words, and Heard takes that list and empties it, so each comparison covers just
 * what happened since the last. Other cases change the scene in the middle of a gesture and check
 * who still hears of it.
 */
#include "engine/canvas/input.h"

#include "engine/canvas/box.h"
#include "engine/canvas/button.h"
#include "engine/canvas/hit_map.h"
#include "engine/canvas/input_capture.h"
#include "support/engine/canvas_test.h"

namespace zen {
namespace {

using namespace gestures;
using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public CanvasTest {
 protected:
  /// Has the node's pointer events noted.
  Node& Listen(Node& node) {
    const auto note = [this, name = node.Name()](std::string what) {
      return
          [=, this](const PointerEvent& event) { heard_.push_back(name + (event.cancelled ? " lost " : " ") + what); };
    };
    auto& presses = node.Add<PressListener>();
    presses.Pressed.Connect(*this, note("down"));
    presses.Released.Connect(*this, note("up"));
    presses.Clicked.Connect(*this, note("click"));
    auto& drags = node.Add<DragListener>();
    drags.Began.Connect(*this, note("begin"));
    drags.Ended.Connect(*this, note("end"));
    return node;
  }

  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }

  Input& input_ = Slot<Input>();
  std::vector<std::string> heard_;
};

TEST_F(InputTest, ATapWithinOneFrameClicksAndIsPolled) {
  Listen(Place(root_, {0, 0}, {200, 200}, "a"));
  // Covers the same spot and was added later, yet the tap must reach "a", as a Box alone takes no
  // pointers.
  root_.AddChild("a picture takes no pointers").Add<Box>();
  input_.PointerDown(0, {50, 50});
  input_.PointerUp(0);
  RunFrames();
  EXPECT_THAT(Heard(), ElementsAre("a down", "a up", "a click"));
  EXPECT_TRUE(input_.WasPointerPressed() && input_.WasPointerReleased());
  EXPECT_FALSE(input_.IsPointerHeld());
  RunFrames();
  EXPECT_THAT(input_.Touches(), IsEmpty());
}

TEST_F(InputTest, APollerSeesEveryPhaseOfASwipeThatWasQuickerThanAFrame) {
  input_.PointerDown(0, {50, 50});
  input_.PointerMove(0, {150, 50});
  input_.PointerMove(0, {350, 50});
  input_.PointerUp(0);
  // One phase is shown per frame, although all four calls came before the first: the two moves are
  // joined into one Moved, and the release waits for the third frame.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
    RunFrames();
    ASSERT_EQ(input_.Touches().size(), 1u);
    EXPECT_EQ(input_.Touches()[0].phase, phase);
  }
  EXPECT_EQ(input_.PointerPosition(), Vec2(350, 50));
}

TEST_F(InputTest, ADragStaysWithItsNodeAndIsNoClick) {
  Listen(Place(root_, {0, 0}, {200, 200}, "a"));
  Listen(Place(root_, {300, 0}, {200, 200}, "b"));
  Flick({50, 50}, {400, 50});
  // The finger ends over "b", which hears nothing: release and end both go to "a", where the press
  // began.
  EXPECT_THAT(Heard(), ElementsAre("a down", "a begin", "a up", "a end"));
  // A move of 10 is too short to count as a drag, so it is still a click.
  Flick({50, 50}, {60, 50});
  EXPECT_THAT(Heard(), ElementsAre("a down", "a up", "a click"));
}

TEST_F(InputTest, OrdersBlockersTouchAreasAndSwitchesDecideWhatIsHit) {
  Node& backdrop = Listen(root_.AddChild("backdrop"));
  Place(backdrop, {0, 0}, {200, 200}).Add<Blocker>();
  Node& dot = Listen(Place(root_, {500, 500}, {20, 20}, "dot"));
  dot.Add<TouchArea>(Vec2{144});
  Tap(Vec2{50, 50});
  // The blocker takes the tap, and its parent, the backdrop, does not get it either.
  EXPECT_THAT(Heard(), IsEmpty());
  // Returns the last thing heard from one tap. Heard empties the list, so a result cannot come
  // from an earlier call.
  const auto tapped = [&] {
    // 60 to the right of the dot's middle: outside its width of 20, but within half of the touch
    // area's 144.
    Tap(Vec2{570, 510});
    return heard_.empty() ? "nothing" : Heard().back();
  };
  EXPECT_EQ(tapped(), "dot click");

  Node& overlay = Listen(Slot<Stage>().Persistent().AddChild("overlay"));
  overlay.Add<Canvas>(10);
  EXPECT_EQ(tapped(), "overlay click");
  // 11 beats the overlay's 10, so the dot comes to the front although its canvas lies behind.
  dot.Add<SortingOverride>(11);
  EXPECT_EQ(tapped(), "dot click");
  root_.Require<Raycaster>().SetEnabled(false);
  EXPECT_EQ(tapped(), "overlay click");
  overlay.Add<FadeGroup>().SetBlocksPointers(false);
  // The overlay now lets pointers through, and with the raycaster of root_ still off there is
  // nothing below to hit.
  EXPECT_EQ(tapped(), "nothing");
}

TEST_F(InputTest, ASecondFingerNeverClicksThroughWhatTheFirstClickRaised) {
  Slot<Stage>().RegisterScene("Next", [](Node&) {});
  // Five ways in which a click can make the page unusable: no raycaster, a blocker on top, a group
  // that is not interactable, a destroyed page and a scene change.
  const std::function<void(Node&)> locks[] = {[](Node& page) { page.Add<Raycaster>().SetEnabled(false); },
                                              [](Node& page) { page.AddChild("screen").Add<Blocker>(); },
                                              [](Node& page) { page.Add<FadeGroup>().SetInteractable(false); },
                                              [](Node& page) { page.Destroy(); },
                                              [](Node&) { Slot<Stage>().LoadScene("Next"); }};
  for (const auto& lock : locks) {
    Node& page = Scene().AddChild("page");
    int clicks = 0;
    for (const float x : {0, 300}) {
      Place(page, {x, 0}, {200, 200}).Add<Button>([&] {
        ++clicks;
        lock(page);
      });
    }
    Press({50, 50}, 1);
    Press({350, 50}, 2);
    Press({60, 60}, 3);
    // All three fingers lift within one frame. Finger 3 clicks the first button, which locks the
    // page; fingers 1 and 2 were pressed before that and must not click any more.
    for (const int id : {3, 1, 2}) input_.PointerUp(id);
    RunFrames();
    EXPECT_EQ(clicks, 1);
    Scene().DestroyChildren();
    RunFrames();
  }
}

TEST_F(InputTest, TwoFingersInOneFrameAreHitThroughOneMap) {
  Listen(Place(root_, {0, 0}, {200, 200}, "a"));
  Listen(Place(root_, {300, 0}, {200, 200}, "b"));
  RunFrames();
  // The count covers every map built so far, so only the difference across the frame says
  // something.
  const std::int64_t before = HitMap::BuildCount();
  input_.PointerDown(1, {50, 50});
  input_.PointerDown(2, {350, 50});
  input_.PointerUp(1);
  input_.PointerUp(2);
  RunFrames();
  EXPECT_EQ(HitMap::BuildCount() - before, 1);
  EXPECT_THAT(Heard(), ElementsAre("a down", "b down", "a up", "a click", "b up", "b click"));
}

TEST_F(InputTest, ANodeOrItsWholeSceneMayGoInTheMiddleOfADrag) {
  // The unload has to be last, as each turn adds its node under root_.
  const std::function<void(Node&)> endings[] = {
      [](Node& node) { node.Destroy(); }, [](Node& node) { node.SetActive(false); }, [](Node&) { UnloadScene(); }};
  for (const auto& end : endings) {
    Node& node = Listen(root_.AddChild("a"));
    Press({50, 50});
    MoveTo({150, 50});
    end(node);
    RunFrames();
    MoveTo({250, 50});
    Release();
    // A node that has gone or been hidden hears no release and no end, not even a lost one.
    EXPECT_THAT(Heard(), ElementsAre("a down", "a begin"));
  }
}

TEST_F(InputTest, APauseCancelsTheGesture) {
  Listen(root_.AddChild("a"));
  Press({50, 50});
  MoveTo({150, 50});
  PauseFor(1s);
  RunFrames();
  // A poller sees the touch once more as Cancelled. The listener hears a lost release and a lost
  // end but no click, and the later Release adds nothing.
  EXPECT_THAT(input_.Touches(), ElementsAre(testing::Field(&Touch::phase, TouchPhase::Cancelled)));
  EXPECT_FALSE(input_.IsPointerHeld());
  Release();
  EXPECT_THAT(Heard(), ElementsAre("a down", "a begin", "a lost up", "a lost end"));
}

TEST_F(InputTest, AnOverlayTakesPointersAndTheBackKeyUntilItCloses) {
  Listen(root_.AddChild("game"));
  Press({50, 50});
  Node& card = Listen(Place(root_, {500, 500}, {200, 200}, "card"));
  // Raising the capture cancels the press that the game already had: the list below shows "game
  // lost up" and no click.
  card.Add<InputCapture>().BackPressed.Connect(*this, [&] { card.SetActive(false); });
  Release();
  Press({50, 50});
  // While the card is open, a touch outside it is hidden from pollers as well, not only from
  // listeners.
  EXPECT_THAT(input_.Touches(), IsEmpty());
  Release();
  Tap(card);
  EXPECT_THAT(Heard(), ElementsAre("game down", "game lost up", "card down", "card up", "card click"));

  // The first Back goes to the card, which closes itself, and pollers do not see it. With the card
  // gone, the second one reaches them, for one frame.
  PressKey(Key::Back);
  EXPECT_FALSE(card.IsActive());
  EXPECT_FALSE(input_.WasKeyPressed(Key::Back));
  PressKey(Key::Back);
  EXPECT_TRUE(input_.WasKeyPressed(Key::Back));
  RunFrames();
  EXPECT_FALSE(input_.WasKeyPressed(Key::Back));
}

TEST_F(InputTest, EachKeyPressIsTakenOnceHoweverManyPoll) {
  struct Poller : Component {
    int taken = 0;
    void OnUpdate() override { taken += Slot<Input>().TakeKeyPress(Key::Back) ? 1 : 0; }
  };
  const auto& first = root_.Add<Poller>();
  const auto& second = root_.AddChild("other").Add<Poller>();
  input_.PressKey(Key::Back);
  input_.PressKey(Key::Back);
  // Two presses are queued at once and handed out one per frame, each to only one of the two
  // pollers: the sum goes 1, 2 and then stays at 2.
  for (const int expected : {1, 2, 2}) {
    RunFrames();
    EXPECT_EQ(first.taken + second.taken, expected);
    // A key press that was taken no longer shows up for those who only look.
    EXPECT_FALSE(input_.WasKeyPressed(Key::Back));
  }
}

}  // namespace
}  // namespace zen
