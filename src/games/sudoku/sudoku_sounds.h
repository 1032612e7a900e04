#pragma once

#include "ui/sound/sound_effect.h"

namespace zen::Sudoku::Clips {

inline const SoundEffect kEditNote{"sudoku/edit_note"};
inline const SoundEffect kEditValue{"sudoku/edit_value"};
inline const SoundEffect kPencilOnOff{"sudoku/pencil_on_off"};
inline const SoundEffect kGameWinSmall{"sudoku/game_win_small"};
inline const SoundEffect kGameWinBig{"sudoku/game_win_big"};
inline const SoundEffect kGameLost{"sudoku/game_lost"};
inline const SoundEffect kErase{"sudoku/erase"};
inline const SoundEffect kUndo{"sudoku/undo"};
inline const SoundEffect kError{"sudoku/error"};
inline const SoundEffect kHint{"sudoku/hint"};
inline const SoundEffect kNewGame{"sudoku/new_game"};
inline const SoundEffect kLock{"sudoku/lock"};
inline const SoundEffect kUnlock{"sudoku/unlock"};

}  // namespace zen::Sudoku::Clips
