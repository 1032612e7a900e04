/*
 * Runs the built-in popups through PopupManager and answers them by tapping their buttons. Each
 * reported start registers, counts and then shows; the answers are kept across Restart(), so a
 * later start can be checked against an earlier answer. The GDPR popup is also asked directly,
 * since it depends on what the game server said at its start.
 */
#include "ads/consent/gdpr_popup.h"
#include "ads/popups/popup_manager.h"
#include "ads/popups/push_notifications_popups.h"
#include "ads/push/push_notifications_interface.h"
#include "engine/canvas/input_capture.h"
#include "engine/system/outside.h"
#include "platform/core/data_regulations_manager.h"
#include "platform/core/prefs_ex.h"
#include "standins/consent_plugin.h"
#include "support/engine/gestures.h"
#include "support/platform/game_server_test.h"

namespace zen::Vantor::Popups {
namespace {

using gestures::IsVisible;

class StandardPopupsTest : public GameServerTest {
 protected:
  /// Each is due at its first two counted starts.
  void Order(const std::vector<std::string>& names) {
    Json popups{{"order", names}};
    for (const auto& name : names) {
      popups["triggers"][name] = ParseJson(R"({"conditions": [{"app_starts": [1, 2], "game_starts": [0]}]})");
    }
    SetRemote(PrintJson({{"popups", popups}}));
  }

  static Task<> ReportAppStart() {
    auto& manager = PopupManager::Instance();
    manager.RegisterStandardPopups();
    // Must come before ShowPopups: the conditions begin at start 1, so at 0 nothing would be due.
    manager.IncrementAppStartCount();
    return manager.ShowPopups("App_Start");
  }

  static void Answer(std::string_view button) {
    // Lets the popup finish opening before the tap; the frames after it let the run move on to the
    // next popup.
    RunFor(0.5s);
    gestures::Tap(button);
    RunFrames(2);
  }
};

TEST_F(StandardPopupsTest, ConsentAndThePermissionAreAskedInOrderAndTheirAnswersKept) {
  Order({"IDFA", "Google_CMP", "Allow_Notifications", "PushNotifications_Retry_OptIn"});
  PrefsEx::SetBool(ConsentStandIn::kRequiredKey, true);
  const Task<> run = ReportAppStart();
  EXPECT_EQ(Slot<Stage>().Root().Find("allow"), nullptr);
  Answer("accept");
  Answer("allow");
  EXPECT_EQ(run.Status(), TaskStatus::Completed);
  EXPECT_EQ(InputCapture::Current(), nullptr);

  PrefsEx::SetBool(ConsentStandIn::kRequiredKey, false);
  Restart();
  // Start 2 is still within the conditions, yet nothing is left to ask, so the run ends without a
  // tap.
  EXPECT_EQ(ReportAppStart().Status(), TaskStatus::Completed);
  EXPECT_TRUE(SDK::DataRegulations().GDPRConsentStatus());
  EXPECT_EQ(SDK::PushNotifications().PermissionStatus(), PermissionStatus::Authorized);
}

TEST_F(StandardPopupsTest, APlayerWhoRefusedNotificationsIsOfferedTheSettings) {
  // The retry comes first in the order but has no refusal to act on at the first start, so the tap
  // below reaches the permission prompt.
  Order({"PushNotifications_Retry_OptIn", "Allow_Notifications"});
  ReportAppStart();
  Answer("don't allow");

  Restart();
  int opened = 0;
  Slot<OutsideCalls>().Made.Connect(*this,
                                    [&](const OutsideCall& call) { opened += call.kind == "notification_settings"; });
  const Task<> run = ReportAppStart();
  Answer("Cancel");
  EXPECT_TRUE(run.IsDone());
  EXPECT_EQ(opened, 0);

  // A second report in the same run leaves the count at 2, so the popup is due again.
  ReportAppStart();
  RunFor(0.5s);
  EXPECT_TRUE(IsVisible("Notifications not Available"));
  Answer("Settings");
  EXPECT_EQ(opened, 1);
}

TEST_F(StandardPopupsTest, ADeclinedExplanationSparesTheSystemPromptOnlyWhenItIsSwitchedOn) {
  struct Declined : PushNotificationsPopup {
    Task<bool> ShowPreemptivePopup() override { co_return false; }
  } popup;
  SetRemote(R"({"should_show_push_preemptive_popup": true})");
  EXPECT_TRUE(popup.Show("App_Start").IsDone());
  SetRemote(R"({"should_show_push_preemptive_popup": false})");
  // Still open, because with the switch off the explanation is not asked and the system prompt
  // waits for an answer.
  EXPECT_FALSE(popup.Show("App_Start").IsDone());
}

TEST_F(StandardPopupsTest, TheGdprPopupIsDueWhileTheServerSaysSoAndNothingIsDecided) {
  constexpr TriggerCondition kFirstStart{.AppStart = 1};
  Order({"GDPR"});
  GDPRPopup popup;
  EXPECT_FALSE(popup.IncrementAppStartCount());
  EXPECT_FALSE(popup.ShouldShow(kFirstStart));

  server.AnswerInitWith(R"({"data_regulations": {"gdpr": true}})");
  Start();
  EXPECT_TRUE(popup.IncrementAppStartCount());
  EXPECT_TRUE(popup.ShouldShow(kFirstStart));
  EXPECT_FALSE(popup.ShouldShow({.AppStart = 3}));
  // A refusal is a decision too.
  SDK::DataRegulations().SetGDPRConsentStatus(false);
  EXPECT_FALSE(popup.ShouldShow(kFirstStart));

  Restart();
  server.AnswerInitWith("{}");
  Start();
  EXPECT_TRUE(GDPRPopup::AppliesForGDPR());
  // Building a popup after the start takes up the server's latest answer, which no longer names
  // GDPR; until then the stored one holds.
  const GDPRPopup registeredLate;
  EXPECT_FALSE(GDPRPopup::AppliesForGDPR());
}

}  // namespace
}  // namespace zen::Vantor::Popups
