#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guarded.h"
#include "engine/core/object.h"

namespace zen {

/// An event. A subscription ends with its owner, and either side may die first, even during a raise.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  /// The handler takes the signal's arguments, or none. It may be a member function of `owner`.
  template <std::derived_from<Object> Owner, class Handler>
  void Connect(Owner& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      Connect(owner, std::bind_front(handler, &owner));
    } else if constexpr (std::invocable<Handler&, Args...>) {
      Add(owner, std::move(handler));
    } else {
      Add(owner, [handler = std::move(handler)](const Args&...) mutable { handler(); });
    }
  }

  /// Ends every subscription of `owner`.
  void Disconnect(const Object& owner) {
    for (const auto& subscription : subscriptions_) {
      if (subscription->owner == owner.GetLife()) subscription->owner = nullptr;
    }
    Prune();
  }

  bool HasSubscribers() const { return std::ranges::any_of(subscriptions_, &Subscription::IsLive); }

  /// Calls, in their order, the handlers that were connected when it began and still are.
  /// One that throws is logged, and the rest still run.
  void Raise(Args... args) const {
    const auto snapshot = subscriptions_;
    for (const auto& subscription : snapshot) {
      if (subscription->IsLive()) Guarded([&] { subscription->handler(args...); });
    }
  }

 private:
  struct Subscription {
    std::shared_ptr<const Object::Life> owner;
    std::function<void(Args...)> handler;

    bool IsLive() const { return owner && owner->alive; }
  };

  void Add(const Object& owner, std::function<void(Args...)> handler) {
    Prune();
    subscriptions_.push_back(std::make_shared<Subscription>(Subscription{owner.GetLife(), std::move(handler)}));
  }

  void Prune() { std::erase_if(subscriptions_, std::not_fn(&Subscription::IsLive)); }

  std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace zen
