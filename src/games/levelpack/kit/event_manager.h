#pragma once

#include <any>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "games/levelpack/kit/singleton_component.h"

namespace zen::levelpack {

/// An event's arguments, each with its exact type.
using EventData = std::vector<std::any>;
/// For each event, the exact types of its arguments in order.
using EventDataTypes = std::map<std::string, std::vector<std::type_index>>;

/// The dispatch behind `EventManager`: handlers by event, the type check, and the events held until the first frame.
class EventBus {
 public:
  using Handler = std::function<void(const std::string& eventId, const EventData& data)>;
  /// Tells one registration from another: its owner and the owner's member function.
  struct HandlerKey {
    const void* owner = nullptr;
    std::string member;
    bool operator==(const HandlerKey&) const = default;
  };

  void SetTypes(EventDataTypes types) { types_ = std::move(types); }
  void Register(const std::string& eventId, HandlerKey key, std::shared_ptr<const Object::Life> life, Handler handler);
  void Unregister(const std::string& eventId, const HandlerKey& key);
  /// An event nobody listens to is dropped; one that fails the check is logged and dropped; before the first frame
  /// the rest are held.
  void Send(const std::string& eventId, const EventData& data);
  bool Check(const std::string& eventId, const EventData& data) const;
  /// Delivers what was held, in order; from then on events are delivered at once.
  void StartDelivering();

 private:
  struct Registration {
    HandlerKey key;
    std::shared_ptr<const Object::Life> life;
    Handler handler;
  };
  struct EarlyEvent {
    std::string eventId;
    EventData data;
  };

  EventDataTypes types_;
  std::map<std::string, std::vector<Registration>> handlers_;
  std::vector<EarlyEvent> earlyEvents_;
  bool updateLoopStarted_ = false;
};

/// A game's typed event bus, held once in its scene. A handler is a member function of an object, and ends with it.
template <class T>
class EventManager : public SingletonComponent<T> {
 public:
  template <class Owner>
  using Member = void (Owner::*)(const std::string& eventId, const EventData& data);

  /// The same handler registered twice is called twice.
  template <class Owner>
  void RegisterEventHandler(const std::string& eventId, Owner& owner, Member<Owner> member) {
    bus_.Register(eventId, Key(owner, member), owner.GetLife(),
                  [&owner, member](const std::string& id, const EventData& data) { (owner.*member)(id, data); });
  }
  /// Removes the first such registration; anything unknown is passed over.
  template <class Owner>
  void UnRegisterEventHandler(const std::string& eventId, Owner& owner, Member<Owner> member) {
    bus_.Unregister(eventId, Key(owner, member));
  }

  void SendEvent(const std::string& eventId, const EventData& data) { bus_.Send(eventId, data); }
  bool Check(const std::string& eventId, const EventData& data) const { return bus_.Check(eventId, data); }

 protected:
  virtual EventDataTypes GetEventDataTypes() const = 0;

  void OnCreate() override {
    SingletonComponent<T>::OnCreate();
    bus_.SetTypes(GetEventDataTypes());
  }
  void OnUpdate() override { bus_.StartDelivering(); }

 private:
  template <class Owner>
  static EventBus::HandlerKey Key(const Owner& owner, Member<Owner> member) {
    std::string bytes(sizeof member, '\0');
    std::memcpy(bytes.data(), &member, sizeof member);
    return {&owner, std::move(bytes)};
  }

  EventBus bus_;
};

}  // namespace zen::levelpack
