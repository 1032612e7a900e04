// Each trial damages one thing in a played install, or in the server's settings, and then plays every game.

#include <filesystem>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/manager/ads_config.h"
#include "driver/driver_error.h"
#include "engine/core/text.h"
#include "engine/system/preferences.h"
#include "games/block_puzzle/rules/kerrowa_config.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"
#include "reliability/install/damages.h"
#include "reliability/install/played_install.h"
#include "reliability/install/trial.h"
#include "shell/storage/zentile_simple_storage.h"
#include "support/engine/temporary_folder.h"

namespace zen {
namespace {

using testing::HasSubstr;

const FilePath kSettingsFile = fmt::format("SimpleStorage/{}.json", RemoteConfig::SimpleStorageKey);

const PlayedInstall& Install() { return PlayedInstall::Get(); }

/// One visit to the played install.
struct Visit {
  StoredFiles files = Install().files;
  /// The file, or the key of the preference or of the remote setting, that is damaged.
  FilePath damaged;
  SittingPlan plan{.number = 2};
};

/// The served bounds of the block puzzle's daily goal. A goal that they set as low as the gems of today's game wins
/// the day as it opens, as the goal's rule has it.
constexpr std::string_view kDailyGoal = "dc_blocks_to_win";

/// Whether the app may give up the file's contents with what is damaged: a record's mark of a change still to send
/// goes with it, a day is under way only with its game, the block puzzle's best score ever is the one in the player's
/// record, a day won counts into its month, the month's bar shows what the month holds, and the tutorial's board is
/// played again with the tutorial.
bool DependsOn(const FilePath& file, const FilePath& damaged) {
  const auto both = [&](std::string_view ofFile, std::string_view ofDamaged) {
    return Contains(file.string(), ofFile) && Contains(damaged.string(), ofDamaged);
  };
  const bool markOfDamaged = file.stem().string() == damaged.stem().string() + "_chng_system_boolean";
  const auto followsTheDay = [&](std::string_view ofDamaged) {
    return both("sync_month", ofDamaged) || both("month_progress_view", ofDamaged);
  };
  return file == damaged || markOfDamaged || both("Daily", "Daily") || both("stats_UserStats", "user_UserData") ||
         followsTheDay("sync_daily_challenge") || both("month_progress_view", "sync_month") ||
         both("sync_daily_challenge", kDailyGoal) || followsTheDay(kDailyGoal) ||
         both("_game_tutorial", "tutorial_state") || both("_game_tutorial", Preferences::kFileName);
}

/// Whether the block puzzle's challenge of the day may be closed, as after a win, and is: its record says that the day
/// is won. A damaged record may say so, or hold a board that has won it, and so may a damaged goal.
bool IsClosedAsWon(const PlayedInstall::Game& game, const FilePath& damaged, const FilePath& folder) {
  if (game.playable.playScreen != "GameDailyScreen") return false;
  if (game.save != damaged && !Contains(damaged.string(), kDailyGoal)) return false;
  if (!Files().Exists(folder / game.save)) return false;
  const Json json = Json::parse(Files().Read(folder / game.save), nullptr, false);
  const Json::json_pointer completed("/value/Data/completed");
  return json.contains(completed) && json.at(completed) == true;
}

/// Whether the block puzzle runs without its home, and so without the way to its challenge of the day, as its rule
/// has it for a served "lobby" that is none or a text that names no lobby variant: its classic game starts instead.
bool IsWithoutHome(const PlayableGame& game, const Visit& visit) {
  if (game.playScreen != "GameDailyScreen" || visit.damaged != "lobby") return false;
  const Json& served = visit.plan.settings.at("lobby");
  return (served.is_null() || served.is_string()) &&
         BlockPuzzle::KerrowaConfig::GetLobbyBehaviour() == BlockPuzzle::KerrowaConfig::LobbyVariant::NoLobby;
}

void RequireUntouched(const FilePath& folder, const StoredFiles& expected, const FilePath& damaged) {
  for (const auto& [file, bytes] : expected) {
    if (DependsOn(file, damaged)) continue;
    if (!Files().Exists(folder / file) || !HoldsTheSame(Files().Read(folder / file), bytes)) {
      throw Fault(fmt::format("{} was not damaged, and has changed", file.string()));
    }
  }
}

/// The game in whose folder the file lies. Empty for a file of the whole app.
std::string OwnerOf(const FilePath& file) {
  return !file.empty() && *file.begin() == ZentileSimpleStorage::GetGameKey() ? std::next(file.begin())->string() : "";
}

StoredFiles FilesOfGames(const FilePath& folder) {
  // Only the saves themselves: the sibling that a write under way is making may be gone by the time it would be read.
  StoredFiles saves;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / ZentileSimpleStorage::GetGameKey())) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      saves[entry.path().lexically_relative(folder)] = Files().Read(entry.path());
    }
  }
  return saves;
}

