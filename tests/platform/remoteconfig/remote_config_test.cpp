/*
 * Checks how the remote config finds a value in its layers, converts it, and keeps fetched values
 * between runs. Local overrides are asked first, then the fetched values, then the defaults that
 * Ship places in the resources. Later tests follow a fetch through the Fetched signal, the
 * applying of its values, the Updated signal and the save, and then restart, damage the stored
 * copy or fill the disk to see what is left.
 */
#include "platform/remoteconfig/remote_config.h"

#include "engine/system/resources.h"
#include "support/engine/disk_faults.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

class RemoteConfigTest : public PlatformTest {
 protected:
  static RemoteConfig& Config() { return SDK::RemoteConfig(); }
  static void Ship(std::string defaults) { Slot<Resources>().OverrideJson("RemoteConfig", std::move(defaults)); }
};

TEST_F(RemoteConfigTest, TheFirstLayerThatHoldsThePathAnswers) {
  Ship(R"({"a": 3, "debug": {"level": 3}, "plain": {"x": 3}, "list": {"x": 3}, "deep": {"x": {"y": 3}}})");
  EXPECT_EQ(Config().GetInt("a"), 3);
  FetchRemote(R"({"a": 2, "debug": {"on": 2, "": {"x": 2}}, "plain": 5, "list": [], "deep": {"x": 5}})");
  Config().SetLocalOverrides(R"({"a": 1})");

  // With "debug/level" the fetched object lacks the member, so the shipped 3 answers. With
  // "plain/x" the fetched value is the number 5, which cannot hold x, and again the shipped layer
  // answers. An array, as in "list/x", or a number further down the path, as in "deep/x/y", ends
  // the search instead, and the caller's -1 comes back although a shipped value exists.
  const std::pair<const char*, int> cases[] = {{"a", 1},       {"debug/on", 2}, {"debug//x", 2},  {"debug/level", 3},
                                               {"plain/x", 3}, {"list/x", -1},  {"deep/x/y", -1}, {"absent/x", -1}};
  for (const auto& [key, value] : cases) EXPECT_EQ(Config().GetIntWithExplicitDefaultValue(key, -1), value) << key;
  EXPECT_FALSE(Logged("Failed"));

  EXPECT_THROW(Config().SetLocalOverrides("[1]"), JsonError);
  // The refused text left the earlier overrides in force.
  EXPECT_EQ(Config().GetInt("a"), 1);
  // Takes the overrides away, which uncovers the fetched value.
  Config().SetLocalOverrides("null");
  EXPECT_EQ(Config().GetInt("a"), 2);
}

TEST_F(RemoteConfigTest, ScalarsConvertOrFallBack) {
  struct Case {
    const char* json;
    bool flag;
    int integer;
    float real;
    // A text at the top level is returned for JSON strings, and other scalars but null give the
    // default. Below the top level they are printed as text, so false reads as "False".
    std::optional<std::string> text, nestedText;
  };
  // The defaults asked for are true, -1, -1 and "?", so these values mark a fallback. Halves round
  // to the even integer: 2.5 gives 2 and 3.5 gives 4. 3000000000 is too large for int but fits a
  // float, and 1e300 fits neither. Null is no fallback: it gives false, 0 and no text.
  const Case cases[] = {{"0", false, 0, 0, "?", "0"},
                        {"2.5", true, 2, 2.5f, "?", "2.5"},
                        {"3.5", true, 4, 3.5f, "?", "3.5"},
                        {"3000000000", true, -1, 3e9f, "?", "3000000000"},
                        {"1e300", true, -1, -1, "?", "1E+300"},
                        {"false", false, 0, 0, "?", "False"},
                        {R"("5")", true, 5, 5, "5", "5"},
                        {R"("1.5")", true, -1, 1.5f, "1.5", "1.5"},
                        {R"(" FALSE ")", false, -1, -1, " FALSE ", " FALSE "},
                        {"null", false, 0, 0, std::nullopt, std::nullopt},
                        {"[0]", true, -1, -1, "?", "?"}};
  for (const Case& expected : cases) {
    SCOPED_TRACE(expected.json);
    // Doubled braces are literal ones for fmt, so the row "0" becomes {"top": 0, "in": {"side":
    // 0}}.
    SetRemote(fmt::format(R"({{"top": {0}, "in": {{"side": {0}}}}})", expected.json));
    EXPECT_EQ(Config().GetBoolWithExplicitDefaultValue("top", true), expected.flag);
    EXPECT_EQ(Config().GetIntWithExplicitDefaultValue("top", -1), expected.integer);
    EXPECT_EQ(Config().GetFloatWithExplicitDefaultValue("top", -1), expected.real);
    EXPECT_EQ(Config().GetStringWithExplicitDefaultValue("top", "?"), expected.text);
    EXPECT_EQ(Config().GetStringWithExplicitDefaultValue("in/side", "?"), expected.nestedText);
  }
  SetRemote(R"({"top": 9007199254740993})");
  EXPECT_EQ(Config().GetLong("top"), 9007199254740993);
}

