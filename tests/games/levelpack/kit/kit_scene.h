#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/json.h"
#include "engine/system/files.h"
#include "games/levelpack/kit/event_manager.h"
#include "games/levelpack/kit/kit_policy.h"
#include "games/levelpack/kit/save_manager.h"
#include "shell/storage/zentile_simple_storage.h"
#include "support/platform/platform_test.h"

namespace zen::levelpack {

struct Bundle {
  int id = 0;
};
struct Pack {
  int id = 0;
};
struct SpecialPack : Pack {};

/// The test game's events.
class GameEvents : public EventManager<GameEvents> {
 protected:
  EventDataTypes GetEventDataTypes() const override {
    return {{"BundleSelected", {typeid(Bundle)}},
            {"PackSelected", {typeid(Pack)}},
            {"LevelStarted", {}},
            {"ActiveLevelCompleted", {}}};
  }
};

/// A saveable that keeps a count and a list, as a game manager keeps its progress.
class Progress : public Component, public ISaveable {
 public:
  explicit Progress(std::string id = "game") : id_(std::move(id)) {}

  int completed = 0;
  Json unlocked = Json::array({"1_1"});
  bool hadSave = false;

  std::string SaveId() const override { return id_; }
  Json Save() override { return {{"unlocked_packs", unlocked}, {"num_levels_completed", completed}}; }

 protected:
  void OnCreate() override {
    SaveManager* saves = SaveManager::Instance();
    if (!saves) return;
    saves->Register(*this);
    if (const Json* entry = saves->LoadSave(*this)) {
      hadSave = true;
      completed = entry->value("num_levels_completed", 0);
      unlocked = entry->value("unlocked_packs", Json::array());
    }
  }

 private:
  std::string id_;
};

/// A scene of the kit's own for one game's record: the kit's managers first, then the game's.
class KitSceneTest : public PlatformTest {
 protected:
  KitSceneTest() { ZentileSimpleStorage::Instance().SetPrefix("levelpack"); }

  /// Builds the managers as a scene does: the registry before what registers with it.
  void BuildScene(const KitPolicy& policy) {
    Node& managers = Scene().AddChild("managers");
    saves = &managers.Add<SaveManager>(policy);
    events = &managers.Add<GameEvents>();
    progress = &Scene().AddChild("game").Add<Progress>();
  }

  /// The text where the game keeps its document, or empty.
  static std::string StoredText(const KitPolicy& policy) {
    const FilePath file = StoredFile(policy);
    if (!Slot<Files>().Exists(file)) return {};
    const std::string text = Slot<Files>().Read(file);
    if (policy.saveStore == KitPolicy::SaveStore::DataFile) return text;
    return ParseJson(text).at("value").get<std::string>();
  }

  static FilePath StoredFile(const KitPolicy& policy) {
    if (policy.saveStore == KitPolicy::SaveStore::DataFile) return DataPath() / policy.saveName.substr(1);
    return *ZentileSimpleStorage::Instance().FilePathForKey(policy.saveName);
  }

  static void Store(const KitPolicy& policy, std::string_view document) {
    if (policy.saveStore == KitPolicy::SaveStore::FileStore) {
      return ZentileSimpleStorage::Instance().Save(policy.saveName, std::string(document));
    }
    Slot<Files>().Write(StoredFile(policy), document);
  }

  SaveManager* saves = nullptr;
  GameEvents* events = nullptr;
  Progress* progress = nullptr;
};

}  // namespace zen::levelpack
