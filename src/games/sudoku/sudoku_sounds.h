/*
 * Ties the sounds of the game to their paths under "sudoku/". Being inline, each is one object
 * shared by all the sources that include it.
 */
#pragma once

#include "ui/sound/sound_effect.h"

namespace zen::Sudoku::Clips {

inline const SoundEffect editNoteClip{"sudoku/edit_note"};
inline const SoundEffect editValueClip{"sudoku/edit_value"};
inline const SoundEffect pencilOnOffClip{"sudoku/pencil_on_off"};
inline const SoundEffect gameWinSmallClip{"sudoku/game_win_small"};
inline const SoundEffect gameWinBigClip{"sudoku/game_win_big"};
inline const SoundEffect gameLostClip{"sudoku/game_lost"};
inline const SoundEffect eraseClip{"sudoku/erase"};
inline const SoundEffect undoClip{"sudoku/undo"};
inline const SoundEffect errorClip{"sudoku/error"};
inline const SoundEffect hintClip{"sudoku/hint"};
inline const SoundEffect newGameSoundEffect{"sudoku/new_game"};
// Here the names and the paths part ways: toggling uses the lock sound, and resetting the unlock
// one.
inline const SoundEffect toggleSoundEffect{"sudoku/lock"};
inline const SoundEffect resetSoundEffect{"sudoku/unlock"};

}  // namespace zen::Sudoku::Clips