void Pay(const Visit& visit, const FilePath& folder) {
  WriteFiles(folder, visit.files);
  StoredFiles kept = FilesOfGames(folder);
  Sitting sitting(folder, visit.plan);
  sitting.WatchRewardedVideo();
  const FilePath* left = nullptr;
  for (const auto& game : Install().games) {
    // A game that is open may write its own save, and so may the one just left, which keeps its time played.
    kept.erase(game.save);
    if (left) kept.erase(*left);
    left = &game.save;
    try {
      const std::string board = sitting.Open(game.playable);
      if (board != game.board && !DependsOn(game.save, visit.damaged)) {
        throw Fault(fmt::format("{} was not damaged, and its game is lost", game.save.string()));
      }
      RequireUntouched(folder, kept, visit.damaged);
      const std::string owner = OwnerOf(visit.damaged);
      owner.empty() || owner == game.playable.name ? sitting.PlayRound(game.playable)
                                                   : void(sitting.Move(game.playable));
    } catch (const DriverError&) {
      // Found won as it opened, or won by its moves sooner, a day's game cannot be entered again; without the block
      // puzzle's home it cannot be entered at all, and its save waits as it was.
      const bool withoutHome = IsWithoutHome(game.playable, visit);
      if (!withoutHome && !IsClosedAsWon(game, visit.damaged, folder)) throw;
      if (withoutHome) kept[game.save] = visit.files.at(game.save);
      RequireUntouched(folder, kept, visit.damaged);
    }
    kept = FilesOfGames(folder);
  }
  sitting.Play().Pause(1min);
  sitting.Play().Quit();
  sitting.RequireNoException();
  // A server refuses a batch that it cannot read, and the events behind it would wait for ever.
  for (const ServedRequest& batch : sitting.Server().Requests(FakeGameServer::kEvents)) {
    if (!Json::accept(batch.body)) throw Fault("The server was sent a batch of events that is not JSON");
  }
}

/// Reads the preferences, and with that folds their log into their store, as a quit would have.
PreferenceMap ReadPreferences(const FilePath& folder) {
  WriteFiles(folder, Install().files);
  const Files files;
  PreferenceMap values;
  PreferenceDatabase(files, folder / Preferences::kFileName).ReadInto(values);
  return values;
}

std::vector<Damaged<std::string>> DamagesTo(const FilePath& file, const std::string& bytes) {
  // What is left of a save's making is never read.
  if (file.extension() == ".temp") return {{"cut short", bytes.substr(0, bytes.size() / 2)}};
  auto damages = DamagedBytes(bytes);
  if (file.extension() != ".json") return damages;
  Json json = ParseJson(bytes);
  // Each setting has its own trials.
  if (file == kSettingsFile) json["value"] = Json::object();
  for (const auto& [how, damaged] : DamagedJson(json)) damages.push_back({how, PrintJson(damaged)});
  return damages;
}

TEST(Damage, ToEachFile) {
  std::vector<Trial> trials;
  const auto addTrials = [&](const StoredFiles& files, const FilePath& file, std::string_view when) {
    for (const auto& damaged : DamagesTo(file, files.at(file))) {
      trials.push_back(
          {fmt::format("{}{} {}", file.string(), when, damaged.how), [&files, file, damaged](auto& folder) {
             Visit visit{.files = files, .damaged = file};
             visit.files[file] = damaged.value;
             Pay(visit, folder);
           }});
    }
  };
  for (const auto& [file, bytes] : Install().files) addTrials(Install().files, file, "");

  const TemporaryFolder folder;
  ReadPreferences(folder.Path());
  const StoredFiles afterQuit = ReadFiles(folder.Path());
  addTrials(afterQuit, Preferences::kFileName, ", without its log,");
  RunTrials(trials, 2);
}

