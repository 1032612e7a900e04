/*
 * Checks how JSON is written to and read from files, plain and encrypted, how the lifetime and
 * daily stores keep values under keys, and how sizes are printed. Tests look at the files directly
 * through Disk() and, with Intercept, watch the steps of a write or make them fail; passing {}
 * takes the hook away again. The moving of temporary files is a remote setting, so SetRemote comes
 * before the save that it should affect. The daily store is also driven by the clock, its offset
 * from UTC and the frames that check the date.
 */
#include "platform/storage/storage.h"

#include "engine/system/resources.h"
#include "platform/storage/file_system.h"
#include "support/engine/disk_faults.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

namespace JSON = Vantor::JSON;
using namespace std::string_view_literals;

class StorageTest : public PlatformTest {
 protected:
  static Files& Disk() { return Slot<Files>(); }

  // Neither folder exists at first, so a save has to create them.
  const FilePath file_ = DataPath() / "a/b/value.json";
  const FilePath temporary_ = DataPath() / "a/b/value.json.temp";
};

TEST_F(StorageTest, TheTemporaryFileStaysUnlessMovingIsSwitchedOn) {
  JSON::SerializeToFile(file_, std::vector{1, 2});
  EXPECT_EQ(Disk().Read(file_), "[1,2]");
  EXPECT_EQ(Disk().Read(temporary_), "[1,2]");

  SetRemote(R"({"json_move_serialized_files": true})");
  JSON::SerializeToFile(file_, 3);
  EXPECT_EQ(Disk().Read(file_), "3");
  // The second save renamed its temporary file into place, so the one left by the first save is
  // gone as well.
  EXPECT_THAT(Disk().List(file_.parent_path()), testing::ElementsAre(file_));
}

TEST_F(StorageTest, ASaveWaitsForTheDiskOnceForTheFileThatItRenamesIntoPlace) {
  using testing::Pair;
  for (const bool move : {false, true}) {
    SetRemote(PrintJson({{"json_move_serialized_files", move}}));
    std::vector<std::pair<FileStep, std::string>> steps;
    Disk().Intercept([&](FileStep step, const FilePath& path) {
      // A rename is seen with the path it leads to, hence the .json extension in the expected
      // steps.
      if (step == FileStep::Sync || step == FileStep::Rename) steps.emplace_back(step, path.extension());
      return std::error_code();
    });
    JSON::SerializeToFile(file_, 1);
    Disk().Intercept({});
    // Without moving, the data goes through a .new file, and the .temp copy that stays behind is
    // not waited for. The sync has to come before the rename, or a power cut could leave the final
    // name on incomplete data.
    EXPECT_THAT(steps,
                testing::ElementsAre(Pair(FileStep::Sync, move ? ".temp" : ".new"), Pair(FileStep::Rename, ".json")));
  }
}

TEST_F(StorageTest, ASaveThatStopsAtAnyStepLeavesAWholeFile) {
  for (const bool move : {false, true}) {
    SetRemote(PrintJson({{"json_move_serialized_files", move}}));
    bool saved = false;
    // Each round lets the disk do one step more before it fails, until a save gets through, so
    // every point of failure is visited without knowing how many steps a save takes.
    for (int steps = 0; !saved; ++steps) {
      // Puts the old value back, as a round may fail after the new one is already in place.
      JSON::SerializeToFile(file_, "the old value");
      Disk().Intercept(DiskThatStopsAfter(steps));
      try {
        JSON::SerializeToFile(file_, "the new value");
        saved = true;
      } catch (const FileError&) {
      }
      // The disk has to work again for the checks below and for the next round's first save.
      Disk().Intercept({});
      // After a failure either value will do, as long as it is whole. After a success the old one
      // is no longer accepted.
      EXPECT_THAT(Disk().Read(file_), testing::AnyOf(R"("the new value")", saved ? "" : R"("the old value")"));
      // What never reached the file is not left beside it.
      if (Disk().Exists(temporary_)) EXPECT_EQ(Disk().Read(temporary_), Disk().Read(file_)) << steps;
      // A save that succeeds with no step allowed would mean that the hook was not reached and
      // nothing was tested.
      ASSERT_FALSE(saved && steps == 0);
    }
  }
}

