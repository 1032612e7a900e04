/*
 * Stores values as JSON files and as preferences, and checks what is read back when files are
 * missing, broken or refused by the disk. The prefix set on the shared store picks the folder that
 * a call works in, so the tests switch it between calls to act as one game or another. Time, files
 * and preferences come from slots that a test can steer.
 */
#include "shell/storage/zentile_simple_storage.h"

#include <fstream>

#include "engine/core/waits.h"
#include "engine/system/preferences.h"
#include "shell/storage/zentile_prefs.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

class ZentileStorageTest : public PlatformTest {
 protected:
  ZentileSimpleStorage& store_ = ZentileSimpleStorage::Instance();
};

TEST_F(ZentileStorageTest, ALoadFallsBackToTheUnprefixedFileButNotPastABrokenOne) {
  store_.Save("x", 1);
  store_.SetPrefix("game");
  // The game has no file of its own yet, so the value saved without a prefix is found; "y" is in
  // neither place and gives the default.
  EXPECT_EQ(store_.Load("x", 7), 1);
  EXPECT_EQ(store_.Load("y", 7), 7);

  store_.Save("x", 2);
  const auto file = DataPath() / "ZentileSimpleStorage/game/x.json";
  EXPECT_EQ(Slot<Files>().Read(file), R"({"value":2,"savedAt":"2026-03-15T10:00:00Z"})");
  std::ofstream(file) << R"({"value":null})";
  // A stored null is a value, so it wins over the default 7.
  EXPECT_EQ(store_.Load<std::optional<int>>("x", 7), std::nullopt);
  std::ofstream(file) << R"({"val)";
  // The broken file gives the default 7 and not the 1 from the unprefixed file; only its deletion
  // opens the way to that one.
  EXPECT_EQ(store_.Load("x", 7), 7);
  store_.Delete("x");
  EXPECT_EQ(store_.Load("x", 7), 1);
}

TEST_F(ZentileStorageTest, ASaveInPlayLogsWhatTheDiskRefusesOnceUntilItIsStoredAgain) {
  // This save becomes the file folder.json, and a prefix of the same name then needs a folder in
  // that very place, so saves under it fail.
  store_.Save("folder", 1);
  store_.SetPrefix("folder.json");
  EXPECT_THROW(store_.Save("x", 1), std::exception);
  for (int attempt = 0; attempt < 3; ++attempt) EXPECT_FALSE(store_.TrySave("x", 1));
  EXPECT_EQ(CountLogged("Could not store \"x\""), 1);

  Slot<Files>().Remove(DataPath() / "ZentileSimpleStorage/folder.json");
  EXPECT_TRUE(store_.TrySave("x", 2));
  store_.SetPrefix("");
  // The save before left a folder at folder.json. It has to give way to this file, which blocks
  // the prefix again.
  store_.Save("folder", 1);
  store_.SetPrefix("folder.json");
  EXPECT_FALSE(store_.TrySave("x", 3));
  // The success in between ended the silence, so the new failure is logged a second time.
  EXPECT_EQ(CountLogged("Could not store \"x\""), 2);
}

TEST_F(ZentileStorageTest, ASeldomSaveThatTheDiskRefusesStaysOwedUntilItLands) {
  const FilePath file = DataPath() / "ZentileSimpleStorage/game/x.json";
  store_.SetPrefix("game");
  store_.Save("x", 1);
  int refusals = 0, landed = 0;
  bool full = true;
  // Refuses writes alone, and only while the disk counts as full; other steps go through.
  Slot<Files>().Intercept([&](FileStep step, const FilePath&) {
    if (step != FileStep::Write || !full) return std::error_code();
    ++refusals;
    return std::make_error_code(std::errc::no_space_on_device);
  });
  // Tried at once and again at the next frame, which makes two refusals; after that the tries are
  // spaced out, and 40 more frames add none.
  store_.SaveLaterUntilStored("x", 2, [&] { ++landed; });
  // The game is left, and the save still goes to its folder.
  store_.SetPrefix("other");
  RunFrames(5);
  EXPECT_EQ(refusals, 2) << "made again at the next frame";
  RunFrames(40);
  EXPECT_EQ(refusals, 2) << "a disk that keeps refusing is not asked at every frame";
  // The refused writes have left the earlier save whole.
  EXPECT_EQ(Slot<Files>().Read(file), R"({"value":1,"savedAt":"2026-03-15T10:00:00Z"})");
  full = false;
  RunFor(2s);
  EXPECT_EQ(landed, 1);
  EXPECT_THAT(Slot<Files>().Read(file), testing::StartsWith(R"({"value":2,)"));
  EXPECT_EQ(CountLogged("Could not store \"x\""), 1);

  // Once it has landed nothing more is owed, and a deletion ends what is.
  Slot<Files>().Remove(file);
  // Were the save still owed, the file would come back in this time.
  RunFor(3s);
  EXPECT_FALSE(Slot<Files>().Exists(file));
  store_.SetPrefix("game");
  full = true;
  store_.SaveLaterUntilStored("x", 3);
  RunFrames(5);
  store_.Delete("x");
  full = false;
  RunFor(3s);
  // The hook refers to locals of this test, so it is taken out before they go.
  Slot<Files>().Intercept({});
  EXPECT_FALSE(Slot<Files>().Exists(file));
  EXPECT_EQ(landed, 1);
}

