#pragma once

#include <string>
#include <utility>

#include "engine/core/json.h"

namespace zen {

/// The source of the remote configuration's lowest layer.
class IDefaultValuesProvider {
 public:
  virtual ~IDefaultValuesProvider() = default;
  /// An object, or null for no values.
  virtual Json LoadDefaultValues() = 0;
};

/// A missing or broken resource has no values.
class ResourcesDefaultValuesProvider final : public IDefaultValuesProvider {
 public:
  explicit ResourcesDefaultValuesProvider(std::string path) : path_(std::move(path)) {}
  Json LoadDefaultValues() override;

 private:
  std::string path_;
};

class DictionaryDefaultValuesProvider final : public IDefaultValuesProvider {
 public:
  explicit DictionaryDefaultValuesProvider(Json values) : values_(std::move(values)) {}
  Json LoadDefaultValues() override { return values_; }

 private:
  Json values_;
};

/// A broken text throws JsonError.
class StringDefaultValuesProvider final : public IDefaultValuesProvider {
 public:
  explicit StringDefaultValuesProvider(std::string json) : json_(std::move(json)) {}
  Json LoadDefaultValues() override;

 private:
  std::string json_;
};

}  // namespace zen
