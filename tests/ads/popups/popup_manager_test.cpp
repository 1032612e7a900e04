/*
 * Drives PopupManager with prompts that stay open until the test ends them, so the test decides
 * when a run may go on. The remote settings give the order and the trigger conditions, the counts
 * of app starts live as JSON in the preferences, and ShowPopups awaits the due popups in turn.
 * What was shown gathers in one list, as name and source, so a test can check the order as well as
 * an absence.
 */
#include "ads/popups/popup_manager.h"

#include "ads/popups/localization_helper.h"
#include "engine/system/device.h"
#include "engine/system/preferences.h"
#include "engine/system/resources.h"
#include "platform/core/logs.h"
#include "support/platform/platform_test.h"

namespace zen::Vantor::Popups {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Stays open until its `closing` is ended.
struct Prompt : Popup {
  Prompt(std::string name, std::vector<std::string>& shown) : name(std::move(name)), shown(shown) {}

  std::string Name() const override { return name; }
  Task<> Show(std::string source) override {
    shown.push_back(name + " " + source);
    co_await closing.GetTask();
  }

  std::string name;
  std::vector<std::string>& shown;
  CompletionSource<> closing;
};

class PopupManagerTest : public PlatformTest {
 protected:
  static PopupManager& Manager() { return PopupManager::Instance(); }
  static std::string StoredCounts() { return Slot<Preferences>().GetString(PopupManager::AppStartPerPopupPrefsKey); }

  // The returned copy shares its state with the prompt's own `closing`, so completing it ends that
  // prompt. Completed before the show, it makes a prompt that closes at once.
  CompletionSource<> Register(std::string name) {
    const auto prompt = std::make_shared<Prompt>(std::move(name), shown_);
    Manager().RegisterPopup(prompt);
    return prompt->closing;
  }

  // Counts of zero are what a test has before it counts anything, so both are due without an
  // increment. B precedes A, the reverse of the order in which the first test registers them.
  void MakeBothDueAtOnce() {
    SetRemote(R"({"popups": {"order": ["B", "Unknown", "A"], "triggers": {
        "A": {"conditions": [{"app_starts": [0], "game_starts": [0]}]},
        "B": {"conditions": [{"app_starts": [0], "game_starts": [0]}]}}}})");
  }

  std::vector<std::string> shown_;
};

TEST_F(PopupManagerTest, ShowsDuePopupsOneAfterAnotherInTheRemoteOrder) {
  Logs::SetLogLevel(LogLevel::Info);
  MakeBothDueAtOnce();
  const auto a = Register("A"), b = Register("B");
  const Task<> run = Manager().ShowPopups("App_Start");
  EXPECT_THAT(shown_, ElementsAre("B App_Start"));
  // Completing B resumes the run inside this call, so A is up without a frame in between.
  b.Complete();
  EXPECT_THAT(shown_, ElementsAre("B App_Start", "A App_Start"));
  EXPECT_FALSE(run.IsDone());
  a.Complete();
  EXPECT_EQ(run.Status(), TaskStatus::Completed);
  for (const char* line : {"Registered popups: A, B", "Popup order: B, Unknown, A", "Popup \"Unknown\" not registered",
                           "> AppStart: 0 in [0], GameStart: 0 in [0]", "> Result: True"}) {
    EXPECT_TRUE(Logged(std::string("[VNTSDK][Popups] ") + line)) << line;
  }
}

TEST_F(PopupManagerTest, APopupThatIsReplacedWhileShownStillEndsItsRun) {
  MakeBothDueAtOnce();
  Register("A").Complete();
  const auto first = Register("B");
  const Task<> run = Manager().ShowPopups("App_Start");
  // Takes over the name while the first B is still open. The run has to go on waiting for the one
  // it showed; the newcomer is not shown, hence two entries and not three.
  Register("B");
  RunFrames();
  EXPECT_FALSE(run.IsDone());
  first.Complete();
  EXPECT_EQ(run.Status(), TaskStatus::Completed);
  EXPECT_EQ(shown_.size(), 2);
}

TEST_F(PopupManagerTest, AFailingPopupEndsTheRun) {
  MakeBothDueAtOnce();
  Register("A");
  const auto b = Register("B");
  const Task<> run = Manager().ShowPopups("Game_Start");
  // The exception travels through the awaiting run to Result(), and A, though due, is not reached.
  b.Fail(std::make_exception_ptr(std::runtime_error("broken")));
  EXPECT_THROW(run.Result(), std::runtime_error);
  EXPECT_THAT(shown_, ElementsAre("B Game_Start"));
}

TEST_F(PopupManagerTest, MatchesExactCountsOfStartsAcrossRunsAndOfGamesWithinOne) {
  SetRemote(R"({"popups": {"order": ["A"], "triggers": {
      "A": {"conditions": [{"app_starts": [1], "game_starts": [0]}, {"app_starts": [2, 3], "game_starts": [2]}]},
      "Unordered": {"conditions": [{"app_starts": [0, 1], "game_starts": [0]}]}}}})");
  // Each pass is one run of the app. The start count goes from 1 to 4 and is kept across
  // Restart(), while the game count goes from 0 to 3 and begins again. Start 2 with 2 games
  // matches the second condition; start 4 matches none.
  for (int run = 1; run <= 4; ++run, Restart()) {
    Register("A").Complete();
    Register("Unordered").Complete();
    Manager().IncrementAppStartCount();
    // A second increment in the same run counts nothing: after four runs A stands at 4, not 8.
    Manager().IncrementAppStartCount();
    for (int games = 0; games <= 3; ++games, Manager().IncrementGameStartCount()) {
      Manager().ShowPopups(fmt::format("{}/{}", run, games));
    }
  }
  EXPECT_THAT(shown_, ElementsAre("A 1/0", "A 2/2", "A 3/2"));
  EXPECT_EQ(StoredCounts(), R"({"A":4,"Unordered":0})");
}

