/*
 * Pins down how single values are kept as one JSON file per key: which key and text they produce,
 * when a set writes or raises the change event, and how a value is found again after a restart,
 * under an older key or in a damaged file. The fixture notes the coins from each change event, so
 * a test can tell a silent store from an announced one. Tests that restart set the storage prefix
 * again before they open a value, because the files lie in that prefix's folder.
 */
#include "datakit/cached_value.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "datakit/cached_value_observed.h"
#include "datakit/kit_test.h"
#include "engine/system/files.h"
#include "support/engine/disk_faults.h"

namespace zen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct UserData {
  static constexpr std::string_view kStoredName = "Kerrowa.Data+UserData";
  long coins = 0;
  std::vector<int> gems;

  void Fields(auto& field) {
    field("Coins", coins);
    field("Gems", gems);
  }
};

class CachedValueTest : public KitTest {
 protected:
  // An event that carries a null record is noted as -1, so it still leaves an entry in heard_.
  void Listen(CachedValueObserved<UserData>& user) {
    user.OnChange().Connect(*this, [this](const auto& now) { heard_.push_back(now ? now->coins : -1); });
  }

  std::vector<long> heard_;
};

TEST_F(CachedValueTest, TheKeysComeFromTheSuffixAndTheTypesNames) {
  EXPECT_EQ(CachedValue<bool>(false, "daily_chng").Key(), "daily_chng_system_boolean");
  // The plain kind lowercases the whole stored name and puts underscores for the dot and the plus,
  // so "Kerrowa.Data+UserData" ends the key as "kerrowa_data_userdata".
  EXPECT_EQ(CachedValue<UserData>({}, "user").Key(), "user_kerrowa_data_userdata");
  // The observed kind ends its key in "UserData" and lists the plain spelling as a variant, under
  // which an older file may still lie.
  const CachedValueObserved<UserData> user{nullptr, "user", true};
  EXPECT_EQ(user.Key(), "user_UserData");
  EXPECT_THAT(*user.KeyVariants(), ElementsAre("user_kerrowa_data_userdata"));
}

TEST_F(CachedValueTest, APlainCachedValueWritesAtEverySetAndIsReadAtTheNextStart) {
  CachedValue<bool> pending{false, "daily_chng"};
  pending.SetValue(true);
  EXPECT_EQ(Read("daily_chng_system_boolean"), R"({"value":true,"savedAt":"2026-03-15T10:00:00Z"})");
  // With the file gone, setting the same true again can bring it back only if an unchanged value
  // is written too.
  std::filesystem::remove(File("daily_chng_system_boolean"));
  pending.SetValue(true);
  EXPECT_TRUE(Slot<Files>().Exists(File("daily_chng_system_boolean")));
  Restart();
  ZentileSimpleStorage::Instance().SetPrefix("kerrowa");
  // The default here is false, so a true must come from the file.
  EXPECT_TRUE(CachedValue<bool>(false, "daily_chng").Value());
}

TEST_F(CachedValueTest, NewerCheckingStoresOnlyARecordThatReadsDifferently) {
  CachedValueObserved<UserData> user{nullptr, "user", true};
  Listen(user);
  EXPECT_TRUE(user.SetValue(std::make_shared<UserData>(5)));
  EXPECT_EQ(Read("user_UserData"), R"({"value":{"Coins":5,"Gems":[]},"savedAt":"2026-03-15T10:00:00Z"})");
  // A different object with equal content is turned down: the check compares what the records
  // hold, not their pointers.
  EXPECT_FALSE(user.SetValue(std::make_shared<UserData>(5)));
  // Passing false skips the check for this one call, so the equal record is stored and the
  // listener hears a second 5.
  EXPECT_TRUE(user.SetValue(std::make_shared<UserData>(5), false));
  EXPECT_THAT(heard_, ElementsAre(5, 5));

  // The held record is edited directly and then saved, which writes the 9 without an event.
  user.Value()->coins = 9;
  user.Save(nullptr);
  EXPECT_THAT(heard_, ElementsAre(5, 5));
  Restart();
  ZentileSimpleStorage::Instance().SetPrefix("kerrowa");
  EXPECT_EQ(CachedValueObserved<UserData>(nullptr, "user", true).Value()->coins, 9);
}

