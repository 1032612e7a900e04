/*
 * Keeps logged analytics events in one vector and answers questions about it. The queries here
 * return copies in the order of logging, so a result stays valid after a later Clear.
 */
#include "support/platform/event_recorder.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/core/text.h"

namespace zen {

void EventRecorder::Listen() {
  // PlatformTest::Prepare calls this again after a restart, and the clearing keeps the events of
  // the earlier run out of the new one.
  Clear();
  Slot<EventFeed>().Logged.Connect(*this, [this](const Event& event) { events_.push_back(event); });
}

std::vector<std::string> EventRecorder::Names() const {
  std::vector<std::string> names;
  std::ranges::transform(events_, std::back_inserter(names), &Event::Name);
  return names;
}

std::vector<std::string> EventRecorder::TakeNames() {
  std::vector<std::string> names = Names();
  Clear();
  return names;
}

std::vector<Event> EventRecorder::Named(std::string_view name) const {
  std::vector<Event> named;
  std::ranges::copy_if(events_, std::back_inserter(named), [&](const Event& event) { return event.Name == name; });
  return named;
}

Event EventRecorder::Last(std::string_view name) const {
  const std::vector<Event> named = Named(name);
  // The message lists the names that did arrive, so a failing test shows at once whether the event
  // was missing or named otherwise.
  if (named.empty()) throw std::runtime_error(fmt::format("No event {} among: {}", name, Join(Names(), ", ")));
  return named.back();
}

void PrintTo(const PayloadValue& value, std::ostream* out) { *out << value.ToJsonText(); }
void PrintTo(const Payload& payload, std::ostream* out) { *out << payload.ToJsonText(); }

}  // namespace zen