TEST_F(StorageTest, ReadersGiveTheDefaultAndLogOnlyWhatIsBroken) {
  const FilePath file = DataPath() / "value.json";
  EXPECT_EQ(JSON::DeserializeFromFile(file, 7), 7);
  EXPECT_EQ(JSON::DeserializeWithExplicitDefaultValue("", 7), 7);
  EXPECT_EQ(JSON::DeserializeFromResources("Absent", 7, JSON::Resource::Optional), 7);
  Disk().Write(file, "null");
  EXPECT_EQ(JSON::DeserializeFromFile(file, 7), 7);
  // Missing or null content is an ordinary case, so nothing up to here may be logged.
  EXPECT_THAT(log_, testing::IsEmpty());

  Disk().Write(file, R"([1,"two"])");
  // The first element would fit, but a half-read list is not returned: the caller gets the whole
  // default.
  EXPECT_EQ(JSON::DeserializeFromFile(file, std::vector{7}), std::vector{7});
  EXPECT_EQ(CountLogged("[VNTSDK] Failed to deserialize json file \"" + file.string() + '"'), 1);
  EXPECT_EQ(JSON::DeserializeWithExplicitDefaultValue("{oops", 7), 7);
  EXPECT_TRUE(Logged("[VNTSDK] Failed to deserialize json string {oops"));
  EXPECT_EQ(JSON::DeserializeFromResources("Absent", 7), 7);
  EXPECT_TRUE(Logged(R"(json resource "Absent". Resource does not exist)"));
  Slot<Resources>().OverrideJson("Broken", "[");
  // Optional excuses a resource that is absent, not one that is there and cannot be parsed.
  EXPECT_EQ(JSON::DeserializeFromResources("Broken", 7, JSON::Resource::Optional), 7);
  EXPECT_TRUE(Logged(R"(json resource "Broken")"));
}

TEST_F(StorageTest, ByteOrderMarksAreHonoured) {
  const FilePath file = DataPath() / "text.json";
  // The same text in UTF-8 and in both byte orders of UTF-16. The sv suffix keeps the zero bytes,
  // at which a plain C string would end.
  for (const auto bytes :
       {"\xEF\xBB\xBF\"😀\""sv, "\xFF\xFE\"\0\x3D\xD8\0\xDE\"\0"sv, "\xFE\xFF\0\"\xD8\x3D\xDE\0\0\""sv}) {
    Disk().Write(file, bytes);
    EXPECT_EQ(JSON::DeserializeFromFile<std::string>(file), "😀");
  }
}

TEST_F(StorageTest, EncryptedFilesOpenOnlyWithTheirKey) {
  SDK::Settings().LocalFileEncryptionKey = "secret";
  JSON::SetUnitTestBundleId("com.example.one");
  JSON::SerializeToEncryptedFile(file_, "seventeen letters");
  // Computed with the openssl command from the documented key, vector and padding.
  EXPECT_EQ(ToHex(Disk().Read(file_)), "01a33da508ad6d1de46c0804917e17238a3e43743a4bffbbdc5c590a4974250aef");
  EXPECT_EQ(JSON::DeserializeFromEncryptedFile<std::string>(file_), "seventeen letters");

  JSON::SetUnitTestBundleId("com.example.two");
  // The encryption key in the settings is unchanged, so the bundle id alone decides whether the
  // file opens.
  EXPECT_EQ(JSON::DeserializeFromEncryptedFile<std::string>(file_, "default"), "default");
  for (const char* damaged : {"", "\x01short"}) {
    Disk().Write(file_, damaged);
    EXPECT_EQ(JSON::DeserializeFromEncryptedFile(file_, 7), 7);
  }
  // One entry for the other bundle id and one for each damaged file.
  EXPECT_EQ(CountLogged("[VNTSDK] Failed to deserialize encrypted json file"), 3);
}

TEST_F(StorageTest, TheLifetimeStoreWrapsValuesWithTheirSaveTime) {
  const FilePath file = DataPath() / "SimpleStorage/folder/count.json";
  Storage::Lifetime().Save("folder/count", 3);
  EXPECT_EQ(Disk().Read(file), R"({"value":3,"savedAt":"2026-03-15T10:00:00Z"})");
  Restart();
  EXPECT_EQ(Storage::Lifetime().Load("folder/count", 7), 3);

  Disk().Write(file, "{}");
  // The file exists and parses but has no value, which gives the type's 0 and not the caller's 7.
  EXPECT_EQ(Storage::Lifetime().Load("folder/count", 7), 0);
  Storage::Lifetime().Delete("folder/count");
  // Deleting a key that is already gone does nothing.
  Storage::Lifetime().Delete("folder/count");
  EXPECT_EQ(Storage::Lifetime().Load("folder/count", 7), 7);
  // No temporary file may stay behind either.
  EXPECT_THAT(Disk().List(Storage::Lifetime().SavePath() / "folder"), testing::IsEmpty());
}

