/*
 * Checks what remains of the preferences after restarts, kills, full disks and stores that are
 * damaged or busy. Values are changed through the running app, and time passes by running frames.
 * They are then read back either after Restart, which ends the run properly, or through
 * AfterAKill, which reads a copy of the data folder and so sees only what had reached the disk.
 */
#include "engine/system/preferences.h"

#include <cmath>

#include <sqlite3.h>

#include "engine/system/data_folder.h"
#include "support/engine/disk_faults.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

struct PreferencesTest : EngineTest {
  static Preferences& Prefs() { return Slot<Preferences>(); }
  static FilePath StorePath() { return Slot<DataFolder>().Path() / Preferences::kFileName; }

  /// What the next run would find if the process were killed now.
  static PreferenceMap AfterAKill() {
    const TemporaryFolder copy;
    // The whole folder is copied because SQLite may keep recent changes in files beside the
    // database.
    std::filesystem::copy(Slot<DataFolder>().Path(), copy.Path());
    PreferenceMap values;
    // A separate Files, so that a fault set on the app's own does not disturb this reading.
    const Files files;
    PreferenceDatabase(files, copy.Path() / Preferences::kFileName).ReadInto(values);
    return values;
  }
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossARestart) {
  // A quote, a zero byte and a byte that is not valid UTF-8: the key and the value must pass as
  // plain bytes, never as SQL text.
  const std::string awkward("'; --\0\xff", 7);
  Prefs().SetInt("int", INT_MIN);
  Prefs().SetFloat("whole", 2);
  Prefs().SetFloat("nan", NAN);
  Prefs().SetString("digits", "12");
  Prefs().SetString("empty", "");
  Prefs().SetString(awkward, awkward);
  Prefs().SetInt("deleted", 1);
  // Puts the value on the disk first, so that the deletion has to remove it there and not merely
  // drop a pending change.
  Prefs().Flush();
  Prefs().DeleteKey("deleted");
  Restart();

  EXPECT_EQ(Prefs().GetInt("int"), INT_MIN);
  EXPECT_EQ(Prefs().GetFloat("whole"), 2);
  // A whole number stored as a float stays a float; asking for an int gives the fallback.
  EXPECT_EQ(Prefs().GetInt("whole", -1), -1);
  EXPECT_TRUE(std::isnan(Prefs().GetFloat("nan")));
  EXPECT_EQ(Prefs().GetString("digits"), "12");
  EXPECT_EQ(Prefs().GetString("empty", "missing"), "");
  EXPECT_EQ(Prefs().GetString(awkward), awkward);
  EXPECT_FALSE(Prefs().HasKey("deleted"));

  Prefs().DeleteAll();
  Prefs().Flush();
  EXPECT_TRUE(AfterAKill().empty());
}

TEST_F(PreferencesTest, UnflushedChangesSurviveAKillAfterASecondOrAPause) {
  // The value changes in every frame, so a delay that began anew with each change would never run
  // out.
  for (int frame = 0; frame < 70; ++frame) {
    Prefs().SetInt("restless", frame);
    RunFrames();
  }
  EXPECT_TRUE(AfterAKill().contains("restless"));

  Prefs().SetInt("late", 1);
  EXPECT_FALSE(AfterAKill().contains("late"));
  // Even a pause of no length writes what is pending.
  PauseFor(0s);
  EXPECT_TRUE(AfterAKill().contains("late"));
}

TEST_F(PreferencesTest, WhatTheLastSceneSavesAsItDiesIsKept) {
  struct Saver : Component {
    // Runs while the app is shutting down, so the preferences must be saved after the scene has
    // been destroyed.
    void OnDestroy() override { Prefs().SetInt("saved", 7); }
  };
  Scene().Add<Saver>();
  Restart();
  EXPECT_EQ(Prefs().GetInt("saved"), 7);
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
  Slot<Files>().Intercept(FullDisk());
  Prefs().SetInt("best", 2048);
  RunFor(5s);
  EXPECT_EQ(CountLogged("Cannot write the preferences"), 1);
  // The failed write costs nothing in memory: the value stays readable and is kept for the next
  // try.
  EXPECT_EQ(Prefs().GetInt("best"), 2048);
  EXPECT_TRUE(AfterAKill().empty());

  Slot<Files>().Intercept({});
  // No value changes here; the retry comes by itself.
  RunFor(1.1s);
  EXPECT_EQ(AfterAKill(), (PreferenceMap{{"best", 2048}}));
}

