/*
 * Covers links handed to the system, calls to plugins with their replies, and translated terms and
 * dates. Each test replaces the far side with something it can watch: a signal that announces
 * opened links, a plugin that answers from within its own call, or language tables put in as
 * resource overrides. Refusals and missing receivers show up as silence or as a log entry, so the
 * tests check those as well as the results.
 */
#include "engine/system/languages.h"
#include "engine/system/outside.h"
#include "engine/system/plugins.h"
#include "engine/system/resources.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

using testing::ElementsAre;

using OutsideTest = EngineTest;
using PluginsTest = EngineTest;
using LanguagesTest = EngineTest;

TEST_F(OutsideTest, OnlyWebMailAndStoreLinksAreOpened) {
  std::vector<std::string> announced;
  Slot<OutsideCalls>().Made.Connect(*this, [&](const OutsideCall& call) { announced.push_back(call.value); });
  // The refused links include a bare path, an empty text and one that looks like a command line
  // option. The last has a web address but also a line break.
  for (const char* link : {"https://example.com/a", "file://host/etc/passwd", "mailto:a@example.com", "/bin/sh", "",
                           "--help", "market://details?id=x", "javascript:alert(1)", "http://example.com/\nx"}) {
    Slot<Outside>().OpenUrl(link);
  }
  EXPECT_THAT(announced, ElementsAre("https://example.com/a", "mailto:a@example.com", "market://details?id=x"));
}

TEST_F(PluginsTest, AReplyReachesTheNamedNodeInTheNextFrame) {
  auto& plugins = Slot<Plugins>();
  plugins.Register("com.example.Echo", "echo", [&](const PluginCall& call) {
    // The reply is sent while the call is still running, yet it is only queued: nothing has been
    // heard when Call returns.
    plugins.SendMessage("listener", "OnEcho", call.arguments.at(0));
    return true;
  });
  std::vector<std::string> heard;
  // Both nodes listen for the same message, so only the node's name can decide who hears it.
  for (std::string name : {"bystander", "listener"}) {
    Scene().AddChild(name).Add<MessageReceiver>().On("OnEcho", [&, name](auto text) { heard.push_back(name + text); });
  }

  EXPECT_EQ(plugins.Call("com.example.Echo", "echo", {{"!"}}), true);
  EXPECT_TRUE(heard.empty());
  RunFrames();
  UnloadScene();
  // The listener went with the scene, so this reply ends as a log entry and not as an error for
  // the caller.
  plugins.Call("com.example.Echo", "echo", {{"?"}});
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("listener!"));
  EXPECT_TRUE(Logged("listener.OnEcho has no receiver"));
  EXPECT_THROW(plugins.Call("com.example.Echo", "other"), PluginError);
}

TEST_F(LanguagesTest, TermsComeFromTheLastTableThenTheDefaultLanguage) {
  auto& resources = Slot<Resources>();
  resources.OverrideJson("languages/languages", R"([{"name":"English","code":"en"},{"name":"Dutch","code":"nl"}])");
  resources.OverrideJson("languages/common/en", R"({"yes":"Yes","play":"Play"})");
  resources.OverrideJson("languages/common/nl", R"({"yes":"Ja"})");
  resources.OverrideJson("languages/game/en", R"({"play":"Start"})");
  // A table that cannot be parsed is logged once and passed over; the terms of the other tables
  // stay usable.
  resources.OverrideJson("languages/game/nl", "{broken");
  auto& languages = Slot<Languages>();
  int changes = 0;
  languages.Changed.Connect(*this, [&] { ++changes; });

  EXPECT_EQ(languages.Translate("play"), "Play");
  languages.LoadTable("game");
  EXPECT_EQ(languages.Find("yes", "nl"), "Ja");
  // An unknown language is refused by the return value.
  EXPECT_FALSE(languages.SetCurrent("Klingon"));
  languages.SetCurrent("Dutch");
  // A language can be chosen by name or by code, and the case of the letters does not matter.
  languages.SetCurrent("NL");

  // Four calls could have raised the signal, but only two did.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(languages.Translate("yes"), "Ja");
  EXPECT_EQ(languages.Find("play"), std::nullopt);
  // Find looks only in the current language and gives nothing. Translate goes on to English, where
  // the table loaded last has "Start" ahead of the common "Play". A term found nowhere comes back
  // as its own key.
  EXPECT_EQ(languages.Translate("play"), "Start");
  EXPECT_EQ(languages.Translate("unknown"), "unknown");
  EXPECT_EQ(CountLogged("languages/game/nl"), 1);
}

TEST_F(LanguagesTest, DatesAreWrittenWithTheCurrentLanguagesNamesAndEnglishWhereTheyAreIncomplete) {
  auto& resources = Slot<Resources>();
  resources.OverrideJson("languages/languages", R"([{"name":"English","code":"en"},{"name":"Dutch","code":"nl"}])");
  const std::string months = "januari,februari,maart,april,mei,juni,juli,augustus,september,oktober,november,december";
  // All twelve months are given but only two of the seven short days. The doubled braces are how
  // fmt writes single ones.
  resources.OverrideJson("languages/common/nl", fmt::format(R"({{"Date/Months": "{}", "Date/ShortDays": "zo,ma",
                                                           "Date/YearMonthPattern": "MMMM yyyy"}})",
                                                            months));
  ;
  auto& languages = Slot<Languages>();
  languages.SetCurrent("nl");
  const DateNames names = languages.CurrentDateNames();
  EXPECT_EQ(FormatDate(DateTime(2026, 3, 1), "Y", names), "maart 2026");
  // An incomplete list is dropped as a whole: index 1 gives the English "Mon" although "ma" was
  // there. A pattern that is absent falls back in the same way.
  EXPECT_EQ(names.shortDays[1], "Mon");
  EXPECT_EQ(names.monthDay, "MMMM d");
}

}  // namespace
}  // namespace zen
