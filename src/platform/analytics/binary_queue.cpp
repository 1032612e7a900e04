#include "platform/analytics/binary_queue.h"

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

}  // namespace

BinaryQueue::BinaryQueue(FilePath path) : files_(Slot<Files>()), path_(std::move(path)) {}

void BinaryQueue::Initialize() {
  if (file_) return;
  if (!Exists()) CreateFile();
  file_.emplace(files_, path_, FileAccess::ReadWrite);
  header_ = BinaryReader(Read(0, HeaderSize)).Read<Header>();
  initial_debug_data_ = GetDebugData();
  CheckHeader();
}

void BinaryQueue::Add(std::string_view element) {
  BinaryWriter framed;
  framed.Write(static_cast<Length>(element.size())).WriteBytes(element);
  const std::int64_t size = std::ssize(framed.Bytes());
  // One byte always stays free, or a full ring would look like an empty one.
  while (WasteBefore(size) + size + UsedBytes() >= header_.buffer_size) Expand();

  const std::int64_t start = header_.last_end + size > TotalFileSize() ? HeaderSize : header_.last_end;
  Write(start, framed.Bytes());
  header_.last_end = start + size;
  if (!Ringed()) header_.unringed_end = header_.last_end;
  ++header_.count;
  WriteHeader();
}

void BinaryQueue::Dequeue(std::int64_t count) {
  if (count > header_.count) throw std::out_of_range("You tried to dequeue more items than are in the binary queue.");
  if (count < 0) throw std::invalid_argument("You tried to dequeue negative number of events. This is not allowed.");
  dequeue_debug_data_ = fmt::format("{} dequeueCount: {}", GetDebugData(), count);

  for (; count > 0; --count, --header_.count) {
    if (Ringed() && header_.first_start == header_.unringed_end) {
      header_.first_start = HeaderSize;
      header_.unringed_end = header_.last_end;
    }
    const std::int64_t record_start = header_.first_start + std::int64_t{sizeof(Length)};
    header_.first_start = record_start + BinaryReader(Read(header_.first_start, record_start)).Read<Length>();
    if (header_.first_start > header_.unringed_end) throw DamagedData("An element reaches past the end of the queue");
  }
  WriteHeader();
}

void BinaryQueue::ForEach(const std::function<void(std::string_view)>& action) {
  std::int64_t seen = 0;
  const auto visit_range = [&](std::int64_t from, std::int64_t to) {
    const std::string bytes = Read(from, to);
    for (BinaryReader reader(bytes); !reader.AtEnd(); ++seen) action(reader.ReadBytes(reader.Read<Length>()));
  };
  visit_range(header_.first_start, header_.unringed_end);
  if (Ringed()) visit_range(HeaderSize, header_.last_end);
  if (seen != header_.count) throw DamagedData("The queue does not hold as many elements as its header says");
}

std::int64_t BinaryQueue::UsedBytes() const {
  return header_.last_end - header_.first_start + (Ringed() ? header_.buffer_size : 0);
}

std::string BinaryQueue::GetDebugData() const {
  std::string file_size;
  try {
    file_size = Exists() ? std::to_string(file_.value().Size()) : "no file";
  } catch (const std::exception& error) {
    file_size = TypeName(typeid(error)) + ':' + error.what();
  }
  return fmt::format(
      "bufferSize: {} firstElementStart: {} lastUnringedElementEnd: {} lastElementEnd: {} elementCount: {} "
      "file.Position: {} fileSize: {}",
      header_.buffer_size, header_.first_start, header_.unringed_end, header_.last_end, header_.count, position_,
      file_size);
}

void BinaryQueue::CreateFile() const {
  const Header header;
  const FilePath unfinished = FilePath(path_) += ".tmp";
  files_.Write(unfinished, BinaryWriter().Write(header).Bytes() + std::string(header.buffer_size, '\0'));
  files_.Rename(unfinished, path_);
}

void BinaryQueue::CheckHeader() const {
  const auto& [buffer_size, first_start, unringed_end, last_end, count] = header_;
  // The file is longer than its header says when the process died while it was growing.
  const bool sound = buffer_size > 0 && buffer_size <= file_->Size() - HeaderSize && first_start >= HeaderSize &&
                     last_end >= HeaderSize && first_start <= unringed_end && unringed_end <= TotalFileSize() &&
                     (Ringed() || unringed_end == last_end) && count >= 0 &&
                     count <= UsedBytes() / std::int64_t{sizeof(Length)};
  if (!sound) throw DamagedData("The header of the queue does not fit its file");
}

/// An element never wraps, so what is left at the end of the ring is skipped when it is too little.
std::int64_t BinaryQueue::WasteBefore(std::int64_t size) const {
  const std::int64_t left = TotalFileSize() - header_.last_end;
  return !Ringed() && left < size ? left : 0;
}

void BinaryQueue::Expand() {
  // Writing the new last byte makes zeros of all before it, at no cost to the frame.
  Write(TotalFileSize() + header_.buffer_size - 1, std::string(1, '\0'));
  if (Ringed()) {
    const std::string wrapped = Read(HeaderSize, header_.last_end);
    Write(header_.unringed_end, wrapped);
    header_.unringed_end += std::ssize(wrapped);
    header_.last_end = header_.unringed_end;
  }
  header_.buffer_size *= 2;
  WriteHeader();
}

void BinaryQueue::WriteHeader() { Write(0, BinaryWriter().Write(header_).Bytes()); }

std::string BinaryQueue::Read(std::int64_t from, std::int64_t to) {
  position_ = to;
  return file_.value().Read(from, to - from);
}

void BinaryQueue::Write(std::int64_t at, std::string_view bytes) {
  position_ = at + std::ssize(bytes);
  file_.value().Write(at, bytes);
}

}  // namespace zen
