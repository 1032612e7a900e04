#pragma once

#include <map>
#include <string>

namespace zen {

/// What a crash report should say about this run: `Slot<CrashMetadata>()`.
class CrashMetadata {
 public:
  void Set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  const std::map<std::string, std::string>& Values() const { return values_; }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace zen
