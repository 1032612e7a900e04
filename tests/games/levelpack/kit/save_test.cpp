/*
 * Checks the JSON text of the saves and when a game's saves are written and read. The first tests
 * cover the writer and reader alone; the others run once per game and compare the whole stored
 * document with the expected text. Saveables take their state when they are added to the scene,
 * and a save is triggered by a pause, the end of the scene, closing the window or a direct call.
 * Faults are put in at the file layer to see what a failed write leaves behind.
 */
#include <string>

#include "engine/core/frame_loop.h"
#include "games/levelpack/kit/kit_json.h"
#include "games/levelpack/kit/kit_scene.h"
#include "support/engine/disk_faults.h"

namespace zen::levelpack {
namespace {

TEST(KitJsonTest, WritesMembersInOrderAndNumbersAsSingleFloats) {
  // Numbers keep seven significant digits: 1234567 fits and stays plain, while 12345678 is rounded
  // to 1.234568E+07. Small values switch to an exponent as well.
  const struct {
    Json value;
    std::string text;
  } cases[] = {
      {0.5, "0.5"},
      {0.00001, "1E-05"},
      {12345678.0, "1.234568E+07"},
      {1234567.0, "1234567"},
      {0.1, "0.1"},
      {-3, "-3"},
      {true, "true"},
      {Json::object(), "{}"},
      {Json::array(), "[]"},
      {Json::parse(R"({"b":[1,"x"],"a":{"c":false}})"), R"({"b":[1,"x"],"a":{"c":false}})"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(ConvertToJsonString(value), text) << value.dump();
  // Key order is insertion order, not sorted.
  Json ordered = Json::object();
  ordered["z"] = 1;
  ordered["a"] = 2;
  EXPECT_EQ(ConvertToJsonString(ordered), R"({"z":1,"a":2})");
  // The second argument escapes the quotes, so the result can stand inside another JSON string.
  EXPECT_EQ(ConvertToJsonString(Json::parse(R"({"k":["v"]})"), true), R"({\"k\":[\"v\"]})");
  // What the saved records never hold still leaves a readable document.
  EXPECT_EQ(ParseJson(ConvertToJsonString(Json{{"q", "a\"b\\c\n"}})).at("q"), "a\"b\\c\n");
}

TEST(KitJsonTest, TheReaderKeepsTheDocumentsOrderAndRefusesDamage) {
  const auto document = ReadJsonDocument(R"({"z":1,"a":2})", "The test");
  ASSERT_TRUE(document);
  // Sorted keys would put "a" first.
  EXPECT_EQ(document->begin().key(), "z");
  EXPECT_FALSE(ReadJsonDocument(R"({"z":1,"a")", "The test"));
}

/// Each of the four games, where it keeps its document.
class SaveTest : public KitSceneTest, public testing::WithParamInterface<const KitPolicy*> {
 protected:
  const KitPolicy& Policy() const { return *GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Games, SaveTest,
                         testing::Values(&KitPolicy::BlockEscape(), &KitPolicy::HexBlocks(), &KitPolicy::DotConnect(),
                                         &KitPolicy::RollingBalls()),
                         [](const auto& info) { return info.param->name; });

// What two saveables with nothing stored write, in the order in which they joined the scene.
constexpr std::string_view kDefaults =
    R"({"game":{"unlocked_packs":["1_1"],"num_levels_completed":0},"coins":{"unlocked_packs":["1_1"],"num_levels_completed":0}})";

TEST_P(SaveTest, AFirstStartFindsNothingAndThePauseWritesTheDefaults) {
  BuildScene(Policy());
  auto& coins = Scene().AddChild("coins").Add<Progress>("coins");
  EXPECT_FALSE(progress->hadSave);
  EXPECT_FALSE(coins.hadSave);
  RunFrames();
  // Running frames alone writes nothing.
  EXPECT_EQ(StoredText(Policy()), "");
  EXPECT_EQ(Policy().logsSavePath, Logged("Save file path: " + StoredFile(Policy()).string()));

  Slot<FrameLoop>().SetPaused(true);
  EXPECT_EQ(StoredText(Policy()), kDefaults);
  // With the file removed during the pause, any write on resuming would show up as new text.
  Slot<Files>().Remove(StoredFile(Policy()));
  Slot<FrameLoop>().SetPaused(false);
  EXPECT_EQ(StoredText(Policy()), "");
}

TEST_P(SaveTest, TheSceneEndSavesAndTheNextSceneReadsItBack) {
  BuildScene(Policy());
  RunFrames();
  progress->completed = 3;
  UnloadScene();
  EXPECT_EQ(StoredText(Policy()), R"({"game":{"unlocked_packs":["1_1"],"num_levels_completed":3}})");

  BuildScene(Policy());
  EXPECT_TRUE(progress->hadSave);
  EXPECT_EQ(progress->completed, 3);
  // The document is read once: a saveable made later reads it as the scene found it.
  progress->completed = 5;
  saves->Save();
  // Save has just written 5, but the new saveable gets 3, the value read when the scene began.
  EXPECT_EQ(Scene().AddChild("later").Add<Progress>().completed, 3);
}

TEST_P(SaveTest, ClosingTheWindowSavesIntoTheGamesOwnPlace) {
  BuildScene(Policy());
  progress->completed = 7;
  Restart();
  ZentileSimpleStorage::Instance().SetPrefix("levelpack");
  EXPECT_EQ(StoredText(Policy()), R"({"game":{"unlocked_packs":["1_1"],"num_levels_completed":7}})");
}

TEST_P(SaveTest, AMissingMemberStartsFromDefaultsAndOthersAreKept) {
  // Holds three cases: an entry that lacks a member, no entry for coins, and an entry that no
  // saveable in the scene owns.
  Store(Policy(), R"({"game":{"num_levels_completed":2},"mobile_ads_manager":{"consent":true}})");
  BuildScene(Policy());
  auto& coins = Scene().AddChild("coins").Add<Progress>("coins");
  EXPECT_EQ(progress->completed, 2);
  EXPECT_FALSE(coins.hadSave);
  saves->Save();
  // A member missing inside an existing entry comes back empty, not as its default "1_1"; only
  // coins, which has no entry at all, starts from the defaults. The entry without an owner is
  // kept, after the live ones.
  EXPECT_EQ(StoredText(Policy()),
            R"({"game":{"unlocked_packs":[],"num_levels_completed":2},"coins":{"unlocked_packs":["1_1"],)"
            R"("num_levels_completed":0},"mobile_ads_manager":{"consent":true}})");
}

TEST_P(SaveTest, DamagedTextCountsAsNoSaveAndIsReplacedWhole) {
  Store(Policy(), R"({"game":{"num_levels_comp)");
  BuildScene(Policy());
  EXPECT_FALSE(progress->hadSave);
  EXPECT_TRUE(Logged("cannot be read, so it counts as absent"));
  saves->Save();
  EXPECT_EQ(StoredText(Policy()), R"({"game":{"unlocked_packs":["1_1"],"num_levels_completed":0}})");
}

TEST_P(SaveTest, AWriteThatFailsLeavesTheLastSaveWhole) {
  BuildScene(Policy());
  progress->completed = 1;
  saves->Save();
  progress->completed = 2;
  Slot<Files>().Intercept(FullDisk());
  saves->Save();
  // The fault is lifted before the stored text is read, so the check sees the file as the failed
  // write left it.
  Slot<Files>().Intercept({});
  EXPECT_EQ(StoredText(Policy()), R"({"game":{"unlocked_packs":["1_1"],"num_levels_completed":1}})");
  // The failure must not escape as an unhandled error either.
  EXPECT_TRUE(TakeUnhandled().empty());
}

TEST_P(SaveTest, ARefusedSaveStaysOwedUntilItLands) {
  BuildScene(Policy());
  RunFrames();
  int refusals = 0;
  bool full = true;
  Slot<Files>().Intercept([&](FileStep step, const FilePath&) {
    // Only the write step fails, and only while full is set, so each refusal counts one attempt to
    // store.
    if (step != FileStep::Write || !full) return std::error_code();
    ++refusals;
    return std::make_error_code(std::errc::no_space_on_device);
  });
  // Nothing else asks for a save: a won level must not wait for the next move that does.
  progress->completed = 1;
  saves->Save();
  RunFrames(5);
  // One refusal for the call itself and one for the retry.
  EXPECT_EQ(refusals, 2) << "made again at the next frame";
  RunFrames(40);
  EXPECT_EQ(refusals, 2) << "a disk that keeps refusing is not asked at every frame";
  full = false;
  // No third attempt came in the 45 frames after the call, so the next retry has to fall within
  // these 30.
  RunFrames(30);
  Slot<Files>().Intercept({});
  EXPECT_EQ(StoredText(Policy()), R"({"game":{"unlocked_packs":["1_1"],"num_levels_completed":1}})");
  EXPECT_LE(CountLogged("Could not store"), 1);

  // Once it has landed, nothing more is owed.
  Slot<Files>().Remove(StoredFile(Policy()));
  // Longer than the wait between retries seen above, so a save still owed would have brought the
  // file back.
  RunFrames(90);
  EXPECT_EQ(StoredText(Policy()), "");
}

TEST_P(SaveTest, ASaveableThatIsGoneKeepsItsLastEntry) {
  BuildScene(Policy());
  progress->completed = 4;
  saves->Save();
  progress->GetNode().Destroy();
  RunFrames();
  // No saveable is left to ask, so the entry can only come from what the earlier save kept.
  saves->Save();
  EXPECT_EQ(StoredText(Policy()), R"({"game":{"unlocked_packs":["1_1"],"num_levels_completed":4}})");
}

}  // namespace
}  // namespace zen::levelpack
