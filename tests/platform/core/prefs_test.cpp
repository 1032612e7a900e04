/*
 * Checks what the SDK keeps in the preferences: typed values, renamed keys, start-up statistics
 * and the consent decision. The tests write through one layer and read through the other, raw
 * store or helper, to fix the stored form as well as the result. Restart stands for a new launch
 * with the same stored data.
 */
#include "engine/system/device.h"
#include "platform/core/data_regulations_manager.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk_stats.h"
#include "support/engine/disk_faults.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

class PrefsTest : public PlatformTest {
 protected:
  static Preferences& Store() { return Slot<Preferences>(); }
};

TEST_F(PrefsTest, DatesAreStoredAsUtc) {
  Slot<Clock>().SetUtcOffset(2h);
  PrefsEx::SetDateTime("date", DateTime(2024, 5, 1, 12, 0, 0));
  // Noon local time at +2 h is stored as 10:00 with a Z, so a later change of zone does not move
  // the moment.
  EXPECT_EQ(Store().GetString("date"), "2024-05-01T10:00:00.0000000Z");
  EXPECT_EQ(PrefsEx::GetDateTime("date").ToLocal().ToIso(), "2024-05-01T12:00:00+02:00");
  Store().SetString("date", "2024-05-01T05:00:00.0000000-05:30");
  // An offset in the text is honoured: 05:00 at -05:30 is 10:30 UTC.
  EXPECT_EQ(PrefsEx::GetDateTime("date").ToIso(), "2024-05-01T10:30:00Z");
  PrefsEx::SetDateTime("date", DateTime::Min());
  // The earliest date comes back unshifted, although two hours less would leave the range, and is
  // not taken for a missing value.
  EXPECT_EQ(PrefsEx::GetDateTime("date", DateTime::Max()), DateTime::Min());
}

TEST_F(PrefsTest, WhatCannotBeReadGivesTheDefaultButForDecimals) {
  Store().SetString("key", "soon");
  EXPECT_EQ(PrefsEx::GetDateTime("key", DateTime::Max()), DateTime::Max());
  EXPECT_THROW(PrefsEx::GetDecimal("key"), std::invalid_argument);
  EXPECT_EQ(PrefsEx::GetObject("absent", 7), 7);
  EXPECT_EQ(PrefsEx::GetObject("key", 7), 7);
  // Text that is no JSON is logged once; the absent key before it gives its default silently.
  EXPECT_EQ(CountLogged("[VNTSDK] Failed to deserialize json from "), 1);
  PrefsEx::SetObject("key", std::vector{1, 2});
  EXPECT_EQ(PrefsEx::GetObject<std::vector<int>>("key"), (std::vector{1, 2}));

  Store().SetInt("key", 2);
  // A stored 2 reads as false: the default applies to a missing key, not to an odd value.
  EXPECT_FALSE(PrefsEx::GetBool("key", true));
  EXPECT_TRUE(PrefsEx::GetBool("absent", true));
}

TEST_F(PrefsTest, ARenameNeverOverwrites) {
  // The first pass moves 7 to the new key. The second finds that key taken, keeps the 7, and still
  // removes the old key with its 3.
  for (const int value : {7, 3}) {
    Store().SetInt("old", value);
    PrefsEx::RenameIntKey("old", "new");
    EXPECT_EQ(Store().GetInt("new"), 7);
    EXPECT_FALSE(Store().HasKey("old"));
  }
}

TEST_F(PrefsTest, StatsCountStartsAndKeepTheInstallDate) {
  const DateTime installed = DateTime::UtcNow();
  SDK::Stats().Init();
  EXPECT_TRUE(SDK::Stats().FirstStartup());
  EXPECT_EQ(SDK::Stats().PrevAppVersion(), SDK::Stats().AppVersion());
  Restart(48h);
  SDK::Stats().Init();
  EXPECT_EQ(SDK::Stats().AppStartCount(), 2);
  EXPECT_EQ(SDK::Stats().InstallDate(), installed);

  Restart();
  // The disk fails from its first step. Were this taken for an empty store, an existing player
  // would count as new.
  Slot<Files>().Intercept(DiskThatStopsAfter(0));
  SDK::Stats().Init();
  EXPECT_FALSE(SDK::Stats().FirstStartup()) << "preferences that cannot be read are no first start";
  Slot<Files>().Intercept({});
}

TEST_F(PrefsTest, StatsTakeOverFromAnOlderBuild) {
  Store().SetInt("VNT_SessionNumber", 7);
  Store().SetString("AppVersion", "1.2");
  Slot<Device>().appVersion = "1.3";
  SDK::Stats().Init();
  // The count goes on from the 7 that the older build left, and its version becomes the previous
  // one.
  EXPECT_EQ(SDK::Stats().AppStartCount(), 8);
  EXPECT_EQ(SDK::Stats().PrevAppVersion(), "1.2");
  EXPECT_EQ(Store().GetString("VNT_AppVersion"), "1.3");
  // The old key is cleared away once its value has been taken over.
  EXPECT_FALSE(Store().HasKey("AppVersion"));
}

TEST_F(PrefsTest, ACounterStopsAtTheLargestInteger) {
  SDK::Stats().SetAppStartCount(std::numeric_limits<int>::max());
  // One more start would overflow the int, so the count stays where it is.
  SDK::Stats().Init();
  EXPECT_EQ(SDK::Stats().AppStartCount(), std::numeric_limits<int>::max());
}

TEST_F(PrefsTest, EveryConsentDecisionIsStoredAndAnnounced) {
  auto& regulations = SDK::DataRegulations();
  std::vector<bool> heard;
  regulations.GDPRConsentStatusChanged.Connect(*this, [&] { heard.push_back(regulations.GDPRConsentStatus()); });
  EXPECT_FALSE(regulations.HasGDPRConsentStatus());
  // The repeated refusal changes nothing and is announced all the same, so handlers must cope with
  // hearing the same decision twice.
  for (const bool consent : {true, false, false}) regulations.SetGDPRConsentStatus(consent);
  EXPECT_TRUE(regulations.HasGDPRConsentStatus());
  EXPECT_THAT(heard, testing::ElementsAre(true, false, false));
}

}  // namespace
}  // namespace zen
