#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datakit/data_syncronize_holder.h"
#include "engine/system/file_writer.h"
#include "engine/system/files.h"
#include "support/platform/platform_test.h"

namespace zen {

/// A game's files: the tests stand in the "kerrowa" game.
class KitTest : public PlatformTest {
 protected:
  KitTest() { ZentileSimpleStorage::Instance().SetPrefix("kerrowa"); }

  static FilePath File(std::string_view key) {
    return DataPath() / "ZentileSimpleStorage/kerrowa" / (std::string(key) + ".json");
  }
  static std::string Read(std::string_view key) { return Slot<Files>().Read(File(key)); }
  /// As another program would, once the app's own writes have landed.
  static void Write(std::string_view key, std::string_view text) {
    Slot<FileWriter>().Flush();
    std::filesystem::create_directories(File(key).parent_path());
    std::ofstream(File(key)) << text;
  }
};

/// A record that a server keeps in step, as the games keep their daily progress.
struct DailyProgress {
  static constexpr std::string_view kStoredName = "Kerrowa.Daily+DailyProgress";

  std::int64_t updated = 0;
  std::vector<int> days;
  bool dirty = false;

  bool IsUpdated() const { return dirty; }
  std::int64_t TimeUpdated() const { return updated; }

  void Fields(auto& field) {
    field("updated", updated);
    field("days", days);
    field("dirty", dirty);
  }
};

using Progress = std::shared_ptr<DailyProgress>;

inline Progress Days(std::int64_t updated, std::vector<int> days) {
  return std::make_shared<DailyProgress>(DailyProgress{.updated = updated, .days = std::move(days)});
}

/// A holder whose server hooks the test sets, and which counts their calls.
class ProgressHolder : public DataSyncronizeHolder<DailyProgress> {
 public:
  explicit ProgressHolder(std::string suffix = "daily") : DataSyncronizeHolder(std::move(suffix)) {}

  std::function<Task<Progress>()> fetch = [] { return Task<Progress>::Completed(nullptr); };
  std::function<Task<std::optional<std::int64_t>>(Progress)> submit = [](Progress) {
    return Task<std::optional<std::int64_t>>::Completed(std::nullopt);
  };
  int fetches = 0;
  std::vector<std::vector<int>> submitted;

  using DataSyncronizeHolder::CheckGettingTimestamp;
  using DataSyncronizeHolder::SaveForSubmit;
  using DataSyncronizeHolder::SubmitData;

 protected:
  Task<Progress> DataGetter() override {
    ++fetches;
    return fetch();
  }
  Task<std::optional<std::int64_t>> DataSubmitter(Progress value) override {
    submitted.push_back(value ? value->days : std::vector<int>{});
    return submit(std::move(value));
  }
  Progress DataInitter() override { return Days(0, {}); }
};

}  // namespace zen
