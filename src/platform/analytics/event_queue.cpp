#include "platform/analytics/event_queue.h"

#include <algorithm>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/type_name.h"
#include "engine/system/data_folder.h"
#include "engine/system/preferences.h"
#include "platform/core/logs.h"
#include "platform/core/sdk.h"
#include "platform/core/sdk_stats.h"

namespace zen {
namespace {

constexpr double kSlowWriteMilliseconds = 100;

double MillisecondsSince(Seconds realTime) { return (Slot<Clock>().RealTime() - realTime) / 1ms; }

}  // namespace

void EventQueue::Load() {
  const Seconds start = Slot<Clock>().RealTime();
  try {
    OpenFile();
    Slot<Preferences>().SetInt("VNTAnalytics_BinaryQueueVersion", BinaryQueueVersion);
    file_->ForEach([this](std::string_view element) { records_.push_back({Stat::Deserialize(element).Json()}); });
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
  records_.push_back({stat.Json(), stat.WarningEvent});
  if (!stat.WarningEvent) GuardedWrite([&](BinaryQueue& file) { file.Add(stat.Serialize()); });
}

std::vector<std::string_view> EventQueue::Peek(std::size_t most) const {
  std::vector<std::string_view> texts;
  for (std::size_t i = 0; i < std::min(most, records_.size()); ++i) texts.emplace_back(records_[i].json);
  return texts;
}

void EventQueue::Remove(std::size_t count) {
  const auto end = records_.begin() + static_cast<std::ptrdiff_t>(count);
  const auto stored = std::ranges::count(records_.begin(), end, false, &Record::warning);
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

void EventQueue::DropFile() {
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
