#pragma once

#include <vector>

#include "games/block_puzzle/rules/stored_records.h"

namespace zen::BlockPuzzle {

/// Raises each period's best to the score when it is higher; a tie changes nothing.
void CheckScoreAndSave(UserStats& stats, std::int64_t score);
/// Today, this week, this month, this year and ever, in that order.
std::vector<ScoreInfo> GetScoresSorted(const UserStats& stats);
void ResetScore(ScoreInfo& info);
/// Clears the bests of the periods that have ended since they were set, and takes the best ever from the player's
/// record. A week starts on a Monday, in UTC.
void ResetScoresForPeriods(UserStats& stats, const UserData& user);

}  // namespace zen::BlockPuzzle
