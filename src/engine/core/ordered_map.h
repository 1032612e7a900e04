/*
 * Stores the pairs in one vector, which look-ups scan from the front. Writes go through
 * `operator[]`, which appends only when the key is absent, so keys stay unique and an overwritten
 * entry keeps its place. As in any vector, adding or erasing entries can invalidate iterators and
 * references.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace zen {

/// A small map that keeps its keys in the order of their first insertion. Look-ups are linear.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  // A repeated key keeps its first place and takes its last value: {a, 1}, {b, 2}, {a, 3} gives a
  // = 3, then b = 2.
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) insert_or_assign(key, value);
  }

  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  iterator find(const Key& key) { return std::ranges::find(entries_, key, &value_type::first); }
  const_iterator find(const Key& key) const { return std::ranges::find(entries_, key, &value_type::first); }
  bool contains(const Key& key) const { return find(key) != end(); }
  Value& at(const Key& key) { return Checked(find(key))->second; }
  const Value& at(const Key& key) const { return Checked(find(key))->second; }

  Value& operator[](const Key& key) {
    const auto found = find(key);
    return found != end() ? found->second : entries_.emplace_back(key, Value{}).second;
  }
  void insert_or_assign(const Key& key, Value value) { (*this)[key] = std::move(value); }
  // The key is a copy, since a reference into the erased entry would change while the entries
  // shift.
  std::size_t erase(Key key) {
    return std::erase_if(entries_, [&](const value_type& entry) { return entry.first == key; });
  }
  void clear() { entries_.clear(); }

  // Order counts: the same pairs inserted in another order compare unequal.
  bool operator==(const OrderedMap&) const = default;

 private:
  auto Checked(auto position) const {
    if (position == end()) throw std::out_of_range("The map has no such key");
    return position;
  }

  std::vector<value_type> entries_;
};

}  // namespace zen
