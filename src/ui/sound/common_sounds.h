#pragma once

#include "ui/sound/sound_effect.h"

/// The sounds that all games share.
namespace zen::Sounds {

inline const SoundEffect kClick{"common/click"};
inline const SoundEffect kToggle{"common/toggle"};
inline const SoundEffect kPopup{"common/popup"};
inline const SoundEffect kWin{"common/win"};
inline const SoundEffect kLose{"common/lose"};
inline const SoundEffect kReward{"common/reward"};

}  // namespace zen::Sounds