TEST_F(CachedValueTest, AnEditInPlaceIsStoredSilentlyAndAnEditedCopyRaisesTheEvents) {
  CachedValueObserved<UserData> user{std::make_shared<UserData>(1), "user", false};
  Listen(user);
  // This shares the held record, so comparing pointers later shows whether an edit replaced the
  // object or worked inside it.
  const auto before = user.Value();
  EXPECT_TRUE(CachedValueObservedStatic::ChangeValue(user, [](UserData& data) { data.coins = 2; }));
  EXPECT_EQ(user.Value(), before);
  EXPECT_THAT(heard_, IsEmpty());
  EXPECT_EQ(Read("user_UserData"), R"({"value":{"Coins":2,"Gems":[]},"savedAt":"2026-03-15T10:00:00Z"})");

  // The last argument makes the edit work on a copy that then replaces the held record, so the old
  // one keeps its empty gems.
  EXPECT_TRUE(CachedValueObservedStatic::ChangeValue(user, [](UserData& data) { data.gems.push_back(4); }, true));
  EXPECT_NE(user.Value(), before);
  EXPECT_THAT(before->gems, IsEmpty());
  // The copy reads the same as the original, so it is dropped without an event, although this
  // value was built with false for the check.
  EXPECT_FALSE(CachedValueObservedStatic::ChangeValue(user, [](UserData&) {}, true));
  EXPECT_THAT(heard_, ElementsAre(2));

  // The copy already has 100 coins when the exception leaves the lambda, and it is discarded, so
  // the held record stays at 2.
  EXPECT_THROW(CachedValueObservedStatic::ChangeValue(
                   user, [](UserData& data) { data.coins = 100, throw std::runtime_error("no"); }, true),
               std::runtime_error);
  EXPECT_EQ(user.Value()->coins, 2);
}

TEST_F(CachedValueTest, AFileUnderTheOlderKeyMovesToTheNewOneOnce) {
  CachedValue<UserData> old{UserData{.coins = 7}, "user"};
  old.SaveValue();
  {
    // The default is null, so the 7 can only come from the file under the older key.
    const CachedValueObserved<UserData> user{nullptr, "user", true};
    EXPECT_EQ(user.Value()->coins, 7);
  }
  EXPECT_EQ(CountLogged(">> FallBack RECOVER KEY: user_UserData\n          from: user_kerrowa_data_userdata"), 1);
  EXPECT_FALSE(Slot<Files>().Exists(File("user_kerrowa_data_userdata")));
  const CachedValueObserved<UserData> again{nullptr, "user", true};
  EXPECT_EQ(again.Value()->coins, 7);
  EXPECT_EQ(CountLogged("FallBack"), 1);
}

TEST_F(CachedValueTest, AFileUnderTheOlderKeyStaysUntilTheNewOneIsStored) {
  CachedValue<UserData> old{UserData{.coins = 7}, "user"};
  old.SaveValue();
  // While the disk refuses writes the old file is the only stored copy, so it must outlive the
  // failed move; the value is still read from it.
  Slot<Files>().Intercept(FullDisk());
  {
    const CachedValueObserved<UserData> user{nullptr, "user", true};
    EXPECT_EQ(user.Value()->coins, 7);
  }
  EXPECT_TRUE(Slot<Files>().Exists(File("user_kerrowa_data_userdata")));
  EXPECT_TRUE(Logged("Could not move"));
  Slot<Files>().Intercept({});
  const CachedValueObserved<UserData> again{nullptr, "user", true};
  EXPECT_EQ(again.Value()->coins, 7);
  EXPECT_FALSE(Slot<Files>().Exists(File("user_kerrowa_data_userdata")));
}

TEST_F(CachedValueTest, ADamagedFileCountsAsAbsentAndIsLogged) {
  // The three damages are JSON cut off midway, a well-formed entry whose value has the wrong type,
  // and an array where an object belongs.
  for (const std::string_view damage : {R"({"val)", R"({"value":"rich","savedAt":"2026-03-15T10:00:00Z"})", "[1]"}) {
    Write("user_UserData", damage);
    const CachedValueObserved<UserData> user{std::make_shared<UserData>(3), "user", true};
    EXPECT_EQ(user.Value()->coins, 3) << damage;
    Write("x_chng_system_boolean", damage);
    EXPECT_TRUE(CachedValue<bool>(true, "x_chng").Value()) << damage;
  }
  EXPECT_EQ(CountLogged("Could not read \"user_UserData\", so it counts as absent"), 3);
  EXPECT_EQ(CountLogged("Could not read \"x_chng_system_boolean\""), 3);
}

}  // namespace
}  // namespace zen
