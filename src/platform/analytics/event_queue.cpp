/*
 * Holds analytics records until they are removed, in a deque that keeps the same order as the
 * elements of the queue file, warnings aside. Load counts the file's backlog without keeping its
 * texts, Add writes new events to both places, Peek reads back the texts it needs, and Remove
 * shortens both. When the file fails, a warning is recorded, DropFile rescues what can still be
 * read, and the queue carries on in memory. Load alone then tries to open a new file.
 */
#include "platform/analytics/event_queue.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <utility>

#include <cxxabi.h>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/system/data_folder.h"
#include "engine/system/preferences.h"
#include "platform/core/logs.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"

namespace zen {
namespace {

constexpr double kSlowWriteMilliseconds = 100;
/// An event that has more records before it waits in the file alone: without a server the queue only ever grows.
constexpr std::size_t kMostHeldInMemory = 100;

double MillisecondsSince(Seconds realTime) { return (Slot<Clock>().RealTime() - realTime) / 1ms; }

// The parser takes a NUL for the end of the text.
bool IsJsonObject(const std::string& text) {
  return text.starts_with('{') && text.ends_with('}') && Json::accept(text);
}

/// The name with its namespaces, as in "zen::DamagedData".
std::string FullTypeName(const std::exception& error) {
  // The demangler allocates its result with malloc, hence the deleter, and returns null when it
  // fails.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, nullptr), &std::free);
  return demangled ? demangled.get() : typeid(error).name();
}

}  // namespace

void EventQueue::Load() {
  const Seconds start = Slot<Clock>().RealTime();
  try {
    OpenFile();
    Slot<Preferences>().SetInt("VNTAnalytics_BinaryQueueVersion", BinaryQueueVersion);
    // Decodes each element and throws the result away. A file that fails here is replaced before
    // any record depends on it.
    file_->ForEach(Stat::Deserialize);
    AddUnread(static_cast<std::size_t>(file_->Count()));
    Warn("BinaryQueueLoaded", {{"time", ToText(MillisecondsSince(start))},
                               {"count", ToText(size_)},
                               {"debug_data", file_->InitialDebugData()}});
    Logs::Verbose("[VNTSDK][Analytics] Loaded {} events to queue", size_);
  } catch (const std::exception& error) {
    // Unread entries would refer to elements of the file that is about to go.
    records_.clear();
    size_ = 0;
    // Comes before DropFile, which resets file_ and with it the debug data that the warning
    // carries.
    WarnOfFailure("Analytics_LoadQueue_Exception", error);
    DropFile();
    try {
      OpenFile();
    } catch (const std::exception& secondError) {
      WarnOfFailure("Analytics_SaveQueue_Exception", secondError);
      DropFile();
    }
  }
}

void EventQueue::Add(Stat stat) {
  records_.push_back({stat.WarningEvent ? Kind::Warning : Kind::Event, stat.Json()});
  ++size_;
  if (stat.WarningEvent) return;
  GuardedWrite([&](BinaryQueue& file) {
    file.Add(stat.Serialize());
    // The text is let go only after the file has taken it. With 100 records waiting, the next
    // event makes 101, is written, and then turns into an unread record, so size_ stays at 101. If
    // the write throws, the text is still in memory.
    if (size_ <= kMostHeldInMemory) return;
    // Assigning an empty text would keep the old one's memory.
    records_.pop_back();
    --size_;
    AddUnread(1);
  });
}

EventQueue::Batch EventQueue::Peek(std::size_t most) {
  try {
    ReadBack(std::min(most, size_));
  } catch (const std::exception& error) {
    WarnOfFailure("Analytics_LoadQueue_Exception", error);
    DropFile();
  }
  // Counted only now, since dropping the file may have lost records and added a warning. Each of
  // the first entries stands for one record by this point, so an index into records_ is also a
  // record number.
  Batch batch{.count = std::min(most, size_)};
  for (std::size_t i = 0; i < batch.count; ++i) {
    // A damaged record gives no text but is part of the count, so removing that many records
    // clears it away too.
    if (records_[i].kind != Kind::Damaged) batch.texts.emplace_back(records_[i].json);
  }
  return batch;
}

// The count must not exceed size_, as the front is read without a test for an empty deque.
void EventQueue::Remove(std::size_t count) {
  std::int64_t stored = 0;
  while (count > 0) {
    Record& oldest = records_.front();
    const std::size_t taken = std::min(count, oldest.count);
    // Warnings are not in the file. Removing an event, a warning and another event takes two
    // elements from it, not three.
    if (IsStored(oldest)) stored += static_cast<std::int64_t>(taken);
    count -= taken;
    size_ -= taken;
    oldest.count -= taken;
    if (oldest.count == 0) records_.pop_front();
  }
  // Memory is shortened first. If this throws, the file may still count elements that records_ no
  // longer has, which ReadBack allows for.
  GuardedWrite([stored](BinaryQueue& file) { file.Dequeue(stored); });
}

void EventQueue::Sync() {
  try {
    if (file_) file_->Sync();
  } catch (const FileError& error) {
    // A failed flush does not drop the file, so later writes still go to it.
    Logs::Failure(error, "[VNTSDK][Analytics] Failed to flush the event queue");
  }
}

// If Initialize throws, file_ stays set, which lets the caller report its debug data and delete
// the file.
void EventQueue::OpenFile() { file_.emplace(Slot<DataFolder>().Path() / kFileName).Initialize(); }

std::int64_t EventQueue::CountStored(std::deque<Record>::const_iterator begin, std::deque<Record>::const_iterator end) {
  std::int64_t stored = 0;
  for (; begin != end; ++begin) {
    if (IsStored(*begin)) stored += static_cast<std::int64_t>(begin->count);
  }
  return stored;
}

void EventQueue::AddUnread(std::size_t count) {
  if (count == 0) return;
  size_ += count;
  if (!records_.empty() && records_.back().kind == Kind::Unread) {
    records_.back().count += count;
  } else {
    records_.push_back({.kind = Kind::Unread, .count = count});
  }
}

void EventQueue::Separate(std::size_t most) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < records_.size() && seen < most; ++i) {
    const std::size_t count = records_[i].count;
    seen += count;
    if (count == 1) continue;
    // Ten unread records in one entry, with most at 3, leave a rest of 7. The entry becomes 1, the
    // rest is inserted behind it, and two more single entries go between them: 1, 1, 1, 7.
    const std::size_t rest = seen > most ? seen - most : 0;
    records_[i].count = 1;
    auto next = records_.begin() + static_cast<std::ptrdiff_t>(i + 1);
    if (rest > 0) next = records_.insert(next, {.kind = Kind::Unread, .count = rest});
    records_.insert(next, count - rest - 1, {.kind = Kind::Unread});
    i += count - rest - 1;
  }
}

