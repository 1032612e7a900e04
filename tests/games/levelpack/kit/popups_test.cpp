/*
 * Runs every test once per game, because the games keep a popup's state in two different ways.
 * Tests show popups by id through the controller, then watch its active list, the closing callback
 * and what is in sight. The list and the callbacks change at once, while visibility is checked
 * after Settle has let the animations finish.
 */
#include <string>
#include <vector>

#include "games/levelpack/kit/kit_scene.h"

namespace zen::levelpack {
namespace {

class PopupsTest : public KitMenusTest {
 protected:
  void SetUp() override {
    BuildMenus();
    RunFrames();
  }

  // Decides which outcome to expect where the games part: with four states a popup refuses to be
  // shown while it is hiding, otherwise it opens again.
  bool FourStates() const { return Policy().popupStates == KitPolicy::PopupStates::FourStates; }
  // Needs both parts, since an active popup may be fully transparent.
  static bool InSight(Popup& popup) { return popup.GetNode().IsActive() && popup.CG().Alpha() > 0; }
};

INSTANTIATE_TEST_SUITE_P(Games, PopupsTest, kAllGames, GameName);

TEST_P(PopupsTest, APopupOpensByIdWithItsDataAndTellsTheOpenerHowItClosed) {
  EXPECT_FALSE(InSight(*first));
  std::vector<std::pair<bool, std::string>> closings;
  popups->Show("first", {std::any(3), std::any(std::string("hints"))}, [&](bool cancelled, const PopupData& outData) {
    // The action is null when the popup closes without a string as its first item; that is
    // recorded as an empty string.
    const std::string* action = DataItem<std::string>(outData, 0);
    closings.emplace_back(cancelled, action ? *action : "");
  });
  ASSERT_NE(DataItem<int>(first->shownWith, 0), nullptr);
  EXPECT_EQ(*DataItem<int>(first->shownWith, 0), 3);
  // The data keeps its exact type: an int is no long.
  EXPECT_EQ(DataItem<long>(first->shownWith, 0), nullptr);
  EXPECT_EQ(popups->ActivePopups().size(), 1u);
  Settle();
  EXPECT_TRUE(InSight(*first));
  if (FourStates()) EXPECT_EQ(first->GetState(), Popup::State::Shown);

  first->HideWithAction("next_level");
  // Checked before Settle: the callback has already run, once, and an action does not count as a
  // cancel.
  EXPECT_EQ(closings, (std::vector<std::pair<bool, std::string>>{{false, "next_level"}}));
  EXPECT_TRUE(popups->ActivePopups().empty());
  Settle();
  EXPECT_FALSE(InSight(*first));
  EXPECT_FALSE(first->GetNode().IsActive());
}

TEST_P(PopupsTest, AnUnknownIdIsLoggedOnceAndChangesNothing) {
  bool called = false;
  popups->Show("shop", {}, [&](bool, const PopupData&) { called = true; });
  EXPECT_EQ(CountLogged("[PopupController] Popup with id shop does not exist"), 1);
  EXPECT_TRUE(popups->ActivePopups().empty());
  EXPECT_FALSE(called);
}

TEST_P(PopupsTest, ShownAgainWhileItFadesOutAPopupStaysClosedOrOpensAgainForGood) {
  popups->Show("first");
  Settle();
  int firstCalls = 0, secondCalls = 0;
  first->Hide(true);
  // Short enough that the fade out is still under way when Show is called again.
  RunFor(std::chrono::milliseconds(50));
  popups->Show("first", {}, [&](bool, const PopupData&) { ++firstCalls; });
  popups->Show("first", {}, [&](bool, const PopupData&) { ++secondCalls; });
  Settle();
  if (FourStates()) {
    // Refused: it is not pushed, and it ends out of sight.
    EXPECT_FALSE(InSight(*first));
    EXPECT_EQ(first->GetState(), Popup::State::Hidden);
    EXPECT_TRUE(popups->ActivePopups().empty());
    return;
  }
  // A popup that keeps a flag opens again and stays in sight, is listed once, and calls the latest callback.
  EXPECT_TRUE(InSight(*first));
  EXPECT_TRUE(first->IsShowing());
  EXPECT_EQ(popups->ActivePopups().size(), 1u);
  PressBack();
  // The second Show replaced the callback of the first, which is therefore never called.
  EXPECT_EQ(std::pair(firstCalls, secondCalls), std::pair(0, 1));
  EXPECT_TRUE(popups->ActivePopups().empty());
}

TEST_P(PopupsTest, HidingDuringTheZoomStopsItWhereItStands) {
  Node& container = first->GetNode().AddChild("card");
  first->animType = Popup::AnimType::Zoom;
  first->animContainer = &container;
  bool cancelledGiven = false;
  popups->Show("first", {}, [&](bool cancelled, const PopupData&) { cancelledGiven = cancelled; });
  RunFor(std::chrono::milliseconds(100));
  // Taken midway through the zoom, so a later jump to 0 or 1 would be noticed.
  const float scale = container.Scale().y;
  EXPECT_GT(scale, 0);
  EXPECT_LT(scale, 1);
  first->Hide(true);
  // The opener hears of the cancel right away, not when the popup is out of sight.
  EXPECT_TRUE(cancelledGiven);
  Settle();
  EXPECT_FALSE(InSight(*first));
  if (FourStates()) EXPECT_FLOAT_EQ(container.Scale().y, scale);
}

TEST_P(PopupsTest, APopupShownTwiceThroughTheManagerIsListedOnce) {
  popups->Show("first");
  popups->Show("first");
  EXPECT_EQ(popups->ActivePopups().size(), 1u);
  PressBack();
  // One press empties the list; a duplicate entry would have been left behind.
  EXPECT_TRUE(popups->ActivePopups().empty());
  EXPECT_FALSE(first->IsShowing());
}

TEST_P(PopupsTest, TheHookBeforeEveryShowRunsFirst) {
  std::vector<std::string> steps;
  // Records whether first was already open when the hook ran. It is not at its own Show, and it is
  // at the next one, which shows that the hook runs for an unknown id too.
  popups->beforeShow = [&] { steps.push_back(first->IsShowing() ? "shown" : "release"); };
  popups->Show("first");
  popups->Show("missing");
  EXPECT_EQ(steps, (std::vector<std::string>{"release", "shown"}));
}

}  // namespace
}  // namespace zen::levelpack
