/*
 * Turns a score into 16-bit samples. Each note is added into one shared mix of doubles, tones as
 * sums of decaying sine partials and air as filtered noise. Only when all are in is the mix scaled
 * so that its loudest sample meets the score's peak, so overlapping notes may add up past 1
 * without clipping.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

#include "engine/core/random.h"

namespace zen::sounds {
namespace {

constexpr int kSampleRate = 32'000;
// Partials above this are left out. It lies well below 16 kHz, half the sample rate, past which
// they would fold back as false tones.
constexpr double kHighestPartial = 9'000;
constexpr double kPi = std::numbers::pi;

struct Partial {
  double ratio, level;
  /// How many times faster than the note it dies away.
  double damping;
};

struct Instrument {
  std::vector<Partial> partials;
  Seconds attack;
  /// How far below its pitch it begins, as a share of the frequency.
  double glide = 0;
};

Instrument InstrumentOf(Timbre timbre) {
  switch (timbre) {
    case Timbre::Wood:
      return {{{1, 1, 1}, {2.57, 0.35, 2.2}, {4.4, 0.12, 4}}, 1ms};
    case Timbre::Mallet:
      return {{{1, 1, 1}, {2, 0.08, 1.6}, {4, 0.2, 4}, {9.9, 0.03, 12}}, 3ms};
    case Timbre::Bell:
      return {{{1, 1, 1}, {1.003, 0.3, 0.9}, {2, 0.25, 1.5}, {3.01, 0.1, 2.4}, {5.4, 0.04, 5}}, 3ms};
    // Only Drop comes here, since Render sends Air to AddAir.
    default:
      return {{{1, 1, 1}, {2, 0.1, 2}}, 5ms, 0.3};
  }
}

double Frequency(int pitch) { return 440 * std::exp2((pitch - 69) / 12.0); }
std::size_t SamplesIn(Seconds span) { return static_cast<std::size_t>(span.count() * kSampleRate); }

/// From 0 to 1 without a corner, which would click.
double Ramp(double progress) { return progress >= 1 ? 1 : (1 - std::cos(kPi * progress)) / 2; }

void AddTone(const Note& note, std::span<double> samples) {
  constexpr double kDecay = 5.5, kReleaseShare = 0.25;
  constexpr Seconds kGlideTime = 14ms;
  const Instrument instrument = InstrumentOf(note.timbre);
  const double frequency = Frequency(note.pitch);
  double phase = 0;
  for (std::size_t index = 0; index < samples.size(); ++index) {
    const Seconds time{static_cast<double>(index) / kSampleRate};
    const double progress = time / note.length;
    // The phase is summed step by step because the frequency moves: a Drop starts at 70% of its
    // pitch and after 14 ms has reached about 89%.
    phase += 2 * kPi * frequency * (1 - instrument.glide * std::exp(-time / kGlideTime)) / kSampleRate;
    double sum = 0;
    for (const auto& [ratio, level, damping] : instrument.partials) {
      if (frequency * ratio > kHighestPartial) continue;
      sum += level * std::sin(phase * ratio) * std::exp(-kDecay * damping * progress);
    }
    samples[index] += note.level * sum * Ramp(time / instrument.attack) * Ramp((1 - progress) / kReleaseShare);
  }
}

// White noise through a state-variable band-pass filter.
void AddAir(const Note& note, std::span<double> samples) {
  constexpr double kBandwidth = 0.5, kSwellShare = 0.3;
  // Seeded by the pitch, so a note gets the same noise on every run.
  Random noise(static_cast<std::uint64_t>(note.pitch));
  double low = 0, band = 0;
  for (std::size_t index = 0; index < samples.size(); ++index) {
    const double progress = static_cast<double>(index) / static_cast<double>(samples.size());
    // The filter's centre rises from half an octave below the pitch to half an octave above it.
    const double tuning = 2 * std::sin(kPi * Frequency(note.pitch) * std::exp2(progress - 0.5) / kSampleRate);
    band += tuning * (noise.Range(-1.0f, 1.0f) - low - kBandwidth * band);
    low += tuning * band;
    samples[index] += note.level * band * Ramp(progress / kSwellShare) * Ramp((1 - progress) / (1 - kSwellShare));
  }
}

}  // namespace

SoundClip Render(const Score& score) {
  std::vector<double> mix;
  for (const Note& note : score.notes) {
    const std::size_t first = SamplesIn(note.start), count = SamplesIn(note.length);
    // The mix only grows, and the span is taken afterwards, because growing can move the samples.
    mix.resize(std::max(mix.size(), first + count));
    (note.timbre == Timbre::Air ? AddAir : AddTone)(note, std::span(mix).subspan(first, count));
  }

  // Starts at the smallest positive normal double instead of 0, so that a silent mix is not
  // divided by zero.
  double loudest = std::numeric_limits<double>::min();
  for (const double sample : mix) loudest = std::max(loudest, std::abs(sample));
  const double scale = std::min(score.peak, 1.0) * std::numeric_limits<std::int16_t>::max();

  SoundClip clip{score.name, kSampleRate};
  for (const double sample : mix)
    clip.samples.push_back(static_cast<std::int16_t>(std::lround(sample / loudest * scale)));
  return clip;
}

}  // namespace zen::sounds
