#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/system/files.h"
#include "engine/system/random_access_file.h"

namespace zen {

/// A first-in first-out queue of byte strings in one file: a header, then a ring that doubles when it is full.
/// An element is written before the header that counts it, and nothing is buffered, so the process may die at any
/// moment. A failing disk throws FileError and a damaged file DamagedData; after either, the queue is of no use.
class BinaryQueue {
 public:
  static constexpr std::int64_t HeaderSize = 40;

  explicit BinaryQueue(FilePath path);

  /// Opens the file, making it if need be. Later calls do nothing.
  void Initialize();
  void Add(std::string_view element);
  /// Removes that many of the oldest elements.
  void Dequeue(std::int64_t count);
  /// Shows the elements, the oldest first, and no more than `most` of them.
  void ForEach(const std::function<void(std::string_view)>& action,
               std::int64_t most = std::numeric_limits<std::int64_t>::max());
  /// Waits until the queue would survive a loss of power too.
  void Sync() { file_.value().Sync(); }
  void Delete() { files_.Remove(path_); }

  std::int64_t Count() const { return header_.count; }
  bool Exists() const { return files_.Exists(path_); }
  /// Whether the newer elements have wrapped around to the start of the ring.
  bool Ringed() const { return header_.lastEnd < header_.firstStart; }
  std::int64_t TotalFileSize() const { return HeaderSize + header_.bufferSize; }
  std::int64_t UsedBytes() const;

  /// The state as a text for error reports: now, when the file was opened, and before the last removal.
  std::string GetDebugData() const;
  const std::string& InitialDebugData() const { return initialDebugData_; }
  const std::string& DequeueDebugData() const { return dequeueDebugData_; }

 private:
  /// As it is stored. Positions count from the start of the file.
  struct Header {
    std::int64_t bufferSize = 102400;
    std::int64_t firstStart = HeaderSize;
    /// The end of the last element before the wrap.
    std::int64_t unringedEnd = HeaderSize;
    std::int64_t lastEnd = HeaderSize;
    std::int64_t count = 0;
  };
  static_assert(sizeof(Header) == HeaderSize);

  void CreateFile() const;
  void CheckHeader() const;
  std::int64_t WasteBefore(std::int64_t size) const;
  void Expand();
  void WriteHeader();
  std::string Read(std::int64_t from, std::int64_t to);
  void Write(std::int64_t at, std::string_view bytes);

  const Files& files_;
  FilePath path_;
  std::optional<RandomAccessFile> file_;
  Header header_;
  /// Where the last read or write ended.
  std::int64_t position_ = 0;
  std::string initialDebugData_;
  std::string dequeueDebugData_;
};

}  // namespace zen
