/*
 * Gathers the registered record holders of every type and passes submit and refresh calls on to
 * them. OnUpdate drives the submitting through a timeout, and the holders themselves stay owned by
 * the manager's map.
 */
#include "games/block_puzzle/meta/user_data_manager.h"

namespace zen::BlockPuzzle {

// The pointers are borrowed from the map's entries. Looping over this copy means a holder
// registered meanwhile does not disturb the loop.
std::vector<IDataSyncronizeHolder*> UserDataManager::dataHolders() const {
  std::vector<IDataSyncronizeHolder*> all;
  for (const auto& [type, holders] : progressesByTypes_) {
    for (const auto& [id, held] : holders) all.push_back(held.holder);
  }
  return all;
}

void UserDataManager::CheckToSubmit() {
  for (IDataSyncronizeHolder* holder : dataHolders()) holder->CheckToSubmitConfirm();
}

void UserDataManager::RefresData() {
  for (IDataSyncronizeHolder* holder : dataHolders()) holder->RefreshData();
}

void UserDataManager::OnCreate() {
  ManagerSingleton::OnCreate();
  saveDataTimeout_.Drop();
}

void UserDataManager::OnUpdate() {
  if (saveDataTimeout_.Check()) CheckToSubmit();
}

KerrowaUserDataManager& KerrowaUserDataManager::Instance() {
  const Ref<UserDataManager> instance = UserDataManager::Instance();
  if (!instance) throw MissingObjectError("The scene has no user data manager");
  // Throws std::bad_cast when the scene's manager is not the derived kind.
  return dynamic_cast<KerrowaUserDataManager&>(*instance);
}

bool KerrowaUserDataManager::IsAnyDailyProgress() {
  for (const auto& [id, held] : GetProgresses<DailyChallengesProgressHolder>()) {
    // The cast holds because GetProgress files each holder under its own type. A day without a
    // record is passed over.
    const auto record = static_cast<DailyChallengesProgressHolder&>(*held.object).GetDataValue();
    if (record && record->Completed) return true;
  }
  return false;
}

}  // namespace zen::BlockPuzzle
