/*
 * Holds the app's sounds as data: lists of notes, each list with a name and a peak, for the
 * synthesizer to render. Short effects are spelled out note by note, phrases go through a helper
 * that lays pitches out in time, and the music loop is built from two pitch tables. The names
 * double as file paths without the extension, so two scores of one name would overwrite each
 * other.
 */
#include "scores.h"

#include <array>

namespace zen::sounds {
namespace {

using enum Timbre;

// The pentatonic scale of C: whichever sounds overlap, they agree.
constexpr int D4 = 62, E4 = 64, G4 = 67, A4 = 69, C5 = 72, D5 = 74, E5 = 76, G5 = 79, A5 = 81;
// Pitches count semitones, twelve to the octave, so C3, C4 and C5 are 48, 60 and 72, and adding 12
// to a note keeps it in the scale.
constexpr int C3 = 48, D3 = 50, E3 = 52, G3 = 55, A3 = 57, C4 = 60;
constexpr int C6 = 84, D6 = 86, E6 = 88, G6 = 91, C7 = 96;

/// Notes one after another, and then some that ring on together.
std::vector<Note> Run(Timbre timbre, const std::vector<int>& pitches, Seconds step, Seconds length,
                      const std::vector<int>& chord = {}, Seconds chordLength = 1s) {
  constexpr Seconds kStrum = 12ms;
  std::vector<Note> notes;
  // Runs on from the tune into the chord. For common/win the four pitches begin at 0, 95, 190 and
  // 285 ms, so the chord enters at 380 ms and its fourth note at 416 ms; that one lasts 1200 ms
  // and ends the sound at 1616 ms.
  Seconds start{0};
  for (const int pitch : pitches) {
    notes.push_back({timbre, pitch, start, length});
    start += step;
  }
  for (const int pitch : chord) {
    // The chord is played on bells at half level, whatever the timbre of the run; an empty chord
    // adds nothing.
    notes.push_back({Bell, pitch, start, chordLength, 0.5});
    start += kStrum;
  }
  return notes;
}

/// A calm loop of eight bars: a low note to each bar and a slow tune over it, in the same scale as the effects, so
/// that they sit in it. Every note has died away by the end, and the loop starts again without a seam.
std::vector<Note> Lullaby() {
  // At 4 beats to a bar, a bar lasts 2.4 s and the 32 beats of the loop 19.2 s.
  constexpr Seconds kBeat = 600ms;
  constexpr std::array<int, 8> kLows{C3, A3, E3, G3, C3, A3, D3, G3};
  // One entry a beat, 0 for a rest. Each row is four bars, and the table must stay four times as
  // long as kLows.
  constexpr std::array<int, 32> kTune{E5, 0, G5, A5, G5, 0, E5, 0,  C5, D5, E5, 0, D5, 0, 0, 0,
                                      E5, 0, G5, A5, C6, 0, A5, G5, E5, 0,  D5, 0, C5, 0, 0, 0};
  std::vector<Note> notes;
  for (std::size_t bar = 0; bar < kLows.size(); ++bar) {
    const Seconds start = kBeat * static_cast<int>(bar * 4);
    notes.push_back({Mallet, kLows[bar], start, kBeat * 3, 0.55});
    // An octave above the low note, from the third beat to the middle of the fourth. In the last
    // bar that is beat 30 to 31.5, still short of the loop's end at 32.
    notes.push_back({Bell, kLows[bar] + 12, start + kBeat * 2, kBeat * 1.5, 0.25});
  }
  for (std::size_t beat = 0; beat < kTune.size(); ++beat) {
    // Each note lasts 1.6 beats, so it rings on into a note that follows on the next beat. The
    // last one, on beat 28, ends at 29.6.
    if (kTune[beat] != 0) notes.push_back({Bell, kTune[beat], kBeat * static_cast<int>(beat), kBeat * 1.6, 0.4});
  }
  // Silence to the end of the last bar, so that the loop keeps the beat.
  notes.push_back({Wood, C4, kBeat * 32 - Seconds(0.05), Seconds(0.05), 0});
  return notes;
}

}  // namespace

// The more often a sound is heard, the lower its peak.
std::vector<Score> AllScores() {
  // Rendering scales the loudest sample of the whole mix to the peak, so a note's own level only
  // balances it against the other notes of its score; to make a lone note quieter, lower the peak.
  return {
      {"common/click", 0.22, {{Wood, G5, 0ms, 60ms}}},
      {"common/toggle", 0.22, Run(Wood, {E5, A5}, 45ms, 70ms)},
      {"common/popup", 0.22, {{Drop, C5, 0ms, 160ms}, {Drop, G5, 55ms, 200ms, 0.6}}},
      {"common/win", 0.5, Run(Mallet, {C5, E5, G5, A5}, 95ms, 450ms, {C5, G5, C6, E6}, 1200ms)},
      {"common/lose", 0.36, Run(Mallet, {E5, D5, C5, A4}, 160ms, 700ms)},
      {"common/reward", 0.4, Run(Bell, {G5, C6, E6, G6}, 65ms, 600ms)},

      {"twenty48/move", 0.14, {{Air, A5, 0ms, 110ms}, {Wood, G4, 55ms, 70ms, 0.5}}},
      {"twenty48/merge", 0.28, {{Drop, E5, 0ms, 150ms}, {Mallet, C6, 30ms, 200ms, 0.35}}},

      {"sliding/move", 0.2, {{Air, E5, 0ms, 90ms, 0.6}, {Wood, C5, 60ms, 90ms}}},

      {"hue/pick", 0.22, {{Drop, G5, 0ms, 130ms}}},
      {"hue/swap", 0.26, {{Air, C6, 0ms, 120ms, 0.3}, {Drop, E5, 0ms, 150ms}, {Drop, C6, 70ms, 220ms, 0.7}}},

      {"block_puzzle/spawn", 0.16, Run(Air, {G5, C6}, 40ms, 90ms)},
      {"block_puzzle/pick_up", 0.16, {{Wood, A5, 0ms, 55ms}}},
      {"block_puzzle/return", 0.18, {{Air, E5, 0ms, 90ms, 0.7}, {Wood, C5, 50ms, 70ms, 0.8}}},
      {"block_puzzle/place", 0.24, {{Wood, C5, 0ms, 70ms}, {Drop, G4, 10ms, 120ms, 0.5}}},
      {"block_puzzle/clear", 0.3, Run(Drop, {E5, G5, C6}, 35ms, 180ms)},
      {"block_puzzle/combo_1", 0.3, Run(Bell, {G5, C6}, 45ms, 380ms)},
      {"block_puzzle/combo_2", 0.31, Run(Bell, {A5, D6}, 45ms, 380ms)},
      {"block_puzzle/combo_3", 0.32, Run(Bell, {C6, E6}, 45ms, 400ms)},
      {"block_puzzle/combo_4", 0.33, Run(Bell, {D6, G6}, 45ms, 420ms)},
      {"block_puzzle/combo_5", 0.34, Run(Bell, {E6, G6, C7}, 45ms, 460ms)},

      {"sudoku/edit_note", 0.15, {{Wood, D6, 0ms, 50ms}}},
      {"sudoku/edit_value", 0.26, {{Mallet, G5, 0ms, 200ms}, {Wood, G4, 0ms, 50ms, 0.3}}},
      {"sudoku/pencil_on_off", 0.2, Run(Wood, {A5, D6}, 40ms, 60ms)},
      {"sudoku/game_win_small", 0.34, Run(Mallet, {E5, G5, C6}, 70ms, 420ms)},
      {"sudoku/game_win_big", 0.5, Run(Mallet, {G4, C5, E5, G5, C6, D6}, 85ms, 450ms, {C5, G5, E6, C7}, 1300ms)},
      {"sudoku/game_lost", 0.36, Run(Mallet, {C5, A4, G4, E4}, 180ms, 750ms)},
      {"sudoku/erase", 0.15, {{Air, G6, 0ms, 80ms}, {Air, D6, 70ms, 110ms, 0.8}}},
      {"sudoku/undo", 0.22, Run(Mallet, {G5, D5}, 55ms, 140ms)},
      {"sudoku/error", 0.36, Run(Mallet, {E4, D4}, 100ms, 220ms)},
      {"sudoku/hint", 0.3, Run(Bell, {A5, D6, G6}, 60ms, 500ms)},
      {"sudoku/new_game", 0.32, Run(Mallet, {C5, D5, E5, G5}, 60ms, 300ms, {C6}, 600ms)},
      {"sudoku/lock", 0.26, {{Wood, C5, 0ms, 60ms}, {Mallet, C6, 50ms, 200ms, 0.8}}},
      {"sudoku/unlock", 0.22, {{Mallet, G5, 0ms, 120ms, 0.8}, {Wood, C5, 50ms, 80ms}}},

      {"block_escape/block-moved", 0.18, {{Wood, D5, 0ms, 70ms}, {Air, A5, 20ms, 80ms, 0.35}}},
      {"block_escape/level-completed", 0.46, Run(Mallet, {G4, C5, E5, G5, C6}, 75ms, 380ms, {C5, G5, E6}, 1100ms)},

      {"dot_connect/tile-placed", 0.14, {{Drop, A5, 0ms, 90ms, 0.8}, {Wood, E5, 15ms, 50ms, 0.4}}},
      {"dot_connect/level-completed", 0.46, Run(Mallet, {C5, E5, G5, C6, E6}, 70ms, 380ms, {G5, C6, G6}, 1100ms)},
      {"dot_connect/gift-awarded", 0.4, Run(Bell, {E5, A5, D6, G6}, 70ms, 550ms, {C6, G6}, 900ms)},

      {"hexagon_blocks/shape-selected", 0.16, {{Wood, E5, 0ms, 50ms}, {Air, C6, 15ms, 70ms, 0.3}}},
      {"hexagon_blocks/shape-placed", 0.22, {{Wood, G4, 0ms, 70ms}, {Drop, C5, 10ms, 130ms, 0.55}}},
      {"hexagon_blocks/level-completed", 0.46, Run(Mallet, {E5, G5, A5, C6, E6}, 70ms, 380ms, {C6, E6, G6}, 1100ms)},
      {"hexagon_blocks/gift-awarded", 0.4, Run(Bell, {E5, G5, C6, E6, G6}, 70ms, 520ms, {C6, G6}, 900ms)},

      {"rolling_balls/ball-out", 0.12, {{Drop, C6, 0ms, 110ms}, {Wood, G5, 15ms, 50ms, 0.4}}},
      {"rolling_balls/level-complete", 0.46, Run(Mallet, {C5, E5, G5, A5, C6}, 80ms, 400ms, {C5, G5, E6}, 1100ms)},
      {"rolling_balls/music", 0.16, Lullaby()},
  };
}

}  // namespace zen::sounds