TEST_F(PreferencesTest, ADamagedStoreIsSetAsideAndTheAppGoesOn) {
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes = "not a database at all"; },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { std::fill(bytes.end() - 4096, bytes.end(), 'x'); },
  };
  for (const auto& damage : damages) {
    // Enough entries to spread over several pages, so that cutting or overwriting the end leaves
    // others whole.
    for (int index = 0; index < 500; ++index) Prefs().SetString(std::to_string(index), std::string(50, 'v'));
    Restart();
    std::string bytes = Slot<Files>().Read(StorePath());
    damage(bytes);
    Slot<Files>().Write(StorePath(), bytes);

    // The store is opened at its first use after Restart, which is why it could be damaged in
    // between. The size serves as a value because it differs in each round, so a leftover from the
    // round before cannot pass.
    Prefs().SetInt("fresh", static_cast<int>(bytes.size()));
    EXPECT_EQ(Slot<Files>().Read(StorePath() += ".damaged"), bytes);
    Restart();
    EXPECT_EQ(Prefs().GetInt("fresh"), static_cast<int>(bytes.size()));
  }
  EXPECT_EQ(CountLogged("set aside"), 3);
  EXPECT_TRUE(Prefs().HasKey("0")) << "the sound pages of the last store";
}

TEST_F(PreferencesTest, AStoreThatCannotBeReadIsLeftAsItIs) {
  Prefs().SetInt("best", 2048);
  Restart();
  Slot<Files>().Intercept(DiskThatStopsAfter(0));
  EXPECT_EQ(Prefs().GetInt("best"), 0);
  EXPECT_TRUE(Logged("Cannot read the preferences"));
  Slot<Files>().Intercept({});
  // This change lives only in memory. Since the store was never read, writing it could destroy
  // values nobody has seen, so the old 2048 is back after the restart.
  Prefs().SetInt("best", 4);
  Restart();
  EXPECT_EQ(Prefs().GetInt("best"), 2048);
}

TEST_F(PreferencesTest, AStoreThatAnotherProgramIsReadingIsReadOnceItIsFree) {
  Prefs().SetInt("best", 2048);
  Restart();
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open(StorePath().c_str(), &reader), SQLITE_OK);
  // The open transaction keeps its hold on the database until the connection is closed.
  ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM preferences", nullptr, nullptr, nullptr), SQLITE_OK);

  EXPECT_FALSE(Prefs().HasKey("best"));
  // Set before the store could be read, so it must be merged with the stored values later and not
  // be replaced by them.
  Prefs().SetInt("level", 3);
  RunFor(3s);
  sqlite3_close(reader);
  RunFor(1.1s);
  EXPECT_EQ(Prefs().GetInt("best"), 2048);
  Restart();
  EXPECT_EQ(Prefs().GetInt("best"), 2048);
  EXPECT_EQ(Prefs().GetInt("level"), 3);
  EXPECT_FALSE(Logged("set aside"));
}

TEST_F(PreferencesTest, AJournalThatIsNoFileIsSetAsideWithTheStore) {
  for (const std::string suffix : {"-wal", "-shm", "-journal"}) {
    Prefs().SetInt("best", 2048);
    Restart();
    // A folder under the name of a file that SQLite keeps beside its database makes the store
    // unusable although the database itself is whole.
    std::filesystem::create_directory(StorePath() += suffix);

    Prefs().SetInt("fresh", 1);
    RunFor(1.1s);
    EXPECT_TRUE(Slot<Files>().FolderExists(StorePath() += ".damaged" + suffix)) << suffix;
    Restart();
    EXPECT_EQ(Prefs().GetInt("fresh"), 1) << suffix;
  }
  EXPECT_EQ(CountLogged("set aside"), 3);
}

}  // namespace
}  // namespace zen
