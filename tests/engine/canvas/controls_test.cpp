/*
 * Drives the button, toggle, slider, text field and dropdown with simulated fingers and keys, and
 * checks the signals they send as well as the state they end in. Each case builds its control
 * under root_, connects listeners that fill a list, and then compares the whole list, so that a
 * signal too many fails as surely as a missing one. The setters named Silently are checked for
 * what they must not send.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/input.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/text_field.h"
#include "engine/canvas/toggle.h"
#include "support/engine/canvas_test.h"

namespace zen {
namespace {

using namespace gestures;
using testing::ElementsAre;
using ControlsTest = CanvasTest;

TEST_F(ControlsTest, AButtonGoesThroughItsStatesAndClicksOnlyWhenReleasedInside) {
  using enum ControlState;
  int clicks = 0;
  auto& button = Place(root_, {0, 0}, {200, 200}).Add<Button>([&] { ++clicks; });
  std::vector<ControlState> states;
  Object listener;
  button.StateChanged.Connect(listener, [&](ControlState state, Pace) { states.push_back(state); });
  Press({50, 50});
  MoveTo({500, 50});
  MoveTo({50, 50});
  Release();
  Tap(Vec2{500, 500});
  // Switching off the parent's group reaches the button below it: it becomes Disabled, and the tap
  // that follows adds neither a state nor a click.
  root_.Add<FadeGroup>().SetInteractable(false);
  Tap(button.GetNode());
  EXPECT_THAT(states, ElementsAre(Highlighted, Pressed, Highlighted, Pressed, Selected, Highlighted, Normal, Disabled));

  root_.Require<FadeGroup>().SetInteractable(true);
  // Pressed inside but released outside, so it is no click. The single one comes from the first
  // press, which left the button and came back before its release.
  Flick({50, 50}, {500, 50});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AButtonThatIsHiddenWhilePressedComesBackAtRest) {
  auto& button = root_.AddChild("button").Add<Button>();
  Press({50, 50});
  button.GetNode().SetActive(false);
  // The release comes while the button is inactive and cannot reach it, so hiding the button has
  // to end the press.
  Release();
  button.GetNode().SetActive(true);
  EXPECT_EQ(button.State(), ControlState::Normal);
  Press({50, 50});
  EXPECT_EQ(button.State(), ControlState::Pressed);
}

TEST_F(ControlsTest, OneToggleOfAGroupIsOnAndSilentChangesReachOnlyTheLook) {
  auto& group = root_.Add<ToggleGroup>();
  auto& first = Place(root_, {0, 0}, {200, 200}).Add<Toggle>(true);
  auto& second = Place(root_, {300, 0}, {200, 200}).Add<Toggle>();
  std::vector<bool> values, looks;
  for (Toggle* toggle : {&first, &second}) {
    toggle->SetGroup(&group);
    toggle->ValueChanged.Connect(*this, [&](bool on) { values.push_back(on); });
    toggle->Switched.Connect(*this, [&](bool on, Pace) { looks.push_back(on); });
  }
  Tap(second.GetNode());
  // A tap on the toggle that is already on changes nothing, because the group does not yet allow
  // all of them to be off.
  Tap(second.GetNode());
  EXPECT_EQ(group.Chosen(), &second);
  first.SetOnSilently(true);
  // The first tap turned one toggle off and then the other on. The silent change adds the same
  // pair to the looks only.
  EXPECT_THAT(values, ElementsAre(false, true));
  EXPECT_THAT(looks, ElementsAre(false, true, false, true));

  group.SetAllowSwitchOff(true);
  Tap(first.GetNode());
  EXPECT_EQ(group.Chosen(), nullptr);
}

TEST_F(ControlsTest, ASliderFollowsTapsAndDragsWithinItsRange) {
  Node& track = Place(root_, {100, 0}, {500, 100});
  Node& fill = track.AddChild("fill");
  auto& slider = track.Add<Slider>(Slider::Parts{.track = track, .fill = fill});
  // The range is set before the listener is connected, so a change that it makes to the value is
  // not in the list.
  slider.SetRange(10, 20);
  slider.SetWholeNumbers(true);
  std::vector<float> values;
  slider.ValueChanged.Connect(*this, [&](float value) { values.push_back(value); });
  // The track runs from 100 to 600: (310 - 100) / 500 = 0.42, or 14.2 in the range, rounded to 14.
  // The fill then covers 0.4 of the track, 200 wide.
  Tap(Vec2{310, 50});
  EXPECT_TRUE(LiesAt(fill, {100, 0}, {200, 100}));
  Flick({300, 50}, {1000, 50}, 2);
  // 0 lies below the range and becomes 10, without a signal.
  slider.SetValueSilently(0);
  EXPECT_THAT(values, ElementsAre(14, 20));
  EXPECT_EQ(slider.Value(), 10);
}

TEST_F(ControlsTest, ATextFieldTakesTheKeyboardUntilItsEditEnds) {
  Node& node = Place(root_, {0, 0}, {500, 100});
  auto& label = node.Add<Label>();
  auto& field = node.Add<TextField>(TextField::Parts{.label = label, .caret = node.AddChild("caret")});
  std::vector<std::string> edits;
  field.EditEnded.Connect(*this, [&](const std::string& text) { edits.push_back(text); });
  Type("unheard");
  Tap(node);
  // The line break is dropped, and Backspace removes the é whole, though it is two bytes in UTF-8.
  // The tag stays as typed text and is not read as markup.
  Type("<b>\né");
  PressKey(Key::Backspace);
  Tap(node);
  EXPECT_EQ(label.PlainText(), "<b>");
  PressKey(Key::Back);
  // The field used the key to end its edit, so the game must not see it too.
  EXPECT_FALSE(Slot<Input>().WasKeyPressed(Key::Back));

  field.SetText("");
  field.SetContent(TextContent::Decimal);
  Tap(node);
  // A decimal keeps a minus only at the front and only the first point: the x, the second point,
  // the second minus and the é are dropped, which leaves -1.52.
  Type("-1x.5.-é2");
  Tap(Vec2{900, 900});
  EXPECT_THAT(edits, ElementsAre("<b>", "-1.52"));
}

TEST_F(ControlsTest, ADropdownOpensOverItsMaskAndClosesByChoiceBackOrATapElsewhere) {
  Node& window = Place(root_, {0, 0}, {500, 144});
  window.Add<Mask>();
  Node& node = window.AddChild("dropdown");
  auto& dropdown = node.Add<Dropdown>(Dropdown::Parts{.caption = node.Add<Label>()});
  dropdown.SetOptions({"one", "two", "three"});
  std::vector<int> choices;
  dropdown.ValueChanged.Connect(*this, [&](int index) { choices.push_back(index); });
  Tap("one");
  Tap("option/2");
  EXPECT_FALSE(dropdown.IsOpen());
  // The choice has changed the caption to "three", so that is now the name to tap to open the
  // list.
  Tap("three");
  PressKey(Key::Back);
  EXPECT_FALSE(dropdown.IsOpen());
  Tap("three");
  Tap(Vec2{900, 1500});
  EXPECT_FALSE(dropdown.IsOpen());
  // Closing by the Back key or by a tap elsewhere reports no choice.
  EXPECT_THAT(choices, ElementsAre(2));
}

}  // namespace
}  // namespace zen
