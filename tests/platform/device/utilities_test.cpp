/*
 * Checks small helpers that share no state with one another: seeded and weighted random numbers,
 * walks over sequences, chapter settings, ordinals, rectangles, object references, screen density
 * and the system settings page. Most cases compare a helper with values worked out by hand; the
 * density cases change the device and the remote settings between calls, and the weighted picker
 * is compared with a second generator of the same seed.
 */
#include <set>

#include "engine/system/device.h"
#include "engine/system/outside.h"
#include "platform/device/chapters_config.h"
#include "platform/device/enumerable_extensions.h"
#include "platform/device/open_native_settings.h"
#include "platform/device/value_extensions.h"
#include "platform/device/vnt_screen.h"
#include "platform/device/weighted_random.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using UtilitiesTest = PlatformTest;

TEST(WeightedRandomTest, SeedsGiveTheirFixedSequences) {
  // The sign of a seed is dropped, so 300 and -300 give the same sequence. The exact number
  // matters, since a seed must keep giving the same draws.
  EXPECT_EQ(SubtractiveRandom(300).NextDouble(), 0.45383752670783434);
  EXPECT_EQ(SubtractiveRandom(-300).NextDouble(), 0.45383752670783434);
  // INT32_MIN has no positive counterpart in 32 bits, so dropping its sign needs care. Such
  // extreme seeds must still give numbers from 0 up to but not including 1.
  for (const int seed : {0, INT32_MIN, INT32_MAX, 2'000'000'000}) {
    SubtractiveRandom random(seed);
    for (int draw = 0; draw < 500; ++draw) {
      ASSERT_THAT(random.NextDouble(), testing::AllOf(testing::Ge(0), testing::Lt(1))) << seed;
    }
  }
}

TEST(WeightedRandomTest, EarlierEntriesOwnTheLowerIntervals) {
  SubtractiveRandom draws(7);
  WeightedRandom<char> picker(7);
  EXPECT_EQ(picker.GetRandomValue(), '\0');
  // The picker used up a number although it had no entries, so the twin generator has to skip one
  // to stay in step.
  draws.NextDouble();

  picker.AddWeightedValue(80, 'm');
  picker.AddWeightedValue(10, 'e');
  picker.AddWeightedValue(10, 'h');
  for (int i = 0; i < 100; ++i) {
    const double draw = draws.NextDouble();
    // The weights sum to 100 and take their intervals in the order of adding: below 0.8 is m, from
    // 0.8 to below 0.9 is e, the rest is h. A draw of 0.85 gives e.
    ASSERT_EQ(picker.GetRandomValue(), draw < 0.8 ? 'm' : draw < 0.9 ? 'e' : 'h');
  }
  // The negative weight brings the sum to 0, and then there is nothing to pick, as with an empty
  // picker.
  picker.AddWeightedValue(-100, 'x');
  EXPECT_EQ(picker.GetRandomValue(), '\0');
}

TEST_F(UtilitiesTest, SequencesAreWalkedAndDrawnFrom) {
  const std::vector numbers{1, 2, 3, 4, 5};
  auto odd = numbers | std::views::filter([](int number) { return number % 2 == 1; });
  std::vector<int> seen;
  // The index counts the items that pass the filter, not their places in the source: 3 comes
  // second and gives 3 * 10 + 1 = 31.
  EnumerableExtensions::ForEach(odd, [&](int number, int index) { seen.push_back(number * 10 + index); });
  EnumerableExtensions::ForEach(odd, [&](int number) { seen.push_back(number); });
  EXPECT_THAT(seen, ElementsAre(10, 31, 52, 1, 3, 5));

  std::set<int> drawn;
  // With even odds, 50 draws miss one of three numbers about five times in a billion, so the full
  // set can be expected.
  for (int i = 0; i < 50; ++i) drawn.insert(EnumerableExtensions::RandomElement(odd));
  EXPECT_THAT(drawn, ElementsAre(1, 3, 5));
  EXPECT_THROW(EnumerableExtensions::RandomElement(std::vector<int>{}), std::logic_error);
}

TEST(ChaptersConfigTest, ReadsChaptersAndPacks) {
  const auto config = FromJsonText<ChaptersConfig<int>>(
      R"({"chapters":[{"id":1},{"rewards":[]},{"rewards":[{}],"config":4}],"levels":[{"to":9,"sha256":"ab"}]})");
  EXPECT_FALSE(config.Chapters.at(0).HasRewards());
  EXPECT_FALSE(config.Chapters.at(1).HasRewards());
  EXPECT_TRUE(config.Chapters.at(2).HasRewards());
  EXPECT_EQ(config.Chapters.at(2).Config, 4);
  EXPECT_EQ(config.LevelPacks.at(0).Hash, "ab");
}

TEST(TextExtensionsTest, Ordinals) {
  for (const char* ordinal : {"0th", "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", "111th", "-1th"}) {
    // stoi stops at the letters, so each text supplies both the number and its expected form.
    // Endings 11 to 13 take "th", also in 111, and so does -1.
    EXPECT_EQ(TextExtensions::GetOrdinal(std::stoi(ordinal)), ordinal);
  }
}

TEST_F(UtilitiesTest, RectanglesAndObjects) {
  Node& node = Scene().AddChild("node");
  node.SetFrame(Rect::At({10, 20}, {40, 80})).SetScale(2);
  const Rect world = UiRectExtensions::GetWorldRect(node);
  // Scaling works around the centre (30, 60): the size doubles to 80 by 160, which puts the corner
  // at 30 - 40 = -10 and 60 - 80 = -20. The next check shrinks around the same centre.
  EXPECT_EQ(world, Rect::At({-10, -20}, {80, 160}));
  EXPECT_EQ(RectExtensions::Scale(world, 0.5f, 0.25f), Rect::At({10, 40}, {40, 40}));

  const Ref<Node> ref = node;
  EXPECT_EQ(EngineObjectExtensions::GetObjectStatus(ref), "ok");
  UnloadScene();
  // A reference to a destroyed node is told apart from one that was never set. The plain reference
  // node must not be used after the unload.
  EXPECT_EQ(EngineObjectExtensions::GetObjectStatus(ref), "dead");
  EXPECT_EQ(EngineObjectExtensions::GetObjectStatus(Ref<Node>()), "null");
}

TEST_F(UtilitiesTest, DensityComesFromOverrideThenTableThenEngine) {
  auto& device = Slot<Device>();
  device.display.dpi = 320;
  device.model = "iPad1";
  // This model has no override or table entry, so the engine's 320 is used.
  EXPECT_EQ(DeviceDisplay::scaleFactor(), 2);

  device.model = "iPad8,10";
  // An override wins when it is above zero, otherwise the table's 264 applies. In the third case
  // the unreadable entry "x" discards the whole set, including the valid 1. The last case shows
  // that the earlier 200 doesn't linger after a new fetch.
  const std::pair<const char*, float> cases[] = {{R"({"ios_screen_dpi_overrides": {"iPad8,10": 300.5}})", 300.5f},
                                                 {R"({"ios_screen_dpi_overrides": {"iPad8,10": 0}})", 264},
                                                 {R"({"ios_screen_dpi_overrides": {"iPad8,10": 1, "x": []}})", 264},
                                                 {R"({"ios_screen_dpi_overrides": {"iPad8,10": 200}})", 200},
                                                 {"{}", 264}};
  for (const auto& [remote, dpi] : cases) {
    FetchRemote(remote);
    EXPECT_EQ(VNTScreen::dpi(), dpi) << remote;
  }
}

TEST_F(UtilitiesTest, OpensTheAppsPageOfTheSystemSettings) {
  std::vector<std::string> intents;
  Slot<OutsideCalls>().Made.Connect(*this, [&](const OutsideCall& call) { intents.push_back(call.value); });
  OpenNativeSettings::Open();
  // The intent is compared as text, so the order of its fields matters too.
  EXPECT_THAT(intents, ElementsAre(R"({"action":"android.settings.APPLICATION_DETAILS_SETTINGS",)"
                                   R"("data":"package:com.vantor.zentile",)"
                                   R"("category":"android.intent.category.DEFAULT","flags":268435456})"));
}

}  // namespace
}  // namespace zen
