#pragma once

#include <string>

#include "platform/analytics/game_events.h"

namespace zen::SlidingPuzzle::Intents {

/// It passes between the choice of a game and that of a size, until a game starts with it.
struct NewGameIntent {
  bool ShowCloseButton = true;
  zen::GameStartType GameStartType = zen::GameStartType::New;
  std::string ScreenName;
};

using NewGameFieldSelectScreenIntent = NewGameIntent;
using NewGameSelectSubGameScreenIntent = NewGameIntent;

struct TutorialScreenIntent {
  std::string ButtonText;
};

}  // namespace zen::SlidingPuzzle::Intents
