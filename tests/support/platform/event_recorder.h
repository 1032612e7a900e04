#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "platform/analytics/event.h"

namespace zen {

/// Keeps the analytics events as they are logged: `EXPECT_EQ(events_.Last("Game_End").Payload.At("score"), 120)`.
class EventRecorder : public Object {
 public:
  /// Forgets what it has, and follows the running engine.
  void Listen();
  void Clear() { events_.clear(); }

  const std::vector<Event>& All() const { return events_; }
  std::vector<std::string> Names() const;
  /// The names, after which it forgets the events.
  std::vector<std::string> TakeNames();
  std::vector<Event> Named(std::string_view name) const;
  int Count(std::string_view name) const { return static_cast<int>(Named(name).size()); }
  /// Throws when there is none of that name.
  Event Last(std::string_view name) const;

 private:
  std::vector<Event> events_;
};

void PrintTo(const PayloadValue& value, std::ostream* out);
void PrintTo(const Payload& payload, std::ostream* out);

}  // namespace zen
