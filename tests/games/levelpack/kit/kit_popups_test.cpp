/*
 * Runs the settings, granted-reward and not-enough-currency popups through the popup manager,
 * under the policy of each of the four games. Add builds the menus and registers the popup under
 * test, Open shows it by id, and closings collects the cancelled flag whenever a popup opened that
 * way closes. Effects outside the popup, such as opened links, rewarded videos and input blocking,
 * are caught by handlers that the tests install. Where a policy lacks a feature, the test skips or
 * expects the control to be absent.
 */
#include "games/levelpack/kit/kit_popups.h"

#include <string>
#include <vector>

#include "engine/canvas/button.h"
#include "engine/system/device.h"
#include "engine/system/outside.h"
#include "games/levelpack/kit/kit_scene.h"
#include "games/levelpack/kit/sound_manager.h"
#include "platform/device/support_config.h"

namespace zen::levelpack {
namespace {

class KitPopupsTest : public KitMenusTest {
 protected:
  /// The menus with a sound manager, whose effects flags start as the game's sets them, and the popup under `id`.
  template <class T>
  T& Add(const std::string& id) {
    // Has to come first, since it creates the "ui" node and the popup manager used below. It
    // builds a whole set of menus, so a test calls Add once and registers further popups by hand.
    BuildMenus();
    sounds = &Scene().AddChild("sounds").Add<SoundManager>(Policy());
    Node& node = Scene().Find("ui")->AddChild(id);
    if (Policy().popupStates == KitPolicy::PopupStates::ShowingFlag) node.SetActive(false);
    auto& popup = node.Add<T>(Policy());
    // The manager already exists with its own list of popups, so this one is registered under its
    // id before Open can find it.
    popups->Add(id, popup);
    popup.Initialize();
    RunFrames();
    return popup;
  }

  // The callback runs when the popup closes, not when it opens, so closings stays empty while the
  // popup is up. Settle gives the opening animation time to end.
  void Open(const std::string& id, PopupData data = {}) {
    popups->Show(id, std::move(data), [this](bool cancelled, const PopupData&) { closings.push_back(cancelled); });
    Settle();
  }

  // Tells whether the sound control in the settings drives the shell's app-wide sound or the sound
  // manager's effects flag.
  bool AppToggles() const { return Policy().soundSetting == KitPolicy::SoundSetting::AppToggle; }

