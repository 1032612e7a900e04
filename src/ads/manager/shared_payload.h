#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include "platform/analytics/payload.h"

namespace zen {

/// The payload of a show's events. Copies share it, so a caller that keeps one sees the entries that the show adds.
class SharedPayload {
 public:
  SharedPayload() = default;
  SharedPayload(Payload payload) : payload_(std::make_shared<Payload>(std::move(payload))) {}
  SharedPayload(std::initializer_list<Payload::Entries::value_type> entries) : SharedPayload(Payload(entries)) {}

  Payload& operator*() const { return *payload_; }
  Payload* operator->() const { return payload_.get(); }

 private:
  std::shared_ptr<Payload> payload_ = std::make_shared<Payload>();
};

namespace DictionaryMergeEx {

/// Writes every entry of `from` into `to`, which is a payload afterwards even if both were none.
inline Payload& Merge(Payload& to, const Payload& from) {
  if (to.IsNone()) to = Payload::Empty();
  for (const auto& [key, value] : from) to[key] = value;
  return to;
}

}  // namespace DictionaryMergeEx
}  // namespace zen
