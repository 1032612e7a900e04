/*
 * Drives the debug list in both directions: taps and typing must reach the handlers of the models,
 * and changes to a model must reach the cell that shows it. The fixture puts the list into a scene
 * without screen templates, and Show binds one tab and runs frames before the test touches the
 * rows. Tests that rebind rows check that a cell lets go of the model it showed before.
 */
#include "ui/debug/debug_list_view.h"

#include "engine/system/outside.h"
#include "support/platform/ui_test.h"
#include "ui/style/style.h"

namespace zen::Vantor::UI::DebugElements {
namespace {

using gestures::IsVisible;
using gestures::Tap;
using testing::ElementsAre;

class DebugListTest : public UiTest {
 protected:
  DebugListTest() {
    BuildScene({});
    Node& page = style::Page(navigation_->GetNode().AddChild("screen"));
    Node& tabs = style::TabRow(page);
    list_.emplace(tabs, style::Column(page));
  }

  void Show(ElementModels models) {
    list_->BindModelsToTab({{"All", std::move(models)}});
    RunFrames();
  }

  // Optional because the list needs nodes that exist only once the constructor has built the
  // scene.
  std::optional<DebugListViewWithTabs> list_;
};

TEST_F(DebugListTest, AToggleRunsItsHandlerOnceForEachRealChange) {
  std::vector<bool> handled;
  const auto toggle = std::make_shared<Toggle>("Logging", false, [&](bool on) { handled.push_back(on); });
  Show({toggle});
  // The toggle is off already, so this calls no handler. The next two steps report true and then
  // false.
  toggle->SetIsOn(false);
  toggle->SetIsOn(true);
  Tap("Logging");
  EXPECT_FALSE(toggle->IsOn());
  // Turns it on in silence, so the tap that follows reports a second false with no true before it.
  toggle->SetIsOnWithoutNotify(true);
  Tap("Logging");
  EXPECT_THAT(handled, ElementsAre(true, false, false));
}

TEST_F(DebugListTest, ALabelCopiesItsWholeTextUnlessThatIsEmpty) {
  // The first label shows the masked text but copies the whole one.
  Show({std::make_shared<Label>("Token: {0}", "secret", "**cret"), std::make_shared<Label>("None{0}")});
  Tap("Token: **cret");
  // This label has nothing to copy, so the clipboard must still hold the text from the tap before.
  Tap("None");
  EXPECT_EQ(Slot<Outside>().ClipboardText(), "secret");
}

TEST_F(DebugListTest, FieldsReportWhatThePlayerEnters) {
  std::vector<std::string> reports;
  const auto input = std::make_shared<InputField>("Level");
  input->ContentType = TextContent::Integer;
  input->OnEndEditHandler = [&](const std::string& text) { reports.push_back(text); };
  const auto slider = std::make_shared<Slider>("Speed");
  slider->Max = 10;
  slider->WholeNumbers = true;
  slider->Format = "x{0}";
  slider->OnValueChangedHandler = [&](float value) { reports.push_back(fmt::to_string(value)); };
  const auto dropdown = std::make_shared<Dropdown>("Server");
  dropdown->Options = {"Staging", "Production"};
  dropdown->OnValueChanged = [&](int, const std::string& option) { reports.push_back(option); };
  Show({input, slider, dropdown});

  Tap("input");
  // An integer field drops the x, which leaves 42.
  gestures::Type("4x2");
  Tap("slider");
  Tap("dropdown");
  Tap("Production");
  EXPECT_THAT(reports, ElementsAre("42", "5", "Production"));
  EXPECT_EQ(input->Text(), "42");
  EXPECT_TRUE(IsVisible("x5"));
  // The slider reports 5 and shows x5 while its model stays at 0. The input field and the dropdown
  // do store what was entered in their models.
  EXPECT_EQ(slider->Value(), 0);
  EXPECT_EQ(dropdown->CurrentIndex(), 1);
}

TEST_F(DebugListTest, AReboundCellFollowsOnlyItsLatestModel) {
  const auto first = std::make_shared<Button>("First");
  const auto second = std::make_shared<Button>("Second");
  Show({first});
  list_->RefreshCurrentTabItems({second});
  second->SetLabelText("Renamed");
  // Comes after the other renaming on purpose: a cell that still followed the first model would
  // now show Stale.
  first->SetLabelText("Stale");
  EXPECT_TRUE(IsVisible("Renamed"));

  list_->RefreshCurrentTabItems({std::make_shared<Label>("Plain")});
  EXPECT_TRUE(IsVisible("Plain"));
  EXPECT_FALSE(IsVisible("Renamed"));
}

TEST_F(DebugListTest, AModelThatMovesToAnotherRowLeavesItsOldViewBehind) {
  int handled = 0;
  const auto toggle = std::make_shared<Toggle>("Logging", false, [&](bool) { ++handled; });
  const auto label = std::make_shared<Label>("Plain");
  Show({toggle, label});
  // Swapping the rows gives the toggle another view. If the old view still acted on the model, one
  // change could be handled twice.
  list_->RefreshCurrentTabItems({label, toggle});
  toggle->SetIsOn(true);
  EXPECT_EQ(handled, 1);
}

TEST_F(DebugListTest, ATabShowsItsRowsAndDisablesItsButton) {
  list_->BindModelsToTab({{"A", {std::make_shared<Label>("in a")}}, {"B", {std::make_shared<Label>("in b")}}});
  Tap("B");
  EXPECT_TRUE(IsVisible("in b"));
  EXPECT_FALSE(IsVisible("in a"));
  // Written as zen::Button because plain Button is the list's model in this namespace.
  EXPECT_TRUE(Scene().Find("tab/A")->GetInChildren<zen::Button>()->Interactable());
  EXPECT_FALSE(Scene().Find("tab/B")->GetInChildren<zen::Button>()->Interactable());
  RunFor(100ms);
  EXPECT_TRUE(!Scene().Find("tab/A")->Find("lit")->IsActive() && Scene().Find("tab/B")->Find("lit")->IsActive());
  // An unknown tab throws and must leave B selected.
  EXPECT_THROW(list_->ChangeTab("C"), std::out_of_range);
  EXPECT_EQ(list_->CurrentTab(), "B");
}

}  // namespace
}  // namespace zen::Vantor::UI::DebugElements
