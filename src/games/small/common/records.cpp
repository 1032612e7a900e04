/*
 * Keeps the best moves and time in the preferences, reading an impossible stored value as no
 * record.
 */
#include "games/small/common/records.h"

#include "games/small/common/progress.h"
#include "shell/storage/zentile_prefs.h"

namespace zen::Small {

int Records::Moves() const {
  const int moves = ZentilePrefs::GetInt(movesKey_);
  return IsSoundCount(moves) ? moves : 0;
}

float Records::Time() const {
  const float time = ZentilePrefs::GetFloat(timeKey_);
  return IsSoundTime(time) ? time : 0;
}

GameOverScreenIntent Records::Submit(int moves, float time) const {
  // The old records are read before anything is stored, so the result can still show what was
  // beaten.
  const GameOverScreenIntent result{moves, Moves(), time, Time()};
  if (result.BeatsMoves()) ZentilePrefs::SetInt(movesKey_, moves);
  if (result.BeatsTime()) ZentilePrefs::SetFloat(timeKey_, time);
  ZentilePrefs::Save();
  return result;
}

}  // namespace zen::Small
