/*
 * Checks how command line flags become AppOptions, and how the app starts with them. The first
 * tests call the parser alone, while the StartTest ones set options or a configuration file first
 * and then let Play() start the app, which is also where a bad file must throw.
 */
#include "engine/system/resources.h"
#include "platform/network/game_server_config.h"
#include "support/app/journey_test.h"

namespace zen {
namespace {

using StartTest = JourneyTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::optional<AppOptions> Parse(Program program, std::vector<const char*> flags) {
  // The parser takes its arguments as main() does, with the program's name in front.
  flags.insert(flags.begin(), "zentile");
  return ParseCommandLine(program, static_cast<int>(flags.size()), flags.data());
}

TEST(CommandLineTest, ReadsTheDriversFlags) {
  const auto options = Parse(
      Program::Driver, {"--data", "saves", "--size", "412x915", "--seed", "7", "--clock", "2026-03-15T10:00:00Z"});
  ASSERT_TRUE(options);
  EXPECT_EQ(options->dataFolder, "saves");
  EXPECT_EQ(options->size, PixelSize(412, 915));
  EXPECT_EQ(options->seed, 7);
  EXPECT_EQ(options->clock, std::chrono::sys_days{2026y / 3 / 15} + 10h);
}

TEST(CommandLineTest, NamesTheFlagThatIsWrong) {
  const std::pair<const char*, const char*> wrong[] = {
      {"--size", "360"}, {"--size", "0x720"}, {"--size", "9x99999"}, {"--server", "ftp://a"},
      {"--seed", "-1"},  {"--clock", "noon"}, {"--colour", "red"}};
  // A valid --data goes along, so that the error has to be about the flag under test.
  for (const auto& [flag, value] : wrong) {
    EXPECT_THAT(([&] { Parse(Program::Driver, {"--data", "saves", flag, value}); }),
                ThrowsMessage<std::exception>(HasSubstr(flag)));
  }
  EXPECT_THAT([] { Parse(Program::Driver, {}); }, ThrowsMessage<std::exception>(HasSubstr("--data")));
}

TEST_F(StartTest, OpensTheLobby) { EXPECT_EQ(Play().Look().scene, "LobbyScene"); }

TEST_F(StartTest, FlagsReplaceShippedSettingsAndKeepTheRest) {
  options_.server = "http://127.0.0.1:9";
  SetRemoteConfig(R"({"added": {"deep": 1}})");
  Play();

  // A fresh Resources gives the settings as shipped, the app's slot those with the changes laid
  // over them. They may differ only by the added object.
  Json expected = ParseJson(*Resources().ReadJson("RemoteConfig"));
  expected["added"]["deep"] = 1;
  EXPECT_EQ(ParseJson(*Slot<Resources>().ReadJson("RemoteConfig")), expected);
  const auto server = FromJsonText<GameServerConfig>(*Slot<Resources>().ReadJson("GameServerConfig"));
  EXPECT_EQ(server.ServerUrl(), options_.server);
}

TEST_F(StartTest, ABadConfigurationFileIsNamed) {
  // The first is valid JSON but an array instead of an object, the second does not parse at all.
  for (const char* content : {"[1]", "{"}) {
    SetRemoteConfig(content);
    EXPECT_THAT([this] { Play(); }, ThrowsMessage<std::exception>(HasSubstr("config.json")));
  }
}

}  // namespace
}  // namespace zen
