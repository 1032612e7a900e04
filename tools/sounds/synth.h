#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace zen::sounds {

/// What is struck. `Drop` glides up into its pitch, and `Air` is a breath of noise that sweeps up through it.
enum class Timbre { Wood, Mallet, Bell, Drop, Air };

struct Note {
  Timbre timbre;
  /// In semitones; 60 is middle C.
  int pitch;
  Seconds start;
  /// Until it has died away.
  Seconds length;
  double level = 1;
};

struct Score {
  std::string name;
  /// The loudest sample, as a share of full scale.
  double peak;
  std::vector<Note> notes;
};

/// The same score always gives the same samples.
SoundClip Render(const Score& score);

}  // namespace zen::sounds
