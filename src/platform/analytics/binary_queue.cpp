/*
 * Stores byte strings in a ring inside one file, each behind a four-byte length. Initialize has to
 * come first: it opens the file and loads the header, whose copy in memory then guides the other
 * methods. Add writes an element and then the header, while Dequeue moves the start forward and
 * rewrites the header without touching the elements. When an element would not fit, Expand doubles
 * the ring and straightens out a wrapped one.
 */
#include "platform/analytics/binary_queue.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/core/type_name.h"
#include "platform/analytics/binary_io.h"

namespace zen {
namespace {

/// What precedes each element.
using Length = std::uint32_t;

/// A long queue is read in pieces of this size, so that it never has to be in memory whole.
constexpr std::int64_t kPieceSize = 32 << 10;

}  // namespace

BinaryQueue::BinaryQueue(FilePath path) : files_(Slot<Files>()), path_(std::move(path)) {}

void BinaryQueue::Initialize() {
  if (file_) return;
  if (!Exists()) CreateFile();
  file_.emplace(files_, path_, FileAccess::ReadWrite);
  header_ = BinaryReader(Read(0, HeaderSize)).Read<Header>();
  // Taken before the check, so that a report on a refused header can still show its numbers.
  initialDebugData_ = GetDebugData();
  CheckHeader();
}

void BinaryQueue::Add(std::string_view element) {
  BinaryWriter framed;
  framed.Write(static_cast<Length>(element.size())).WriteBytes(element);
  const std::int64_t size = std::ssize(framed.Bytes());
  // One byte always stays free, or a full ring would look like an empty one.
  while (WasteBefore(size) + size + UsedBytes() >= header_.bufferSize) Expand();

  // An element that would cross the end of the file goes to the start of the ring instead. With a
  // 102400-byte ring and lastEnd at 102400, a framed element of 60 bytes would end at 102460, past
  // 102440, so it takes 40 to 100. The loop above has made sure that firstStart then lies beyond
  // 100.
  const std::int64_t start = header_.lastEnd + size > TotalFileSize() ? HeaderSize : header_.lastEnd;
  Write(start, framed.Bytes());
  header_.lastEnd = start + size;
  // After a wrap this end stays put, as it marks where reading must jump back to the start of the
  // ring.
  if (!Ringed()) header_.unringedEnd = header_.lastEnd;
  ++header_.count;
  WriteHeader();
}

void BinaryQueue::Dequeue(std::int64_t count) {
  if (count > header_.count) throw std::out_of_range("You tried to dequeue more items than are in the binary queue.");
  if (count < 0) throw std::invalid_argument("You tried to dequeue negative number of events. This is not allowed.");
  dequeueDebugData_ = fmt::format("{} dequeueCount: {}", GetDebugData(), count);

  for (; count > 0; --count, --header_.count) {
    // The elements before the wrap are used up, so the rest now forms one plain run from the start
    // of the ring.
    if (Ringed() && header_.firstStart == header_.unringedEnd) {
      header_.firstStart = HeaderSize;
      header_.unringedEnd = header_.lastEnd;
    }
    const std::int64_t recordStart = header_.firstStart + std::int64_t{sizeof(Length)};
    // An element of 10 bytes at 40 has its length in 40 to 43 and its text from 44, so the next
    // one starts at 54.
    header_.firstStart = recordStart + BinaryReader(Read(header_.firstStart, recordStart)).Read<Length>();
    if (header_.firstStart > header_.unringedEnd) throw DamagedData("An element reaches past the end of the queue");
  }
  WriteHeader();
}

void BinaryQueue::ForEach(const std::function<void(std::string_view)>& action, std::int64_t most) {
  std::int64_t seen = 0;
  const auto visitRange = [&](std::int64_t from, std::int64_t to) {
    std::string piece;
    std::int64_t pieceStart = from;
    const auto take = [&](std::int64_t size) {
      if (size > to - from) throw DamagedData("An element reaches past the end of the queue");
      // A piece ends wherever it happens to, perhaps inside an element, so the next piece starts
      // again at the current position. It is larger than kPieceSize when a single element is.
      if (from + size > pieceStart + std::ssize(piece)) {
        pieceStart = from;
        piece = Read(from, std::min(to, from + std::max(size, kPieceSize)));
      }
      return std::string_view(piece).substr(std::exchange(from, from + size) - pieceStart, size);
    };
    // The inner take reads the length and the outer one the element. The view passed to the action
    // points into the piece and lasts only until a later take replaces it.
    for (; from < to && seen < most; ++seen) action(take(BinaryReader(take(sizeof(Length))).Read<Length>()));
  };
  visitRange(header_.firstStart, header_.unringedEnd);
  if (Ringed()) visitRange(HeaderSize, header_.lastEnd);
  if (seen != std::min(most, header_.count)) {
    throw DamagedData("The queue does not hold as many elements as its header says");
  }
}

// Counts the skipped gap at the end of a wrapped ring as used. With a ring of 102400, firstStart
// 90040 and lastEnd 10040, the result is 22400.
std::int64_t BinaryQueue::UsedBytes() const {
  return header_.lastEnd - header_.firstStart + (Ringed() ? header_.bufferSize : 0);
}

std::string BinaryQueue::GetDebugData() const {
  std::string fileSize;
  try {
    fileSize = Exists() ? std::to_string(file_.value().Size()) : "no file";
  } catch (const std::exception& error) {
    // A failure to get the size becomes part of the text, so that a report about a broken file can
    // still be built.
    fileSize = TypeName(typeid(error)) + ':' + error.what();
  }
  return fmt::format(
      "bufferSize: {} firstElementStart: {} lastUnringedElementEnd: {} lastElementEnd: {} elementCount: {} "
      "file.Position: {} fileSize: {}",
      header_.bufferSize, header_.firstStart, header_.unringedEnd, header_.lastEnd, header_.count, position_, fileSize);
}

void BinaryQueue::CreateFile() const {
  const Header header;
  files_.Replace(path_, BinaryWriter().Write(header).Bytes() + std::string(header.bufferSize, '\0'), ".tmp");
}

void BinaryQueue::CheckHeader() const {
  // lastEnd needs no upper bound of its own: it is either below firstStart or equal to
  // unringedEnd. An element takes at least the four bytes of its length, so 100 used bytes allow a
  // count of 25 at most.
  const auto& [bufferSize, firstStart, unringedEnd, lastEnd, count] = header_;
  // The file is longer than its header says when the process died while it was growing.
  const bool sound = bufferSize > 0 && bufferSize <= file_->Size() - HeaderSize && firstStart >= HeaderSize &&
                     lastEnd >= HeaderSize && firstStart <= unringedEnd && unringedEnd <= TotalFileSize() &&
                     (Ringed() || unringedEnd == lastEnd) && count >= 0 &&
                     count <= UsedBytes() / std::int64_t{sizeof(Length)};
  if (!sound) throw DamagedData("The header of the queue does not fit its file");
}

/// An element never wraps, so what is left at the end of the ring is skipped when it is too little.
std::int64_t BinaryQueue::WasteBefore(std::int64_t size) const {
  const std::int64_t left = TotalFileSize() - header_.lastEnd;
  return !Ringed() && left < size ? left : 0;
}

void BinaryQueue::Expand() {
  // Writing the new last byte makes zeros of all before it, at no cost to the frame.
  Write(TotalFileSize() + header_.bufferSize - 1, std::string(1, '\0'));
  // The wrapped elements are copied behind the older ones, over the gap and into the new space.
  // Their old bytes stay as they are, so the stored header remains true until the new one is
  // written.
  if (Ringed()) {
    const std::string wrapped = Read(HeaderSize, header_.lastEnd);
    Write(header_.unringedEnd, wrapped);
    header_.unringedEnd += std::ssize(wrapped);
    header_.lastEnd = header_.unringedEnd;
  }
  header_.bufferSize *= 2;
  WriteHeader();
}

// The struct is stored as its raw bytes, so changing the order or width of its fields changes the
// file format.
void BinaryQueue::WriteHeader() { Write(0, BinaryWriter().Write(header_).Bytes()); }

std::string BinaryQueue::Read(std::int64_t from, std::int64_t to) {
  // Set before the access, so after a failure the debug text shows where the attempt would have
  // ended.
  position_ = to;
  return file_.value().Read(from, to - from);
}

void BinaryQueue::Write(std::int64_t at, std::string_view bytes) {
  position_ = at + std::ssize(bytes);
  file_.value().Write(at, bytes);
}

}  // namespace zen
