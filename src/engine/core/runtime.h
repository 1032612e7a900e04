#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

namespace zen {

/// One run of the engine. It owns everything that is single per process, so a new Runtime is a true restart.
/// Only one exists at a time, and only the main thread uses it.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static bool Exists();
  static Runtime& Current();

  template <class T>
  T& Slot() {
    if (const auto found = slots_.find(&kKey<T>); found != slots_.end()) return *static_cast<T*>(found->second);
    return *static_cast<T*>(Keep(&kKey<T>, std::make_shared<T>()));
  }

 private:
  template <class T>
  static constexpr char kKey = 0;

  struct Owned {
    const void* key;
    std::shared_ptr<void> value;
  };

  void* Keep(const void* key, std::shared_ptr<void> value);

  std::unordered_map<const void*, void*> slots_;
  std::vector<Owned> owned_;
};

/// The running engine's one `T`, made on first use. Slots end in the reverse order of their making, after every node
/// and every task, so a destructor may use the slots that its constructor used.
template <class T>
T& Slot() {
  return Runtime::Current().Slot<T>();
}

}  // namespace zen