TEST_F(ZentileStorageTest, FoldersWhereASaveOrItsStepsMustGoAreClearedOrSetAside) {
  const FilePath save = DataPath() / "ZentileSimpleStorage/game/x.json";
  for (const bool move : {false, true}) {
    SetRemote(PrintJson({{"json_move_serialized_files", move}}));
    // The folder stands in turn where the save itself goes and where its two intermediate files
    // go. Only the first is checked for being kept, under ".damaged" with its contents.
    for (const char* suffix : {"", ".new", ".temp"}) {
      Slot<Files>().Remove(save.parent_path());
      const FilePath inTheWay = FilePath(save) += suffix;
      Slot<Files>().MakeFolder(inTheWay);
      Slot<Files>().Write(inTheWay / "leftover", "bytes");
      store_.SetPrefix("game");
      // The second value is saved over a file that is already there, unlike the first.
      for (const int value : {1, 2}) {
        EXPECT_TRUE(store_.TrySave("x", value)) << suffix << (move ? " moved" : " copied");
        EXPECT_EQ(store_.Load("x", 7), value);
      }
      if (*suffix == '\0') EXPECT_EQ(Slot<Files>().Read(FilePath(save) += ".damaged/leftover"), "bytes");
    }
  }
}

TEST_F(ZentileStorageTest, AFetchRefreshesOnlyAStaleValueAndIntoTheGameThatAskedForIt) {
  CompletionSource<int> answer;
  const auto load = [&] { return store_.LoadWithFetch<int>("x", [&] { return answer.GetTask(); }, 1h); };
  store_.SetPrefix("game");
  EXPECT_EQ(load().value, std::nullopt);
  store_.SetPrefix("other");
  // The answer arrives while another prefix is set, and must still be stored for "game", which
  // asked.
  answer.Complete(5);
  store_.SetPrefix("game");

  answer = {};
  // The new source has not answered, so a task that is done shows that the value, younger than 1h,
  // was not fetched again.
  EXPECT_TRUE(load().fetchTask.IsDone());
  PauseFor(2h);
  // Two hours on, the stale 5 is still returned at once while a fetch runs, whose failure is
  // logged.
  EXPECT_EQ(load().value, 5);
  answer.Fail(std::make_exception_ptr(std::runtime_error("offline")));
  EXPECT_TRUE(Logged("Exception when fetching offline"));
}

TEST_F(ZentileStorageTest, AGamesPreferencesCarryItsNameInFrontAndItsDatesComeBackInUtc) {
  Slot<Clock>().SetUtcOffset(2h);
  ZentilePrefs::SetPrefix("game");
  ZentilePrefs::SetInt("k", 3);
  const DateTime local = DateTime::Now();
  ZentilePrefs::SetDateTime("when", local);
  EXPECT_EQ(Slot<Preferences>().GetInt("gamek"), 3);
  // The date goes in as local time, two hours off UTC, and comes back as the same moment in UTC.
  EXPECT_EQ(ZentilePrefs::GetDateTime("when", DateTime::Min()), local.ToUtc());
  EXPECT_EQ(ZentilePrefs::GetDateTime("when", DateTime::Min()).Kind(), DateKind::Utc);
  ZentilePrefs::SetString("when", "yesterday");
  // Text that is no date gives the default.
  EXPECT_EQ(ZentilePrefs::GetDateTime("when", DateTime::Min()), DateTime::Min());

  ZentilePrefs::SetPrefix("");
  ZentilePrefs::SetInt("k", 4);
  EXPECT_EQ(Slot<Preferences>().GetInt("k"), 4);
  EXPECT_EQ(Slot<Preferences>().GetInt("gamek"), 3);
}

}  // namespace
}  // namespace zen
