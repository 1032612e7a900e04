/*
 * Checks the helpers that talk to native plug-ins, the mail app and system dialogs. A test scripts
 * what a plug-in returns, calls the helper, and then either reads the result at once or runs time
 * forward until a reply or a timeout ends the task. Plug-ins can answer directly or later through
 * a message to a named node, and the request helpers have to cope with both as well as with
 * silence.
 */
#include "engine/system/device.h"
#include "engine/system/outside.h"
#include "engine/system/plugins.h"
#include "engine/system/resources.h"
#include "platform/device/cross_promo.h"
#include "platform/device/email_helper.h"
#include "platform/device/idfa_helper.h"
#include "platform/device/language_code.h"
#include "platform/device/memory_plugin.h"
#include "platform/device/native_install_data.h"
#include "platform/device/push_token_utils.h"
#include "platform/device/set_app_id_plugin.h"
#include "support/platform/platform_test.h"
#include "support/platform/scripted_dialogs.h"

namespace zen {
namespace {

using testing::ElementsAre;

// Scripts both ways in which a plug-in can reply. Answer fixes the direct return value of a
// method, where null stands for no answer yet; Message then plays the late reply that arrives at a
// node.
struct BridgesTest : PlatformTest {
  static void Answer(std::string_view className, std::string_view method, Json value) {
    // The handler keeps its own copy of the value because it is called after Answer has returned.
    Slot<Plugins>().Register(className, method, [value](const PluginCall&) { return value; });
  }
  static void Message(std::string_view node, std::string method, std::string text) {
    Slot<Plugins>().SendMessage(std::string(node), std::move(method), std::move(text));
  }
};

TEST_F(BridgesTest, TheStandInsAnswerEveryRequestWithinASecond) {
  const auto idfa = IDFAHelper::GetAsync();
  const auto appId = SetAppIdPlugin::RequestSetAppId();
  const auto pushToken = PushTokenUtils::GetAndroidPushToken(10);
  const auto referrer = NativeInstallData::RequestInstallReferrerData();
  RunFrames();
  // The scene goes away while the four requests are open. They must still finish, so nothing they
  // wait on may belong to the scene.
  UnloadScene();
  RunFor(1s);

  EXPECT_EQ(idfa.Result(), IDFAHelper::ZeroIDFA);
  EXPECT_TRUE(appId.Result());
  EXPECT_TRUE(pushToken.Result());
  EXPECT_TRUE(ParseJson(referrer.Result()).is_object());
  EXPECT_TRUE(ParseJson(NativeInstallData::GetDeviceInstallData()).is_object());
  const MemoryInfo memory = MemoryPlugin::GetMemoryInfo();
  EXPECT_GT(memory.AvailableMemoryMb(), 0);
  EXPECT_GT(memory.TotalMemory, memory.AvailableMemory);
}

TEST_F(BridgesTest, SilentPlugInsAreGivenTenSeconds) {
  // Null from the direct call means that the helper goes on waiting for a message, which never
  // comes here.
  Answer(IDFAPlugin::kClassName, "getIDFA", nullptr);
  Answer(SetAppIdPlugin::kClassName, "getSetAppId", nullptr);
  Answer(PushTokenUtils::kClassName, "getPushToken", nullptr);
  const auto idfa = IDFAHelper::GetAsync();
  const auto appId = SetAppIdPlugin::RequestSetAppId();
  const auto pushToken = PushTokenUtils::GetAndroidPushToken(10);
  // A timeout of 0 gives an empty result immediately; the result is read without running a frame.
  EXPECT_EQ(PushTokenUtils::GetAndroidPushToken(0).Result(), std::nullopt);

  RunFor(9.9s);
  EXPECT_FALSE(idfa.IsDone() || appId.IsDone() || pushToken.IsDone());
  // This brings the total to 10.2 s, a little past the limit of 10 s, so that the frame which
  // notices the timeout has run. The advertising id falls back to ZeroIDFA, the other two to no
  // value.
  RunFor(0.3s);
  EXPECT_EQ(idfa.Result(), IDFAHelper::ZeroIDFA);
  EXPECT_EQ(appId.Result(), std::nullopt);
  EXPECT_EQ(pushToken.Result(), std::nullopt);
}

TEST_F(BridgesTest, TheAdvertisingIdIsRememberedUntilARefresh) {
  int refreshes = 0;
  IDFAHelper::ForceRefreshed().Connect(*this, [&] { ++refreshes; });
  // The text is an id and a flag for limited tracking, split by a semicolon. The flag is read in
  // any case, and when it is true the id is withheld.
  Answer(IDFAPlugin::kClassName, "getCachedIDFA", "limited;TRUE");
  EXPECT_EQ(IDFAHelper::GetAsync().Result(), IDFAHelper::ZeroIDFA);
  Answer(IDFAPlugin::kClassName, "getCachedIDFA", "allowed;False");
  // The new plug-in answer is not seen yet, because GetAsync returns the remembered id.
  // ForceRefresh asks again and gets "allowed".
  EXPECT_EQ(IDFAHelper::GetAsync().Result(), IDFAHelper::ZeroIDFA);
  EXPECT_EQ(IDFAHelper::ForceRefresh().Result(), "allowed");
  Answer(IDFAPlugin::kClassName, "getCachedIDFA", "no flag");
  // Text without a semicolon can't be split into id and flag and counts as having no id.
  EXPECT_EQ(IDFAHelper::ForceRefresh().Result(), IDFAHelper::ZeroIDFA);
  // The signal comes from the two forced refreshes; the plain GetAsync calls don't raise it.
  EXPECT_EQ(refreshes, 2);
}

TEST_F(BridgesTest, AnOvertakenAppIdRequestEndsAtItsOwnTimeWithWhatHasArrived) {
  Answer(SetAppIdPlugin::kClassName, "getSetAppId", nullptr);
  const auto first = SetAppIdPlugin::RequestSetAppId();
  const auto second = SetAppIdPlugin::RequestSetAppId();
  // The message completes the newer request. The older one isn't woken; it runs into its own 10 s
  // limit, after 1 + 9.1 s here, and then returns the value that has arrived meanwhile.
  Message(SetAppIdPlugin::kReplyNode, "OnCompleted", "set");
  RunFor(1s);
  EXPECT_EQ(second.Result(), "set");
  EXPECT_FALSE(first.IsDone());
  RunFor(9.1s);
  EXPECT_EQ(first.Result(), "set");
}

TEST_F(BridgesTest, LanguageCodesAreCutToTwoPartsAndChineseFollowsTheSystem) {
  // Each row is plug-in locale, system language, expected code. A third part is dropped, as in
  // sr-Latn-RS. For Chinese the system language decides the script: zh-CN with a zh-TW system
  // becomes zh-Hant. If the system isn't Chinese, the locale stands.
  const std::array<const char*, 3> cases[] = {
      {"en-US", "en-US", "en-US"},   {"pt", "pt-BR", "pt"},         {"sr-Latn-RS", "sr-RS", "sr-Latn"},
      {"zh-CN", "zh-TW", "zh-Hant"}, {"zh-TW", "zh-CN", "zh-Hans"}, {"zh-TW", "de-DE", "zh-TW"},
  };
  for (const auto& [locale, system, expected] : cases) {
    Answer(LanguageCode::kClassName, "getDefaultLocale", locale);
    Slot<Device>().language = system;
    EXPECT_EQ(LanguageCode::Get(), expected);
  }
  Answer(LanguageCode::kClassName, "getDefaultLocale", nullptr);
  // The system language is still de-DE from the last row, so en-US is the fixed fallback and not
  // the system's language.
  EXPECT_EQ(LanguageCode::Get(), "en-US");
}

TEST_F(BridgesTest, MailLinksCarryOnlyTheFieldsThatAreGiven) {
  std::vector<std::string> links;
  Slot<OutsideCalls>().Made.Connect(*this, [&](const OutsideCall& call) { links.push_back(call.value); });
  // The separators of a link must be escaped inside a field: a bare & would end the body. The plus
  // sign becomes %2B and the space %20.
  EmailHelper::SendEmail("a@example.com", "Hi there", "1+1\n&");
  EmailHelper::SendEmail("a@example.com", "", "b");
  // With both fields empty the question mark is left out too.
  EmailHelper::SendEmail("a@example.com", "", "");
  EXPECT_THAT(links, ElementsAre("mailto:a@example.com?subject=Hi%20there&body=1%2B1%0A%26",
                                 "mailto:a@example.com?body=b", "mailto:a@example.com"));
}

TEST_F(BridgesTest, InstalledAppsAreTheListedOnesThatThePlugInFinds) {
  Slot<Plugins>().Register(CrossPromoAppCheck::kClassName, "check",
                           [](const PluginCall& call) { return call.arguments.at(0) != "b"; });
  Slot<Resources>().OverrideJson("CrossPromoApps", R"([{"bundle_id":"c"},{"bundle_id":"b"},{"bundle_id":"a"}])");
  // The result keeps the order of the configured list, c before a, and leaves out b, which the
  // plug-in denies.
  EXPECT_THAT(CrossPromoHelper::InstalledApps(), ElementsAre("c", "a"));
  // Without the list there is nothing to ask about, which gives an empty result and no error.
  Slot<Resources>().OverrideJson("CrossPromoApps", std::nullopt);
  EXPECT_TRUE(CrossPromoHelper::InstalledApps().empty());
}

TEST_F(BridgesTest, AMessageAlwaysGivesTrueAndAQuestionOnlyForYes) {
  const auto dialogs = ScriptedDialogs::Install();
  std::vector<bool> told;
  const auto tell = [&](bool result) { told.push_back(result); };
  const auto message = NativePopups::ShowPopup("Title", "Text", "OK", tell);
  const auto declined = NativePopups::ShowPopup("Title", "Text", "Yes", "No", tell);
  // The callback is optional; this answer is available through the task alone, so told receives
  // two entries for three dialogs.
  const auto accepted = NativePopups::ShowPopup("Title", "Text", "Yes", "No");
  // The presses answer the dialogs in the order in which they were shown. The first "no" closes
  // the one-button message, which still reports true.
  dialogs->PressNo();
  dialogs->PressNo();
  dialogs->PressYes();

  EXPECT_THAT(told, ElementsAre(true, false));
  EXPECT_TRUE(message.Result());
  EXPECT_FALSE(declined.Result());
  EXPECT_TRUE(accepted.Result());
}

}  // namespace
}  // namespace zen
