#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/type_name.h"

namespace zen {

/// Makes records of the types registered with it by their ids, for data that names the type that it holds. An id is
/// the type's short name unless it is given: `factory.Register<CoinsReward>();`, then `factory.Create("CoinsReward")`.
template <class Base>
class RecordFactory {
 public:
  /// The id that a type is registered under when none is given.
  template <class T>
  static std::string IdOf() {
    return TypeName(typeid(T));
  }

  /// A later registration under the same id replaces the earlier one.
  template <std::derived_from<Base> T>
    requires std::default_initializable<T>
  void Register(std::string id = IdOf<T>()) {
    makers_.insert_or_assign(std::move(id), [] { return std::unique_ptr<Base>(std::make_unique<T>()); });
  }

  bool Knows(std::string_view id) const { return makers_.contains(id); }

  /// A new record with its members' defaults, or null when no type has that id.
  std::unique_ptr<Base> Create(std::string_view id) const {
    const auto found = makers_.find(id);
    return found == makers_.end() ? nullptr : found->second();
  }

 private:
  std::map<std::string, std::function<std::unique_ptr<Base>()>, std::less<>> makers_;
};

}  // namespace zen
