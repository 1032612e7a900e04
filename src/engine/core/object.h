#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace zen {

class TaskState;

/// The base of whatever can be outlived: the target of a `Ref`, the owner of a subscription or of a coroutine.
class Object {
 public:
  /// What stays behind of an object for those who still point at it.
  struct Life {
    bool alive = true;
    std::vector<std::weak_ptr<TaskState>> tasks;
  };

  Object() = default;
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<Life>& GetLife() const { return life_; }

 protected:
  /// From now on the object counts as gone, and its coroutines are unwound. The destructor does this last of all;
  /// a class whose coroutines touch its members while unwinding calls it first in its own. Components need not.
  void Expire();

 private:
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

/// Thrown by the use of something that is not, or no longer, there.
class MissingObjectError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A pointer that tests false once its target is gone; using it then throws `MissingObjectError`.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T& target) : Ref(target, target) {}
  Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}
  /// Points at an interface or a member of `owner`.
  Ref(T& target, const Object& owner) : target_(&target), life_(owner.GetLife()) {}
  template <class Derived>
    requires std::convertible_to<Derived*, T*>
  Ref(const Ref<Derived>& other) : target_(other.Get()), life_(other.life_) {}

  /// The target, or null.
  T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  /// It had a target, which is gone.
  bool IsStale() const { return life_ && !life_->alive; }

  T& operator*() const {
    if (T* target = Get()) return *target;
    throw MissingObjectError(life_ ? "Use of an object that has been destroyed" : "Use of an empty reference");
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  template <class>
  friend class Ref;

  T* target_ = nullptr;
  std::shared_ptr<const Object::Life> life_;
};

/// Wraps a callback so that it does nothing once `owner` is gone: for handing to something longer-lived.
template <class Callback>
auto Tied(const Object& owner, Callback callback) {
  return [life = owner.GetLife(), callback = std::move(callback)]<class... Args>(Args&&... args)
    requires std::invocable<const Callback&, Args...>
  {
    if (life->alive) std::invoke(callback, std::forward<Args>(args)...);
  };
}

}  // namespace zen