TEST(Damage, ToEachPreference) {
  std::vector<Trial> trials;
  for (const auto& [key, value] : ReadPreferences(TemporaryFolder().Path())) {
    for (const auto& [how, damaged] : DamagedPreference(value)) {
      const auto store = [key, damaged] { Slot<Preferences>().Set(key, damaged); };
      trials.push_back({key + how, [=](const FilePath& folder) {
                          Pay({.damaged = key, .plan{.number = 2, .prepare = store}}, folder);
                        }});
    }
  }
  RunTrials(trials, 2);
}

std::map<std::string, RemoteConfig::Form> KeysThatAVisitReads() {
  std::map<std::string, RemoteConfig::Form> keys;
  Object listener;
  const auto listen = [&] {
    SDK::RemoteConfig().Asked.Connect(listener, [&](std::string_view key, auto form) { keys.emplace(key, form); });
  };
  Pay({.plan{.number = 2, .prepare = listen}}, TemporaryFolder().Path());
  // A first start reads some of its own.
  const TemporaryFolder folder;
  Sitting first(folder.Path(), {.prepare = listen});
  for (const PlayableGame& game : PlayableGames()) first.Open(game);
  return keys;
}

Trial SettingTrial(const std::string& key, const Damaged<Json>& damaged) {
  return {key + damaged.how, [=](const FilePath& folder) {
            Visit visit{.damaged = key};
            Json& settings = visit.plan.settings;
            settings[Json::json_pointer("/" + key)] = damaged.value;
            // As after a run in which the server sent them: they are in force from the start.
            std::string& stored = visit.files.at(kSettingsFile);
            stored = PrintJson({{"value", settings}, {"savedAt", ParseJson(stored).at("savedAt")}});
            Pay(visit, folder);
          }};
}

TEST(Damage, ToEachRemoteSetting) {
  const Json settings = FullSettings();
  auto keys = KeysThatAVisitReads();
  for (const auto& [key, value] : settings.items()) {
    keys.emplace(key, value.is_structured() ? RemoteConfig::Form::Structure : RemoteConfig::Form::Scalar);
  }
  std::vector<Trial> trials;
  for (const auto& [key, form] : keys) {
    const bool isScalar = form == RemoteConfig::Form::Scalar;
    ASSERT_TRUE(isScalar || settings.contains(key)) << "Give \"" << key << "\" a value in install/settings.json";
    for (const auto& damaged : isScalar ? DamagedScalar() : DamagedJson(settings.at(key))) {
      trials.push_back(SettingTrial(key, damaged));
    }
  }
  RunTrials(trials, 2);
}

/// The names of all members at any depth.
void AddNames(const Json& json, std::set<std::string>& names) {
  if (!json.is_structured()) return;
  for (const auto& [name, member] : json.items()) {
    if (json.is_object()) names.insert(name);
    AddNames(member, names);
  }
}

TEST(Damage, ReachesEveryMemberOfTheAdSettings) {
  const Json given = FullSettings().at("ad_remote_config");
  std::set<std::string> givenNames, knownNames;
  AddNames(given, givenNames);
  AddNames(ToJson(FromJson<AdsConfig>(given)), knownNames);
  EXPECT_EQ(givenNames, knownNames);
}

TEST(Damage, ALostSaveIsNoticed) {
  const FilePath save = Install().games.at(1).save;
  const TemporaryFolder folder;
  const auto lose = [&] { Files().Remove(folder.Path() / save); };
  EXPECT_THAT(FindingOf([&] { Pay({.plan{.number = 2, .prepare = lose}}, folder.Path()); }),
              HasSubstr(save.string() + " was not damaged"));
  EXPECT_EQ(FindingOf([] { std::abort(); }), "The app crashed");
}

}  // namespace
}  // namespace zen