TEST_F(PopupManagerTest, WhatTheServerLeavesOutOrSendsAsNullIsNeverDue) {
  Register("A");
  for (const char* popups : {
           "null",
           "[1]",
           R"({"order": null, "triggers": null})",
           R"({"order": [null, "A"], "triggers": {"A": null}})",
           R"({"order": ["A"], "triggers": {"A": {"conditions": null}}})",
           R"({"order": ["A"], "triggers": {"A": {"conditions": [null, {"app_starts": [0], "game_starts": null}]}}})",
       }) {
    // Doubled braces are fmt's escape for single ones: with "null" this gives {"popups": null}.
    SetRemote(fmt::format(R"({{"popups": {}}})", popups));
    EXPECT_EQ(Manager().ShowPopups("App_Start").Status(), TaskStatus::Completed) << popups;
  }
  EXPECT_THAT(shown_, IsEmpty());

  // A null entry is skipped on its own and does not spoil the usable ones beside it.
  SetRemote(R"({"popups": {"order": [null, "A"], "triggers": {"B": null,
      "A": {"conditions": [null, {"app_starts": [0], "game_starts": [0]}]}}}})");
  Manager().ShowPopups("App_Start");
  EXPECT_THAT(shown_, ElementsAre("A App_Start"));
}

TEST_F(PopupManagerTest, OnlyTheAdvertisingIdCountIsResetAndItHasADebugSetterOfItsOwn) {
  Slot<Preferences>().SetString(PopupManager::AppStartPerPopupPrefsKey, R"({"IDFA": 7, "Google_CMP": 3})");
  Manager().RegisterStandardPopups();
  Manager().IncrementAppStartCount();
  // No remote order is set here and the increment raises no count: 3 stays 3, and popups without
  // an entry are stored as 0. Only the 7 drops to 0.
  EXPECT_EQ(StoredCounts(), R"({"IDFA":0,"Google_CMP":3,"Allow_Notifications":0,"PushNotifications_Retry_OptIn":0})");
  PopupManagerDebugHelper::SetIdfaAppStartCount(2);
  PopupManagerDebugHelper::SetAppStartCount(5);
  EXPECT_EQ(StoredCounts(), R"({"IDFA":2,"Google_CMP":5,"Allow_Notifications":5,"PushNotifications_Retry_OptIn":5})");
}

TEST_F(PopupManagerTest, DamagedCountsStartAnew) {
  // The closing brace is missing and the count is text, so nothing can be kept: counting begins at
  // 0 and one start makes 1.
  Slot<Preferences>().SetString(PopupManager::AppStartPerPopupPrefsKey, R"({"A": "many")");
  MakeBothDueAtOnce();
  Register("A");
  Manager().IncrementAppStartCount();
  EXPECT_EQ(StoredCounts(), R"({"A":1})");
}

TEST_F(PopupManagerTest, AStoredCountAtItsLimitStaysThere) {
  // The largest 32-bit signed int; one more would overflow, so the increment must stop here.
  constexpr char kLargest[] = R"({"A":2147483647})";
  Slot<Preferences>().SetString(PopupManager::AppStartPerPopupPrefsKey, kLargest);
  MakeBothDueAtOnce();
  Register("A");
  Manager().IncrementAppStartCount();
  EXPECT_EQ(StoredCounts(), kLargest);
}

TEST_F(PopupManagerTest, TextsFallBackFromTheRemoteKeyAndTheDeviceLanguageToTheDefault) {
  using namespace LocalizationHelper;
  auto& resources = Slot<Resources>();
  resources.Override("languages/languages.json",
                     R"([{"name": "English", "code": "en"}, {"name": "Portuguese", "code": "pt"}])");
  resources.Override("languages/common/en.json", R"({"hi": "Hello", "bye": "Goodbye", "other": "Hey", "raw": "raw"})");
  resources.Override("languages/common/pt.json", R"({"hi": "Oi"})");
  Slot<Device>().language = "pt-BR";

  EXPECT_EQ(GetLocalizedString("hi"), "Hello");
  EXPECT_EQ(GetLocalizedString("hi", "other"), "Hey");
  // The device language is tried with both keys before the default one: "other" has no Portuguese
  // text, so "hi" gives "Oi" and not the English "Hey".
  EXPECT_EQ(GetLocalizedString("hi", "other", TextLanguage::Device), "Oi");
  EXPECT_EQ(GetLocalizedString("bye", "", TextLanguage::Device), "Goodbye");
  EXPECT_EQ(GetLocalizedStringWithDefaultValue("missing", "Fallback"), "Fallback");
  // A text equal to its own key counts as missing.
  EXPECT_EQ(GetLocalizedStringWithDefaultValue("raw", "Fallback"), "Fallback");
}

}  // namespace
}  // namespace zen::Vantor::Popups
