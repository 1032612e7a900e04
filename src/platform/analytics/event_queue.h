#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/binary_queue.h"
#include "platform/analytics/stat.h"

namespace zen {

/// The records that the server has not yet confirmed, in memory and mirrored in the queue file. Trouble with the file
/// never reaches the caller: it becomes a warning record, which is kept in memory only and made once a run.
class EventQueue {
 public:
  static constexpr int BinaryQueueVersion = 8;
  static constexpr char kFileName[] = "vnt_analytics_binary_queue";

  /// The oldest records.
  struct Batch {
    /// Their JSON, good until the queue changes. A record whose stored text is damaged has none.
    std::vector<std::string_view> texts;
    std::size_t count = 0;
  };

  /// Takes over what earlier runs left, which stays on the disk until its turn comes. A file that cannot be read is
  /// replaced by an empty one.
  void Load();
  void Add(Stat stat);
  Batch Peek(std::size_t most);
  void Remove(std::size_t count);
  /// Waits until the file would survive a loss of power.
  void Sync();

  /// A lone warning does not count: it waits for the next event.
  bool IsEmpty() const { return size_ == 0 || (size_ == 1 && records_.front().kind == Kind::Warning); }

 private:
  /// An Unread record is only in the file so far; a Damaged one has been read from it, and is of no use.
  enum class Kind { Event, Warning, Unread, Damaged };
  struct Record {
    Kind kind = Kind::Unread;
    std::string json;
    /// More than one only for unread records in a row, which cost no more than one: the backlog may be long.
    std::size_t count = 1;
  };

  static bool IsStored(const Record& record) { return record.kind != Kind::Warning; }
  /// The records in the file among those.
  static std::int64_t CountStored(std::deque<Record>::const_iterator begin, std::deque<Record>::const_iterator end);

  void OpenFile();
  void AddUnread(std::size_t count);
  /// Gives each of the oldest records an entry of its own.
  void Separate(std::size_t most);
  /// Fetches those of the oldest records that are unread.
  void ReadBack(std::size_t most);
  void DropFile();
  void GuardedWrite(const std::function<void(BinaryQueue&)>& write);
  void Warn(const std::string& name, Payload payload);
  void WarnOfFailure(const std::string& name, const std::exception& error);

  std::deque<Record> records_;
  /// The records that records_ stands for.
  std::size_t size_ = 0;
  /// None for the rest of the run once a write has failed.
  std::optional<BinaryQueue> file_;
  std::set<std::string> warningsReported_;
};

}  // namespace zen
