#pragma once

#include <string>

namespace zen::Small {

/// A solved puzzle beside the records from before it. A record of 0 is none.
struct GameOverScreenIntent {
  int CurrentMoves = 0;
  int RecordMoves = 0;
  float CurrentTime = 0;
  float RecordTime = 0;

  bool BeatsMoves() const { return RecordMoves == 0 || CurrentMoves < RecordMoves; }
  bool BeatsTime() const { return RecordTime == 0 || CurrentTime < RecordTime; }
};

/// The fewest moves and the shortest time of a puzzle, in the open game's preferences.
class Records {
 public:
  /// The keys are "RecordMoves" and "RecordTime" with this in front.
  explicit Records(const std::string& keyPrefix = {})
      : movesKey_(keyPrefix + "RecordMoves"), timeKey_(keyPrefix + "RecordTime") {}

  /// 0 when there is none, or a stored value that cannot be true.
  int Moves() const;
  float Time() const;

  /// Stores each figure that beats its record, and returns both beside the records as they were.
  GameOverScreenIntent Submit(int moves, float time) const;

 private:
  std::string movesKey_, timeKey_;
};

}  // namespace zen::Small
