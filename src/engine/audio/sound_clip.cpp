/*
 * Reads and writes 16-bit WAV files, and keeps the decoded clips by name. `Load` looks among those
 * first, and otherwise hands the resource's bytes to `FromWav`, which finds the format and data
 * chunks and copies the samples. Its helpers throw on bad input, and `Load` turns that into a log
 * entry and a null clip.
 */
#include "engine/audio/sound_clip.h"

#include <bit>
#include <cstring>
#include <functional>
#include <map>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/stage.h"
#include "engine/system/resources.h"

namespace zen {
namespace {

constexpr std::uint32_t kPcm = 1, kBitsPerSample = 16, kHighestRate = 192'000;
constexpr std::size_t kFileHeaderSize = 12, kChunkHeaderSize = 8;

/// Each clip is decoded when it is first asked for, and kept until the scene changes; then those that nothing else
/// holds, such as the last game's music, are let go. A missing or damaged one is kept as null, and so logged once.
class LoadedClips : public Object {
 public:
  LoadedClips() { Slot<Stage>().SceneUnloaded.Connect(*this, &LoadedClips::LetGoOfUnused); }

  std::map<std::string, std::shared_ptr<const SoundClip>, std::less<>> byName;

 private:
  void LetGoOfUnused(const std::string&) {
    // A count of 1 is the map's own hold. A null entry has a count of 0, so it stays, and a sound
    // that failed is not tried again.
    std::erase_if(byName, [](const auto& entry) { return entry.second.use_count() == 1; });
  }
};

// The lowest byte comes first in the file, so this goes from the last byte down: 44 AC in hex is
// read as 0xAC44, which is 44100.
std::uint32_t ReadNumber(std::string_view bytes, std::size_t offset, std::size_t size) {
  if (offset + size > bytes.size()) throw SoundError("The file is cut short");
  std::uint32_t number = 0;
  while (size-- > 0) number = number << 8 | static_cast<unsigned char>(bytes[offset + size]);
  return number;
}

// Also lowest byte first, and higher bits that do not fit are dropped: 300 in two bytes is 2C 01
// in hex.
std::string Number(std::size_t number, int size) {
  std::string bytes;
  for (; size > 0; --size, number >>= 8) bytes += static_cast<char>(number & 0xFF);
  return bytes;
}

std::string_view FindChunk(std::string_view file, std::string_view id) {
  // The loop needs no end test: past the last chunk `ReadNumber` throws, so a chunk that is absent
  // is reported as a file cut short.
  for (std::size_t offset = kFileHeaderSize;;) {
    const std::size_t size = ReadNumber(file, offset + 4, 4);
    const std::size_t content = offset + kChunkHeaderSize;
    // The size was read from just before `content`, so `content` is at most the file's size and
    // the subtraction cannot wrap.
    if (size > file.size() - content) throw SoundError("The file is cut short");
    if (file.substr(offset, 4) == id) return file.substr(content, size);
    // Chunks begin at even offsets. One at 12 with 5 bytes has its content at 20, and the next
    // begins at 26, not 25.
    offset = content + size + size % 2;
  }
}

// Adds no padding byte, so the content must have an even length, as everything that `ToWav` passes
// has.
std::string Chunk(const std::string& id, const std::string& content) {
  return id + Number(content.size(), 4) + content;
}

}  // namespace

std::shared_ptr<const SoundClip> SoundClip::Load(std::string_view name) {
  auto& loaded = Slot<LoadedClips>().byName;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  // The entry is made before the file is read, so that a failure leaves a null behind for the
  // lookup above to find.
  auto& clip = loaded[std::string(name)];
  try {
    const std::string bytes = Slot<Resources>().Require(fmt::format("sounds/{}.wav", name));
    clip = std::make_shared<const SoundClip>(FromWav(std::string(name), bytes));
  } catch (const std::exception& error) {
    Log::Error("Cannot load the sound '{}': {}", name, error.what());
  }
  return clip;
}

SoundClip SoundClip::FromWav(std::string name, std::string_view bytes) {
  if (bytes.size() < kFileHeaderSize || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
    throw SoundError("This is no WAV file");
  }
  const std::string_view format = FindChunk(bytes, "fmt ");
  const std::uint32_t channels = ReadNumber(format, 2, 2), rate = ReadNumber(format, 4, 4);
  // The bits per sample are at offset 14, so a format chunk shorter than 16 bytes throws in
  // `ReadNumber`.
  if (ReadNumber(format, 0, 2) != kPcm || ReadNumber(format, 14, 2) != kBitsPerSample || channels < 1 || channels > 2 ||
      rate < 1 || rate > kHighestRate) {
    throw SoundError("Only 16-bit PCM in one or two channels can be played");
  }

  SoundClip clip{std::move(name), static_cast<int>(rate), static_cast<int>(channels)};
  const std::string_view data = FindChunk(bytes, "data");
  // Rounds down to whole frames: 7 bytes in stereo hold 3 samples, of which 2 are kept.
  clip.samples.resize(data.size() / 2 / channels * channels);
  // A game's music is a million bytes, read as the game opens.
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(clip.samples.data(), data.data(), clip.samples.size() * sizeof(std::int16_t));
  } else {
    for (std::size_t index = 0; index < clip.samples.size(); ++index) {
      clip.samples[index] = static_cast<std::int16_t>(ReadNumber(data, index * 2, 2));
    }
  }
  return clip;
}

std::string SoundClip::ToWav() const {
  const int frameSize = channels * 2;
  const std::string format = Number(kPcm, 2) + Number(channels, 2) + Number(sampleRate, 4) +
                             Number(sampleRate * frameSize, 4) + Number(frameSize, 2) + Number(kBitsPerSample, 2);
  std::string data;
  for (const std::int16_t sample : samples) data += Number(static_cast<std::uint16_t>(sample), 2);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace zen
