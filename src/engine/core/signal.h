#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/object.h"

namespace zen {

/// One subscription to a signal, for leaving it by hand: a copyable handle that may outlive both sides.
class Connection {
 public:
  Connection() = default;

  /// Leaves the signal; a raise that has begun still calls the handler. Once left, or gone, it does nothing.
  void Disconnect() {
    const auto list = list_.lock();
    // The entry is held while it is looked for, so that no later subscription at its address is taken for it.
    if (const auto entry = entry_.lock(); list && entry) leave_(list.get(), entry.get());
    list_.reset();
    entry_.reset();
  }

 private:
  template <class...>
  friend class Signal;

  using Leave = void (*)(void* list, const void* entry);

  Connection(std::weak_ptr<void> list, std::weak_ptr<void> entry, Leave leave)
      : list_(std::move(list)), entry_(std::move(entry)), leave_(leave) {}

  std::weak_ptr<void> list_;
  std::weak_ptr<void> entry_;
  Leave leave_ = nullptr;
};

/// An event. A subscription ends with its owner, and either side may die first, even during a raise.
///
/// A subscription can also be left by hand: through the `Connection` that `Connect` returns, or by its owner and the
/// member function that it connected. Subscribing and leaving by hand change only the raises that begin later; the
/// end of an owner, and `Disconnect(owner)`, take effect at once.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  /// The handler takes the signal's arguments, or none. It may be a member function of `owner`.
  template <std::derived_from<Object> Owner, class Handler>
  Connection Connect(Owner& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return Add(owner, Adapt(std::bind_front(handler, &owner)), Identity::Of(handler));
    } else {
      return Add(owner, Adapt(std::move(handler)));
    }
  }

  /// Ends every subscription of `owner`.
  void Disconnect(const Object& owner) {
    for (const auto& subscription : *subscriptions_) {
      if (subscription->owner == owner.GetLife()) subscription->owner = nullptr;
    }
    Prune();
  }

  /// Leaves the subscription of `owner` to `method` that was made last, if there is one.
  template <std::derived_from<Object> Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
  void Disconnect(const Owner& owner, Method method) {
    const auto identity = Identity::Of(method);
    auto& list = *subscriptions_;
    const auto last = std::ranges::find_if(list.rbegin(), list.rend(), [&](const auto& subscription) {
      return subscription->IsLive() && subscription->owner == owner.GetLife() && subscription->identity == identity;
    });
    if (last != list.rend()) list.erase(std::next(last).base());
  }

  bool HasSubscribers() const { return std::ranges::any_of(*subscriptions_, &Subscription::IsLive); }

  /// Calls, in their order, the handlers that were connected when it began, unless their owners have gone or left.
  /// One that throws is logged, and the rest still run.
  void Raise(Args... args) const {
    const auto snapshot = *subscriptions_;
    for (const auto& subscription : snapshot) {
      if (subscription->IsLive()) Guarded([&] { subscription->handler(args...); });
    }
  }

 private:
  /// What tells one member function from another, whatever its class.
  struct Identity {
    const std::type_info* type = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> bytes{};

    template <class Method>
    static Identity Of(Method method) {
      static_assert(sizeof(Method) <= sizeof(bytes));
      Identity identity{&typeid(Method)};
      std::memcpy(identity.bytes.data(), &method, sizeof(Method));
      return identity;
    }
    bool operator==(const Identity& other) const {
      return type && other.type && *type == *other.type && bytes == other.bytes;
    }
  };

  struct Subscription {
    std::shared_ptr<const Object::Life> owner;
    std::function<void(Args...)> handler;
    Identity identity;

    bool IsLive() const { return owner && owner->alive; }
  };
  using List = std::vector<std::shared_ptr<Subscription>>;

  template <class Handler>
  static std::function<void(Args...)> Adapt(Handler handler) {
    if constexpr (std::invocable<Handler&, Args...>) {
      return handler;
    } else {
      return [handler = std::move(handler)](const Args&...) mutable { handler(); };
    }
  }

  Connection Add(const Object& owner, std::function<void(Args...)> handler, Identity identity = {}) {
    Prune();
    const auto& added = subscriptions_->emplace_back(
        std::make_shared<Subscription>(Subscription{owner.GetLife(), std::move(handler), identity}));
    return Connection(subscriptions_, added, &Leave);
  }

  static void Leave(void* list, const void* entry) {
    std::erase_if(*static_cast<List*>(list), [entry](const auto& subscription) { return subscription.get() == entry; });
  }

  void Prune() { std::erase_if(*subscriptions_, std::not_fn(&Subscription::IsLive)); }

  std::shared_ptr<List> subscriptions_ = std::make_shared<List>();
};

}  // namespace zen
