#pragma once

#include <cstddef>
#include <deque>
#include <iterator>
#include <utility>
#include <vector>

namespace zen {

/// What a stand-in was told lately. It forgets the oldest, so a long run does not grow.
template <class T>
class Recent {
 public:
  static constexpr std::size_t kCapacity = 200;

  void Add(T item) {
    if (items_.size() == kCapacity) items_.pop_front();
    items_.push_back(std::move(item));
  }

  /// What came since the last call, the oldest first.
  std::vector<T> Take() {
    std::deque<T> taken = std::exchange(items_, {});
    return {std::move_iterator(taken.begin()), std::move_iterator(taken.end())};
  }

 private:
  std::deque<T> items_;
};

}  // namespace zen
