#include "ads/consent/google_cmp.h"
#include "ads/consent/google_cmp_popup.h"
#include "ads/consent/idfa_popup.h"
#include "ads/consent/tc_string.h"
#include "engine/system/plugins.h"
#include "platform/core/data_regulations_manager.h"
#include "standins/consent_plugin.h"
#include "support/engine/gestures.h"
#include "support/platform/platform_test.h"
#include "support/platform/scripted_dialogs.h"

namespace zen::Vantor::Popups {
namespace {

using testing::ElementsAre;

/// Digits 25 to 29 hold the last four special features, the 24 purposes, and four legitimate interests.
std::string TcString(std::string_view digits) {
  // The result has 1 + 24 + 5 + 14 = 44 characters, and `_` is the digit with all six bits set, so
  // a reader that is off by even one bit picks up ones from the neighbours.
  return "C" + std::string(24, '_') + std::string(digits) + std::string(14, '_');
}

TEST(TcString, ReadsThePurposesOfTheCoreSegmentAndNothingBesideThem) {
  // The two high bits of the first digit and the four low bits of the last lie outside the
  // purposes. `wAAAP` sets just those (110000 and 001111) and must read as 0, while `I` (001000)
  // sets purpose 1, the lowest bit of the result. The text cut to 30 characters still has all its
  // purpose digits and is refused all the same.
  const std::pair<std::string, std::optional<Tcf::Purposes>> kCases[] = {
      {TcString("wAAAP"), 0},
      {TcString("IAAAA"), 1},
      {TcString("AAAAQ"), 1 << 23},
      {TcString("KgAAA") + ".YAAAAAAAAAAA", 0b10101},
      {TcString("P___w") + "==", 0xFFFFFF},
      {"", std::nullopt},
      {TcString("IAAAA").substr(0, 30), std::nullopt},
      {TcString("I AAA"), std::nullopt},
      {"B" + TcString("IAAAA").substr(1), std::nullopt},
  };
  for (const auto& [text, purposes] : kCases) EXPECT_EQ(Tcf::ReadPurposesConsent(text), purposes) << text;
}

class ConsentTest : public PlatformTest {
 protected:
  static void Answer(std::string_view button) {
    // The form needs time to come up before its button can be tapped, and the frames after the tap
    // let the answer reach the waiting task.
    RunFor(0.5s);
    gestures::Tap(button);
    RunFrames(2);
  }