TEST_F(RemoteConfigTest, ObjectsThatDoNotFitAreLogged) {
  SetRemote(R"({"list": [1, 2], "empty": [], "number": 5, "nothing": null})");
  EXPECT_EQ(Config().GetObjectsArray<int>("list"), (std::vector{1, 2}));
  EXPECT_EQ(Config().GetObjectsArray<int>("empty"), std::vector<int>{});
  // An absent key and a null both give no array, unlike the empty list above, and neither counts
  // as a failure.
  EXPECT_FALSE(Config().GetObjectsArray<int>("absent"));
  EXPECT_FALSE(Config().GetObjectsArray<int>("nothing"));
  EXPECT_FALSE(Logged("Failed"));

  EXPECT_FALSE(Config().GetObjectsArray<int>("number"));
  // Looking for a member inside an array is logged here, while GetIntWithExplicitDefaultValue
  // passes over the same path silently.
  EXPECT_EQ(Config().Get<int>("list/x"), 0);
  EXPECT_EQ(CountLogged("[VNTSDK][RemoteConfig] Failed to deserialize json object for key"), 2);
}

TEST_F(RemoteConfigTest, FetchedValuesReplaceTheOldOnesAndOutliveTheRun) {
  std::string heard;
  Config().Fetched.Connect(*this, [&] { heard += 'F'; });
  Config().Updated.Connect(*this, [&] { heard += 'U'; });
  FetchRemote("null");
  Config().SetAutoApplyFetchedValues(false);
  FetchRemote(R"({"a": 1, "b": 1})");
  // Fetched values that wait to be applied keep the task open, and the getters do not show them
  // yet.
  EXPECT_FALSE(Config().FetchingTask().IsDone());
  EXPECT_EQ(Config().GetInt("a"), 0);
  Config().ApplyFetchedValues();
  // Nothing is waiting any more, so this brings no second Updated and no second save.
  Config().ApplyFetchedValues();
  EXPECT_TRUE(Config().FetchingTask().IsDone());
  // The null answer was heard as fetched but changed nothing, so its F has no U after it.
  EXPECT_EQ(heard, "FFU");
  EXPECT_EQ(events_.Count("RemoteConfigSaved"), 1);
  EXPECT_EQ(events_.Last("RemoteConfigSaved").Payload.At("hash"),
            "79f9c608c1c986e7b930653d52302b0c4684ed2d2d74a2474e68b63822cda280");

  Restart();
  FetchRemote(R"({"a": 2})");
  EXPECT_EQ(Config().GetInt("a"), 2);
  Restart();
  EXPECT_EQ(Config().GetInt("a"), 2);
  // The new values replace the old set as a whole; merging the two would have kept b at 1.
  EXPECT_EQ(Config().GetInt("b"), 0);
}

TEST_F(RemoteConfigTest, DamagedLayersAreLeftOut) {
  FetchRemote(R"({"a": 2})");
  Restart();
  // Written after the restart and before the first read, so the new run meets this array and not
  // the stored a = 2.
  Slot<Files>().Write(DataPath() / "SimpleStorage/VNTAnalytics/remote_config.json", R"({"value": [1]})");
  Ship("{");
  EXPECT_EQ(Config().GetIntWithExplicitDefaultValue("a", 7), 7);
  EXPECT_EQ(CountLogged("[VNTSDK] Failed to deserialize json"), 2);
}

TEST_F(RemoteConfigTest, AFailedSaveStillAppliesTheValues) {
  int updates = 0;
  Config().Updated.Connect(*this, [&] { ++updates; });
  Slot<Files>().Intercept(FullDisk());
  FetchRemote(R"({"a": 2})");
  // The listener refers to a local counter but is tied to the fixture, which outlives it.
  Config().Updated.Disconnect(*this);
  EXPECT_EQ(Config().GetInt("a"), 2);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(Config().FetchingTask().IsDone());
  EXPECT_TRUE(Logged("[VNTSDK][RemoteConfig] Failed to save"));
  // The event tells of a save that succeeded, so here it must be missing although the values are
  // in force.
  EXPECT_EQ(events_.Count("RemoteConfigSaved"), 0);
}

}  // namespace
}  // namespace zen
