/*
 * Keeps the push settings as plain fields with their starting values, while the tag list lives in
 * simple storage and is read from there on each call.
 */
#pragma once

#include <string>

#include "engine/core/clock.h"
#include "platform/core/manager_singleton.h"
#include "shell/storage/zentile_simple_storage.h"

namespace zen::Sudoku {

/// Sudoku's settings for push notifications. The registering itself is the platform's.
class SudokuPushNotifications : public ManagerSingleton<SudokuPushNotifications> {
 public:
  static constexpr char kTagsKey[] = "PushNotificationsTags";

  static std::string TagsCollection() { return ZentileSimpleStorage::Instance().Load<std::string>(kTagsKey); }
  // Saving and loading must use the same key, or tags stored earlier are no longer found.
  static void SetTagsCollection(const std::string& tags) {
    ZentileSimpleStorage::Instance().SaveLaterUntilStored(kTagsKey, tags);
  }

  std::string AppId, PushToken, UserId;
  bool initializeOnStart = true;
  Seconds initializationDelay = 4s;
  int retryAttemptsTotalCount = 5;
  Seconds retryAttemptsDelayInSec = 10s;
  bool pushInitialized = false;
};

}  // namespace zen::Sudoku
