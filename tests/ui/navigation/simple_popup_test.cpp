/*
 * Drives a question popup and a consent screen with simulated taps and key presses, then reads
 * back what they answer, report and show. Each test opens one on the scene that the fixture built
 * and lets it settle before pressing anything. Results are read after another settling, since a
 * popup has to finish closing before its task holds an answer.
 */
#include "ui/navigation/simple_popup.h"

#include "engine/canvas/pointer_handlers.h"
#include "engine/system/languages.h"
#include "engine/system/outside.h"
#include "engine/system/resources.h"
#include "platform/core/data_regulations_manager.h"
#include "platform/core/sdk.h"
#include "platform/device/support_config.h"
#include "support/platform/ui_test.h"
#include "ui/navigation/gdpr_screen.h"
#include "ui/style/text.h"

namespace zen {
namespace {

using testing::ElementsAre;

class PopupTest : public UiTest {
 protected:
  PopupTest() { BuildScene(TemplatesOf<Vantor::UI::GDPRScreen>()); }
};

TEST_F(PopupTest, EachWayOfClosingGivesItsAnswerAsAScreenAndAsASystemDialog) {
  struct Case {
    bool hasNoButton;
    std::string press;
    bool answer;
  };
  for (const auto kind : {PopupKind::Screen, PopupKind::Native}) {
    // Back answers like the no button while there is one, and like yes when yes is the only choice
    // left.
    for (const auto& [hasNoButton, press, answer] :
         {Case{true, "yes", true}, {true, "no", false}, {true, "back", false}, {false, "back", true}}) {
      std::vector<bool> actions;
      const auto result = navigation_->ShowPopup<SimplePopup>({.HasNoButton = hasNoButton,
                                                               .YesButtonAction = [&] { actions.push_back(true); },
                                                               .NoButtonAction = [&] { actions.push_back(false); },
                                                               .ScreenShownEvent = Event{.ScreenName = "Question"}},
                                                              kind);
      Settle();
      // The no button stays in the tree when it is not wanted and is only inactive, so looking it
      // up works in both cases.
      EXPECT_EQ(Slot<Stage>().Root().Find("no")->IsActive(), hasNoButton);
      press == "back" ? gestures::PressKey(Key::Back) : gestures::Tap(press);
      // The action has run before the popup has settled; the result is read only after that.
      EXPECT_THAT(actions, ElementsAre(answer));
      Settle();
      EXPECT_EQ(result.Result(), answer);
      // Taking the names empties the record, so each pass sees its own single event.
      EXPECT_THAT(events_.TakeNames(), ElementsAre("Screen_Shown"));
    }
  }
}

TEST_F(PopupTest, ItsTextsFollowTheLanguageForAsLongAsItLives) {
  Slot<Resources>().Override("languages/game/en.json", R"({"Agree": "Fine"})");
  navigation_->Push<SimplePopup>({.YesButtonTextKey = "Agree"});
  Settle();
  // The popup is already open here, so its label has to change in place.
  Slot<Languages>().LoadTable("game");
  EXPECT_EQ(gestures::Visible("yes").GetInChildren<Label>()->Text(), "Fine");
  EXPECT_EQ(gestures::Visible("no").GetInChildren<Label>()->Text(), "No");
  UnloadScene();
  // A subscription that outlived the popup would be called on a destroyed object at the next
  // language change.
  EXPECT_FALSE(Slot<Languages>().Changed.HasSubscribers());
}

TEST_F(PopupTest, TheConsentScreenOpensItsLinksAndStoresTheConsent) {
  // A set, because the sweep below can tap the same link many times.
  std::set<std::string> opened;
  Slot<OutsideCalls>().Made.Connect(*this, [&](const OutsideCall& call) {
    if (call.kind == "url") opened.insert(call.value);
  });
  auto& screen = navigation_->Push<Vantor::UI::GDPRScreen>();
  const auto closed = screen.CloseTask();
  Settle();

  const Rect text = screen.GetNode().GetInChildren<PressListener>()->GetNode().WorldRect();
  // The test does not know where the links lie, so it taps a grid over the whole text, 30 apart
  // across and 15 down. A link smaller than that could slip between the points.
  for (Vec2 point = text.min + 5.0f; point.y < text.max.y; point.y += 15) {
    for (point.x = text.min.x; point.x < text.max.x; point.x += 30) {
      gestures::Tap(point);
    }
  }
  const auto& support = SupportConfig::Instance();
  EXPECT_THAT(opened, testing::UnorderedElementsAre(support.PrivacyPolicyUrl, support.TermsAndConditionsUrl));

  gestures::Tap("accept");
  Settle();
  EXPECT_TRUE(closed.Result());
  EXPECT_TRUE(SDK::DataRegulations().GDPRConsentStatus());
  EXPECT_THAT(events_.Names(), ElementsAre("GDPR_View", "GDPR_Consent"));
  EXPECT_EQ(events_.Last("GDPR_Consent").Payload.At("type"), "gdpr_popup");
}

}  // namespace
}  // namespace zen