  SoundManager* sounds = nullptr;
  std::vector<bool> closings;
};

INSTANTIATE_TEST_SUITE_P(Games, KitPopupsTest, kAllGames, GameName);

TEST_P(KitPopupsTest, OpeningTheSettingsShowsTheSoundStateWithoutChangingIt) {
  auto& settings = Add<SettingsPopup>("settings");
  // BuildMenus switched the shell's sound on, so both states are turned off after Add. A popup
  // that wrote a default control state back while opening would flip one of them and fail the
  // checks.
  Shell::Instance()->SetSoundEnabled(false);
  sounds->SetSoundTypeOnOff(false);
  Open("settings");
  EXPECT_FALSE(Shell::Instance()->SoundEnabled());
  EXPECT_FALSE(sounds->IsSoundEffectsOn());
  if (AppToggles()) {
    ASSERT_NE(settings.AppToggle(), nullptr);
    EXPECT_FALSE(settings.AppToggle()->IsOn());
    settings.AppToggle()->SetOn(true);
    EXPECT_TRUE(Shell::Instance()->SoundEnabled());
  } else {
    ASSERT_NE(settings.SoundSlider(), nullptr);
    EXPECT_FALSE(settings.SoundSlider()->IsOn());
    settings.SoundSlider()->SetToggle(true, true);
    EXPECT_TRUE(sounds->IsSoundEffectsOn());
  }
  EXPECT_EQ(settings.MusicSlider() != nullptr, Policy().settingsHaveExtras);
  if (settings.MusicSlider()) {
    settings.MusicSlider()->SetToggle(true, false);
    EXPECT_TRUE(sounds->IsMusicOn());
  }
}

TEST_P(KitPopupsTest, ThePrivacyPolicyClosesTheSettingsAndOpensTheLink) {
  Add<SettingsPopup>("settings");
  std::vector<std::string> opened;
  // The handler receives outside calls of other kinds too, so it keeps the values of "url" calls
  // and no others.
  Slot<OutsideCalls>().Made.Connect(*this, [&](const OutsideCall& call) {
    if (call.kind == "url") opened.push_back(call.value);
  });
  Open("settings");
  Scene().Find("privacy")->Require<Button>().Clicked.Raise();
  // Comparing the whole list also proves that the popup closed exactly once. No frame runs after
  // the click, so both the closing and the link have to be reported at once.
  EXPECT_EQ(closings, std::vector<bool>{true});
  EXPECT_EQ(opened, std::vector<std::string>{SupportConfig::Instance().PrivacyPolicyUrl});
  // Two empty strings would pass the comparison above, so the link is also checked to hold some
  // text.
  EXPECT_FALSE(opened.front().empty());
}

TEST_P(KitPopupsTest, TheRulesCloseTheSettingsFirstAndOpenTheTutorialToContinue) {
  auto& settings = Add<SettingsPopup>("settings");
  std::string buttonText;
  settings.setTutorialButtonText = [&](const std::string& text) { buttonText = text; };
  // A scene without its tutorial logs that, and the settings close all the same.
  Open("settings");
  // Called directly because the "rules" node exists only under policies whose settings have rules,
  // while this handler is tested for every game.
  settings.OnClickRulesButton();
  EXPECT_TRUE(Logged("Popup with id tutorial does not exist"));
  EXPECT_EQ(buttonText, "");
  Settle();
  // Forgets the closing from the first half, so the comparison below counts the second one alone.
  closings.clear();
  Node& tutorial = Scene().Find("ui")->AddChild("tutorial");
  auto& tutorialPopup = tutorial.Add<TestPopup>(Policy());
  popups->Add(PopupIds::kTutorial, tutorialPopup);
  tutorialPopup.Initialize();
  Open("settings");
  EXPECT_EQ(Scene().Find("rules") != nullptr, Policy().settingsHaveRules);
  settings.OnClickRulesButton();
  EXPECT_EQ(closings, std::vector<bool>{true});
  EXPECT_TRUE(tutorialPopup.IsShowing());
  EXPECT_EQ(buttonText, "CONTINUE");
}

TEST_P(KitPopupsTest, TheHiddenDebugEntryOpensFromTheEleventhTap) {
  if (!Policy().settingsHaveExtras) GTEST_SKIP() << "The game's settings have no debug entry";
  Slot<Device>().appVersion = "2.4.0";
  Slot<Device>().buildNumber = 311;
  auto& settings = Add<SettingsPopup>("settings");
  std::vector<bool> blocked;
  settings.blockGameInput = [&](bool block) { blocked.push_back(block); };
  Open("settings");
  EXPECT_EQ(settings.VersionText()->Text(), "2.4.0 (311)");
  Button& version = Scene().Find("version")->Require<Button>();
  // Ten taps must do nothing. Taps eleven and twelve each try to open the popup, which is not
  // registered here, so two log lines stand for two attempts.
  for (int tap = 0; tap < 10; ++tap) version.Clicked.Raise();
  EXPECT_FALSE(Logged("Popup with id debug does not exist"));
  version.Clicked.Raise();
  version.Clicked.Raise();
  EXPECT_EQ(CountLogged("Popup with id debug does not exist"), 2);
  settings.Hide(true);
  // Input is blocked once on showing and released once on hiding; a missing or doubled call would
  // change this list.
  EXPECT_EQ(blocked, (std::vector<bool>{true, false}));
}

TEST_P(KitPopupsTest, TheRewardPopupShowsTheAmountOrTheTextsItWasGiven) {
  auto& granted = Add<RewardAdGrantedPopup>("granted");
  switch (Policy().grantedData) {
    case KitPolicy::GrantedData::AmountAndCurrency: {
      auto& bound = Scene().AddChild("hint count").Add<Label>();
      bound.SetText("stale");
      // Add has already built the currencies without a label, and SettingsOf gives read-only
      // access, so the label is bound through a cast. Its "stale" text shows whether closing the
      // popup really rewrites it.
      const_cast<CurrencySettings*>(currencies_->SettingsOf("hints"))->currencyText = &bound;
      Open("granted", {std::any(3), std::any(std::string("hints"))});
      EXPECT_EQ(granted.AmountText()->Text(), "x 3");
      PressBack();
      Settle();
      // Closed, it is no longer counted as open, and the currency's text shows the amount held.
      EXPECT_TRUE(popups->ActivePopups().empty());
      EXPECT_EQ(bound.Text(), std::to_string(currencies_->GetAmount("hints")));
      // Data of the wrong kind is logged and shows nothing.
      Open("granted", {std::any(std::string("3"))});
      // The same popup showed "x 3" before, so an empty text means the old amount was cleared and
      // not left standing.
      EXPECT_EQ(granted.AmountText()->Text(), "");
      EXPECT_TRUE(Logged("shown without an amount and a currency"));
      break;
    }
    case KitPolicy::GrantedData::TitleAndMessage:
      // The second item is a number where a text is expected: the title still shows and the
      // message stays empty.
      Open("granted", {std::any(std::string("Free hints")), std::any(7)});
      EXPECT_EQ(granted.TitleText()->Text(), "Free hints");
      EXPECT_EQ(granted.MessageText()->Text(), "");
      break;
    case KitPolicy::GrantedData::None:
      Open("granted", {});
      EXPECT_TRUE(granted.IsShowing());
  }
}

TEST_P(KitPopupsTest, NotEnoughCurrencyOffersWhatTheSettingsAskAndGivesTheVideosReward) {
  if (Policy().currencies != KitPolicy::Currencies::SceneWithPopups) GTEST_SKIP() << "A failed spend is silent";
  auto& notEnough = Add<NotEnoughCurrencyPopup>("not_enough");
  std::function<void(bool)> video;
  // Keeps the completion callback instead of playing a video, so the test decides when the video
  // ends and whether it succeeded.
  notEnough.showAdReward = [&](std::function<void(bool)> completed) { video = std::move(completed); };
  const CurrencySettings settings{.showNotEnoughCurrencyPopup = true,
                                  .notEnoughCurrencyPopupId = "not_enough",
                                  .popupTitleText = "Out of hints",
                                  .popupHasRewardAdButton = true,
                                  .rewardButtonText = "Watch for 2",
                                  .rewardCurrencyId = "hints",
                                  .rewardAmount = 2,
                                  .showRewardAdGrantedPopup = true,
                                  .rewardAdGrantedPopupId = "first",
                                  .rewardAdGrantedPopupTitle = "Thanks"};
  Open("not_enough", {std::any(settings)});
  EXPECT_TRUE(notEnough.RewardAdButton()->IsActiveSelf());
  EXPECT_FALSE(notEnough.StoreButton()->IsActiveSelf());
  notEnough.OnRewardAdButtonClick();
  // False means the popup was not cancelled: taking the offer closes it as accepted, before the
  // video has finished.
  EXPECT_EQ(closings, std::vector<bool>{false});
  // Read after the click and before completion, so the gain of 2 can come from nothing but the
  // finished video; 3 hints become 5.
  const int before = currencies_->GetAmount("hints");
  video(true);
  EXPECT_EQ(currencies_->GetAmount("hints"), before + 2);
  // "first" serves as the granted popup because it keeps the data it was shown with, whose item 0
  // is the title.
  EXPECT_EQ(*DataItem<std::string>(first->shownWith, 0), "Thanks");
}

}  // namespace
}  // namespace zen::levelpack
