/*
 * Defines a store of named string tags, with a form that only logs, and a separate record that
 * pairs a key with a whole number. With the dummy, a value that was set cannot be read back.
 */
#pragma once

#include <string>

#include "ads/push/push_logger.h"

namespace zen {

/// Keeps the tags by which a campaign picks its players.
class ITagManager {
 public:
  virtual ~ITagManager() = default;

  virtual void Init() = 0;
  virtual std::string GetTag(const std::string& name) = 0;
  virtual void SetTag(const std::string& name, const std::string& value) = 0;
  virtual void DeleteTag(const std::string& name) = 0;
  virtual void DeleteAllTags() = 0;
};

/// Keeps nothing, and only logs.
class DummyTagManager final : public ITagManager {
 public:
  void Init() override {}
  std::string GetTag(const std::string& name) override {
    PushLogger::Log("Get tag: '" + name + "'");
    // An empty string stands for a tag that has no value here.
    return {};
  }
  // The value stays out of the log: setting "level" to "5" logs only "Set tag: 'level'".
  void SetTag(const std::string& name, const std::string&) override { PushLogger::Log("Set tag: '" + name + "'"); }
  void DeleteTag(const std::string& name) override { PushLogger::Log("Delete tag: '" + name + "'"); }
  void DeleteAllTags() override { PushLogger::Log("Delete all tags"); }
};

struct GameServerTag {
  std::string Key;
  int Value = 0;

  // The visitor gets the members by reference, under the names used in the data; changing those
  // names changes the format.
  void Fields(auto& field) {
    field("key", Key);
    field("value", Value);
  }
};

}  // namespace zen
