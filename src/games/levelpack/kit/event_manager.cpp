/*
 * Stores handlers by event id in order of registration and calls them with arguments whose number
 * and types have been checked. Until delivery starts, valid events are queued instead; they then
 * pass through Send a second time, so they are checked again and need a registered event id at
 * that moment too.
 */
#include "games/levelpack/kit/event_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/guarded.h"
#include "engine/core/log.h"

namespace zen::levelpack {

void EventBus::Register(const std::string& eventId, HandlerKey key, std::shared_ptr<const Object::Life> life,
                        Handler handler) {
  handlers_[eventId].push_back({std::move(key), std::move(life), std::move(handler)});
}

void EventBus::Unregister(const std::string& eventId, const HandlerKey& key) {
  const auto list = handlers_.find(eventId);
  if (list == handlers_.end()) return;
  auto& registrations = list->second;
  const auto found = std::ranges::find(registrations, key, &Registration::key);
  if (found != registrations.end()) registrations.erase(found);
}

bool EventBus::Check(const std::string& eventId, const EventData& data) const {
  const auto types = types_.find(eventId);
  if (types == types_.end()) {
    Log::Error("[EventManager] Event Id does not exists in the data types dictionary, eventId: {}", eventId);
    return false;
  }
  if (types->second.size() != data.size()) {
    Log::Error("[EventManager] Number of data items does not match number of types the event is expecting, eventId: {}",
               eventId);
    return false;
  }
  // The sizes are equal here, so one index serves both lists. Types must match exactly: an int
  // does not pass for a float, nor a string literal for a std::string.
  for (std::size_t i = 0; i < data.size(); ++i) {
    // An empty argument has no type, and so matches none.
    if (!data[i].has_value() || std::type_index(data[i].type()) != types->second[i]) {
      Log::Error("[EventManager] Mismatched data type for event, eventId: {}", eventId);
      return false;
    }
  }
  return true;
}

void EventBus::Send(const std::string& eventId, const EventData& data) {
  // The handler lookup comes first, so an event nobody has registered for is neither type-checked
  // nor queued, even if a handler is added before the first frame.
  if (!handlers_.contains(eventId) || !Check(eventId, data)) return;
  if (!updateLoopStarted_) {
    earlyEvents_.push_back({eventId, data});
    return;
  }
  // By index, with the length read again at each step: a handler added for this event during the dispatch hears it.
  for (std::size_t i = 0; i < handlers_[eventId].size(); ++i) {
    // A copy, because the handler may register or unregister and so move or erase the stored
    // element while it runs.
    const Registration registration = handlers_[eventId][i];
    if (registration.life->alive) Guarded([&] { registration.handler(eventId, data); });
  }
}

void EventBus::StartDelivering() {
  if (updateLoopStarted_) return;
  // Set before the replay, or Send would queue the events again. Anything a handler sends
  // meanwhile goes out at once, ahead of the events still waiting.
  updateLoopStarted_ = true;
  for (const EarlyEvent& early : std::exchange(earlyEvents_, {})) Send(early.eventId, early.data);
}

}  // namespace zen::levelpack
