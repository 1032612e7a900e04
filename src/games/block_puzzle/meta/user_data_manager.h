#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "datakit/update_timeout.h"
#include "games/block_puzzle/meta/daily_progress.h"
#include "platform/core/manager_singleton.h"

namespace zen::BlockPuzzle {

/// Keeps the synchronised records of the scene, one holder for each type and id, and hands their pending changes to
/// the server every 10 seconds.
class UserDataManager : public ManagerSingleton<UserDataManager> {
 public:
  static constexpr Seconds CheckSubmitDataTime{10};

  /// The holder of that type for `id`, made, registered and refreshed on the first request; a later request gives the
  /// same one, refreshed again only when asked.
  template <class T>
  T& GetProgress(std::int64_t id, bool refresh) {
    auto& holders = GetProgresses<T>();
    if (const auto found = holders.find(id); found != holders.end()) {
      T& holder = static_cast<T&>(*found->second.object);
      if (refresh) holder.RefreshData();
      return holder;
    }
    auto made = std::make_unique<T>(id);
    T& holder = *made;
    holders.emplace(id, Held{std::move(made), &holder});
    holder.RefreshData();
    return holder;
  }

  std::vector<IDataSyncronizeHolder*> dataHolders() const;
  /// Offers every pending change to the server, without waiting.
  void CheckToSubmit();
  void RefresData();

 protected:
  struct Held {
    std::unique_ptr<Object> object;
    IDataSyncronizeHolder* holder;
  };
  using Holders = std::map<std::int64_t, Held>;

  void OnCreate() override;
  void OnUpdate() override;

  /// The holders of that type, by id.
  template <class T>
  Holders& GetProgresses() {
    return progressesByTypes_[std::type_index(typeid(T))];
  }

 private:
  std::map<std::type_index, Holders> progressesByTypes_;
  UpdateTimeout saveDataTimeout_{CheckSubmitDataTime};
};

/// The block puzzle's records: a day's and a month's daily progress.
class KerrowaUserDataManager : public UserDataManager {
 public:
  static KerrowaUserDataManager& Instance();

  DailyChallengesProgressHolder& GetDailyProgress(std::int64_t dayId, bool refresh = false) {
    return GetProgress<DailyChallengesProgressHolder>(dayId, refresh);
  }
  MonthChallengeProgressHolder& GetMonthProgress(std::int64_t monthId, bool refresh = false) {
    return GetProgress<MonthChallengeProgressHolder>(monthId, refresh);
  }
  /// Whether some day seen in this scene was won.
  bool IsAnyDailyProgress();
};

}  // namespace zen::BlockPuzzle
