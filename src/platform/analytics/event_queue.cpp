#include "platform/analytics/event_queue.h"

#include <algorithm>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/json.h"
#include "engine/core/type_name.h"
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

}  // namespace

void EventQueue::Load() {
  const Seconds start = Slot<Clock>().RealTime();
  try {
    OpenFile();
    Slot<Preferences>().SetInt("VNTAnalytics_BinaryQueueVersion", BinaryQueueVersion);
    file_->ForEach(Stat::Deserialize);
    records_.resize(file_->Count());
    Warn("BinaryQueueLoaded", {{"time", ToText(MillisecondsSince(start))},
                               {"count", ToText(records_.size())},
                               {"debug_data", file_->InitialDebugData()}});
    Logs::Verbose("[VNTSDK][Analytics] Loaded {} events to queue", records_.size());
  } catch (const std::exception& error) {
    records_.clear();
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
  if (stat.WarningEvent) return;
  GuardedWrite([&](BinaryQueue& file) {
    file.Add(stat.Serialize());
    if (records_.size() <= kMostHeldInMemory) return;
    // Assigning an empty text would keep the old one's memory.
    records_.pop_back();
    records_.push_back({Kind::Unread});
  });
}

EventQueue::Batch EventQueue::Peek(std::size_t most) {
  try {
    ReadBack(std::min(most, records_.size()));
  } catch (const std::exception& error) {
    WarnOfFailure("Analytics_LoadQueue_Exception", error);
    DropFile();
  }
  Batch batch{.count = std::min(most, records_.size())};
  for (std::size_t i = 0; i < batch.count; ++i) {
    if (records_[i].kind != Kind::Damaged) batch.texts.emplace_back(records_[i].json);
  }
  return batch;
}

void EventQueue::Remove(std::size_t count) {
  const auto end = records_.begin() + static_cast<std::ptrdiff_t>(count);
  const auto stored = std::count_if(records_.begin(), end, IsStored);
  records_.erase(records_.begin(), end);
  GuardedWrite([stored](BinaryQueue& file) { file.Dequeue(stored); });
}

void EventQueue::Sync() {
  try {
    if (file_) file_->Sync();
  } catch (const FileError& error) {
    Logs::Failure(error, "[VNTSDK][Analytics] Failed to flush the event queue");
  }
}

void EventQueue::OpenFile() { file_.emplace(Slot<DataFolder>().Path() / kFileName).Initialize(); }

void EventQueue::ReadBack(std::size_t most) {
  const auto end = records_.begin() + static_cast<std::ptrdiff_t>(most);
  if (std::ranges::count(records_.begin(), end, Kind::Unread, &Record::kind) == 0) return;
  // A removal that failed has left confirmed elements at the front of the file.
  auto confirmed = std::max<std::int64_t>(0, file_->Count() - std::ranges::count_if(records_, IsStored));
  const std::int64_t wanted = confirmed + std::count_if(records_.begin(), end, IsStored);
  auto next = records_.begin();
  const auto fill = [&](std::string_view element) {
    if (confirmed-- > 0) return;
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
    ReadBack(records_.size());
  } catch (const std::exception& error) {
    const auto lost = std::erase_if(records_, [](const Record& record) { return record.kind == Kind::Unread; });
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
  Logs::Verbose("[VNTSDK][Analytics] Saving {} event queue took {} ms", records_.size(), took);
  if (took > kSlowWriteMilliseconds) {
    Warn("Analytics_SaveQueue_TooMuchTime", {{"ms", ToText(took)}, {"event_count", ToText(records_.size())}});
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
  Warn(name, {{"exception", TypeName(typeid(error))},
              {"exception_message", error.what()},
              {"event_count", ToText(records_.size())},
              {"stack_trace", ""},
              {"debug_data", file_ ? file_->GetDebugData() : ""},
              {"debug_data_dequeue", file_ ? file_->DequeueDebugData() : ""},
              {"debug_data_init", file_ ? file_->InitialDebugData() : ""},
              {"bq_version", ToText(BinaryQueueVersion)}});
}

}  // namespace zen
