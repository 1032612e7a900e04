/*
 * Checks that a preference writes its default on the first read and keeps later writes. Plain
 * kinds lie under the bare key, dates under the current game prefix. The tests read store_
 * directly to see the written form.
 */
#include "datakit/prefs_value.h"

#include <string>

#include "engine/system/preferences.h"
#include "shell/storage/zentile_prefs.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

class PrefsValueTest : public PlatformTest {
 protected:
  Preferences& store_ = Slot<Preferences>();
};

TEST_F(PrefsValueTest, AFirstReadWritesTheDefaultAndTheKindsLieUnderTheBareKey) {
  const PrefsValue<bool> tutorial{"tutorial_state", true};
  EXPECT_FALSE(store_.HasKey("tutorial_state"));
  EXPECT_TRUE(tutorial.Value());
  EXPECT_EQ(store_.GetInt("tutorial_state", -1), 1);
  tutorial.SetValue(false);
  EXPECT_EQ(store_.GetInt("tutorial_state", -1), 0);

  // An int written under one prefix is still found after the prefix changes, so its key does not
  // contain the prefix.
  ZentilePrefs::SetPrefix("kerrowa");
  const PrefsValue<int> played{"games_played", 0};
  played.SetValue(5);
  ZentilePrefs::SetPrefix("");
  EXPECT_EQ(played.Value(), 5);
  EXPECT_EQ(PrefsValue<std::string>("name", "gem").Value(), "gem");
  EXPECT_EQ(PrefsValue<float>("speed", 1.5f).Value(), 1.5f);
  EXPECT_EQ(store_.GetString("name"), "gem");

  Restart();
  EXPECT_EQ(PrefsValue<int>("games_played", 0).Value(), 5);
}

TEST_F(PrefsValueTest, ADateLiesUnderTheOpenGamesPrefixInUtc) {
  const DateTime now = DateTime::UtcNow();
  const DateTime twoDaysAgo = now - std::chrono::days{2};
  ZentilePrefs::SetPrefix("kerrowa");
  const PrefsValue<DateTime> lastGame{"last_classic_game_date", twoDaysAgo};
  EXPECT_EQ(lastGame.Value(), twoDaysAgo);
  EXPECT_TRUE(store_.HasKey("kerrowalast_classic_game_date"));
  lastGame.SetValue(now.ToLocal());
  EXPECT_EQ(lastGame.Value(), now);
  EXPECT_EQ(lastGame.Value().Kind(), DateKind::Utc);

  // The prefix is looked up at the time of access: the same object now misses its date and writes
  // the default under another key.
  ZentilePrefs::SetPrefix("");
  EXPECT_EQ(lastGame.Value(), twoDaysAgo);
  EXPECT_TRUE(store_.HasKey("last_classic_game_date"));
  // Text that is no date reads as the minimum, not as the default.
  store_.SetString("last_classic_game_date", "yesterday");
  EXPECT_EQ(lastGame.Value(), DateTime::Min());
}

// A concept turns an unsupported type into false instead of a compile error.
template <class T>
concept Storable = requires { PrefsValue<T>{"key", T{}}; };
static_assert(Storable<bool> && Storable<DateTime> && !Storable<double> && !Storable<long>);

}  // namespace
}  // namespace zen
