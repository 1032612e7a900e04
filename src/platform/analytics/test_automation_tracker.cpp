/*
 * Renders each event as compact JSON and collects the texts in one shared slot instead of in the
 * tracker, which lets the static getter reach them without an instance. The timestamp is ignored.
 */
#include "platform/analytics/test_automation_tracker.h"

#include <utility>

#include "engine/core/runtime.h"

namespace zen {
namespace {

struct LoggedEvents {
  std::vector<std::string> texts;
};

}  // namespace

std::vector<std::string> TestAutomationTracker::GetLoggedEvents() {
  // The list is handed over and left empty, so a second call without new events returns nothing.
  return std::exchange(Slot<LoggedEvents>().texts, {});
}

void TestAutomationTracker::LogEventImplementation(const Event& event, std::optional<DateTime>) {
  // The payload goes into one of two members and the other is null: a TextPayload fills
  // "PayloadString", any other payload "Payload".
  const bool textual = event.Payload.IsTextual();
  Slot<LoggedEvents>().texts.push_back(JsonObjectText()
                                           .Add("Name", event.Name)
                                           .Add("GameType", event.GameType)
                                           .Add("ScreenName", event.ScreenName)
                                           .Add("ArgumentType", event.ArgumentType)
                                           .Add("ArgumentValue", event.ArgumentValue)
                                           .Add("Subgame", event.Subgame)
                                           .Add("PayloadString", textual ? event.Payload : Payload())
                                           .Add("Payload", textual ? Payload() : event.Payload)
                                           .Finish());
}

}  // namespace zen