  GoogleCMPPopup form_;
  IDFAPopup idfa_;
};

TEST_F(ConsentTest, ASecondFormIsAwaitedAndCanWithdrawTheConsent) {
  const Task<> first = form_.Show("App_Start");
  Answer("accept");
  EXPECT_TRUE(first.IsDone());
  EXPECT_TRUE(SDK::DataRegulations().GDPRConsentStatus());
  EXPECT_EQ(events_.Last("GDPR_Consent").Payload,
            (Payload{{"type", "google_cmp_popup"}, {"tcstring", GoogleCMP::TCString()}}));
  EXPECT_THAT(events_.TakeNames(), ElementsAre("GDPR_View", "GDPR_Consent"));

  // Both calls wait for the same form: one answer ends both tasks, and a single `GDPR_View` is
  // logged. A refusal logs no `GDPR_Consent`, but it does overwrite the consent given before.
  const Task<> second = form_.Show("Game_Start"), overlapping = GoogleCMP::ShowPopup();
  EXPECT_FALSE(second.IsDone());
  Answer("refuse");
  EXPECT_TRUE(second.IsDone() && overlapping.IsDone());
  EXPECT_FALSE(gestures::IsVisible("refuse"));
  EXPECT_FALSE(SDK::DataRegulations().GDPRConsentStatus());
  EXPECT_THAT(events_.TakeNames(), ElementsAre("GDPR_View"));
}

TEST_F(ConsentTest, TheFormWaitsForThePluginsInformation) {
  // Without the plugin's information consent does not count as required, yet a form that was asked
  // for is kept and comes up once the information arrives.
  Slot<ConsentStandIn>().hasInformation = false;
  EXPECT_FALSE(GoogleCMP::ConsentRequired());
  GoogleCMP::ShowPopup();
  RunFor(0.5s);
  EXPECT_FALSE(gestures::IsVisible("accept"));
  Slot<ConsentStandIn>().DeliverInformation();
  RunFor(0.5s);
  EXPECT_TRUE(gestures::IsVisible("accept"));
}

TEST_F(ConsentTest, AFailingPluginFailsTheFormAndAnUnreadableAnswerIsARefusal) {
  auto& plugins = Slot<Plugins>();
  // The exception surfaces from the task's result, and no decision is stored, so the player still
  // counts as not asked.
  plugins.Register(GoogleCMP::kClassName, "showCMPPopup", [](const PluginCall&) -> Json { throw PluginError("no"); });
  EXPECT_THROW(form_.Show("App_Start").Result(), PluginError);
  EXPECT_FALSE(SDK::DataRegulations().HasGDPRConsentStatus());

  plugins.Register(GoogleCMP::kClassName, "showCMPPopup", [&](const PluginCall&) {
    plugins.SendMessage("GoogleCMPCallback", "OnFormPresentationFinished", "");
    return Json();
  });
  form_.Show("App_Start");
  RunFrames();
  EXPECT_TRUE(Logged("[VNTSDK][GoogleCMP] Exception during TCString parsing"));
  // Both checks are needed: a status of false alone would not tell a stored refusal from no
  // decision at all.
  EXPECT_TRUE(SDK::DataRegulations().HasGDPRConsentStatus());
  EXPECT_FALSE(SDK::DataRegulations().GDPRConsentStatus());
}

TEST_F(ConsentTest, TheAdvertisingIdSequenceRunsTheStepsThatAreOnUntilOneIsDeclined) {
  const auto dialogs = ScriptedDialogs::Install();
  // With no step switched on the sequence is done at once and logs nothing.
  EXPECT_TRUE(idfa_.Show("App_Start").IsDone());
  EXPECT_TRUE(events_.All().empty());

  SetRemote(R"({"ios_idfa_explainer_popup_enabled": true, "ios_idfa_explainer_popup_accepts_gdpr": true,
                "ios_idfa_fake_native_popup_enabled": true, "ios_idfa_native_popup_enabled": true})");
  const Task<> declined = idfa_.Show("App_Start");
  // The explainer offers no way to decline, and its yes also gives the GDPR consent. The next
  // dialog can be declined, which ends the sequence before the native one.
  EXPECT_FALSE(dialogs->shown.back().no);
  dialogs->PressYes();
  EXPECT_TRUE(SDK::DataRegulations().GDPRConsentStatus());
  EXPECT_TRUE(dialogs->shown.back().no);
  dialogs->PressNo();
  EXPECT_TRUE(declined.IsDone());
  EXPECT_EQ(events_.Last("Screen_Interaction").ArgumentValue, "decline");
  EXPECT_THAT(events_.TakeNames(), ElementsAre("GDPR_View", "Screen_Shown", "Screen_Interaction", "GDPR_Consent",
                                               "Screen_Shown", "Screen_Interaction"));

  // Only the explainer is named here, and the flags set earlier stay on, so the sequence still
  // gets to the native dialog.
  SetRemote(R"({"ios_idfa_explainer_popup_enabled": false})");
  idfa_.Show("Game_Start");
  dialogs->PressYes();
  EXPECT_EQ(events_.Last("Screen_Shown").ArgumentValue, "native");
  EXPECT_EQ(events_.Last("Screen_Shown").Payload, (Payload{{"source", "Game_Start"}}));
  EXPECT_EQ(events_.Last("Screen_Interaction").ArgumentValue, "accept");
}

}  // namespace
}  // namespace zen::Vantor::Popups