TEST_F(StorageTest, KeysCannotLeaveTheirStore) {
  // The lifetime store lies in SimpleStorage, so "../outside" with .json added would name exactly
  // this file.
  const FilePath outside = DataPath() / "outside.json";
  Disk().Write(outside, R"({"value":1})");
  int refusals = 0;
  const auto tryKeys = [&](const auto& store) {
    // Creates the folder "inner", so that the second key leads through a folder that exists.
    store.Save("inner/key", 0);
    for (const std::string& key :
         std::vector<std::string>{"../outside", "inner/../../outside", DataPath() / "outside"}) {
      // The default comes back, not the 1 that the outside file holds.
      EXPECT_EQ(store.Load(key, Json(7)), 7);
      store.Save(key, 2);
      // Whoever waits to hear how a later save went hears of the refusal, at the next frame as of any other.
      const int before = refusals;
      store.SaveLater(key, 3, [&](const std::exception_ptr& error) { refusals += error != nullptr; });
      EXPECT_EQ(refusals, before);
      RunFrames(2);
      EXPECT_EQ(refusals, before + 1);
      store.Delete(key);
    }
  };
  tryKeys(Storage::Lifetime());
  tryKeys(Storage::Daily());
  EXPECT_EQ(Disk().Read(outside), R"({"value":1})");
  // Four refused calls for each of three keys, in two stores.
  EXPECT_EQ(CountLogged("Refused the storage key"), 24);
}

TEST_F(StorageTest, TheDailyStoreIsEmptiedWhenTheLocalDateChanges) {
  // Reads the mark and sets it again, so each call tells whether the store was emptied since the
  // call before.
  const auto kept = [] {
    const bool found = Storage::Daily().Load("seen", false);
    Storage::Daily().Save("seen", true);
    return found;
  };
  Slot<Clock>().SetUtcOffset(-3h);
  SDK::Init();
  kept();

  // The clock starts at 10:00 UTC, which is 07:00 local time, so this leads to 23:59:57 local
  // time. The 2.5 seconds below stay within the day, and the next 2 cross midnight.
  Restart(16h + 59min + 57s);
  SDK::Init();
  // The date check has to go on while game time stands still.
  Slot<Clock>().SetTimeScale(0);
  RunFor(2.5s);
  EXPECT_TRUE(kept()) << "three hours after midnight in UTC, and just before the local one";
  RunFor(2s);
  EXPECT_FALSE(kept());

  // Local time falls back to shortly after 23:00 of the day before. Any other date empties the
  // store, not just a later one.
  Slot<Clock>().SetUtcOffset(-4h);
  RunFor(1.1s);
  EXPECT_FALSE(kept()) << "back to the day before";

  Restart(24h);
  SDK::Init();
  EXPECT_FALSE(kept());
}

TEST_F(StorageTest, TheDateCheckOutlivesAFailingDisk) {
  Storage::Daily().Save("seen", true);
  Disk().Intercept([](FileStep step, const FilePath&) {
    return step == FileStep::Remove ? std::make_error_code(std::errc::permission_denied) : std::error_code();
  });
  SDK::Init();
  // The failure is logged and does not leave Init as an exception.
  EXPECT_EQ(CountLogged("[VNTSDK] Failed to clear the daily storage"), 1);

  Disk().Intercept({});
  // With the disk working again, the next change of date has to clear what could not be removed
  // before.
  PauseFor(24h);
  RunFrames();
  EXPECT_FALSE(Storage::Daily().Load("seen", false));
}

TEST(FileSystemTest, PrintsSizesUpToGigabytes) {
  EXPECT_EQ(FileSystem::GetFreeDiskSpacePretty(), "0.00 b");
  EXPECT_EQ(FileSystem::Pretty(1536), "1.50 Kb");
  EXPECT_EQ(FileSystem::Pretty(1 << 20), "1.00 Mb");
  // Gigabytes are the largest unit, so 2^50 bytes print as 2^20 of them. The operand is 64 bits
  // wide because shifting an int by 50 is undefined.
  EXPECT_EQ(FileSystem::Pretty(std::int64_t{1} << 50), "1048576.00 Gb");
}

}  // namespace
}  // namespace zen