// At most size_ records may be asked for, or the end iterator would lie outside the deque.
void EventQueue::ReadBack(std::size_t most) {
  Separate(most);
  const auto end = records_.begin() + static_cast<std::ptrdiff_t>(most);
  // With nothing to fetch the file is left alone, so this also works when there is no file.
  if (std::ranges::count(records_.begin(), end, Kind::Unread, &Record::kind) == 0) return;
  // A removal that failed has left confirmed elements at the front of the file.
  auto confirmed = std::max<std::int64_t>(0, file_->Count() - CountStored(records_.begin(), records_.end()));
  // With two confirmed elements and the records event, warning, unread, four elements are visited:
  // two are skipped, the third belongs to the event already in memory, and the fourth fills the
  // unread record.
  const std::int64_t wanted = confirmed + CountStored(records_.begin(), end);
  auto next = records_.begin();
  const auto fill = [&](std::string_view element) {
    if (confirmed-- > 0) return;
    // Warnings have no element to match. The limit passed to ForEach ends the visit before this
    // search can run out of records.
    next = std::find_if(next, end, IsStored);
    Record& record = *next++;
    if (record.kind != Kind::Unread) return;
    record.json = Stat::Deserialize(element).Json();
    // The server would refuse every batch that held it, for ever.
    record.kind = IsJsonObject(record.json) ? Kind::Event : Kind::Damaged;
    if (record.kind == Kind::Damaged) Logs::Error("[VNTSDK][Analytics] A stored event is damaged and will not be sent");
  };
  file_->ForEach(fill, wanted);
}

void EventQueue::DropFile() {
  try {
    // Brings all unread texts into memory while the file is still there. If that fails, the
    // entries left unread are erased below and size_ is lowered to match.
    ReadBack(size_);
  } catch (const std::exception& error) {
    std::size_t lost = 0;
    std::erase_if(records_, [&lost](const Record& record) {
      if (record.kind == Kind::Unread) lost += record.count;
      return record.kind == Kind::Unread;
    });
    size_ -= lost;
    Logs::Failure(error, "[VNTSDK][Analytics] {} events are lost with the file", lost);
  }
  try {
    if (file_) file_->Delete();
  } catch (const FileError& error) {
    Logs::Failure(error, "[VNTSDK][Analytics] Failed to delete the event queue");
  }
  file_.reset();
}

void EventQueue::GuardedWrite(const std::function<void(BinaryQueue&)>& write) {
  const Seconds start = Slot<Clock>().RealTime();
  try {
    if (file_) write(*file_);
  } catch (const std::exception& error) {
    WarnOfFailure("Analytics_SaveQueue_Exception", error);
    DropFile();
  }
  const double took = MillisecondsSince(start);
  Logs::Verbose("[VNTSDK][Analytics] Saving {} event queue took {} ms", size_, took);
  // The time includes a rescue by DropFile. The warning cannot lead back here, because Add returns
  // before writing when it is given one.
  if (took > kSlowWriteMilliseconds) {
    Warn("Analytics_SaveQueue_TooMuchTime", {{"ms", ToText(took)}, {"event_count", ToText(size_)}});
  }
}

void EventQueue::Warn(const std::string& name, Payload payload) {
  if (!warningsReported_.insert(name).second) return;
  Add({.Name = name,
       .Payload = std::move(payload),
       .CreatedAt = DateTime::UtcNow().ToRoundTrip(),
       .AppVersion = SDK::Stats().AppVersion(),
       .WarningEvent = true});
}

void EventQueue::WarnOfFailure(const std::string& name, const std::exception& error) {
  Logs::Error("[VNTSDK][Analytics] The event queue's file is dropped: {}", error.what());
  Warn(name, {{"exception", FullTypeName(error)},
              {"exception_message", error.what()},
              {"event_count", ToText(size_)},
              {"stack_trace", ""},
              {"debug_data", file_ ? file_->GetDebugData() : ""},
              {"debug_data_dequeue", file_ ? file_->DequeueDebugData() : ""},
              {"debug_data_init", file_ ? file_->InitialDebugData() : ""},
              {"bq_version", ToText(BinaryQueueVersion)}});
}

}  // namespace zen
