#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace zen {

/// No such class or method.
class PluginError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using TextHandler = std::function<void(const std::string&)>;

/// What a plug-in's method is given.
struct PluginCall {
  std::vector<Json> arguments;
  TextHandler callback;  ///< For a method that answers later through an object of the caller's.
};

/// Lets a node take messages from plug-ins. Add it and call `On`, or derive from it.
class MessageReceiver : public Component {
 public:
  void On(std::string method, TextHandler handler) { handlers_[std::move(method)] = std::move(handler); }
  /// False when there is no such method.
  bool Receive(const std::string& method, const std::string& text);

 private:
  std::map<std::string, TextHandler> handlers_;
};

/// The platform's plug-ins, called by class and method name: `Slot<Plugins>()`. Values cross as JSON, and a method of
/// a plug-in's instance is called like a static one.
class Plugins : public Object {
 public:
  /// Returns null for nothing.
  using Method = std::function<Json(const PluginCall&)>;

  Plugins();

  /// Throws PluginError, or whatever the method throws.
  Json Call(std::string_view className, std::string_view method, const PluginCall& call = {}) const;
  /// For a method that returns a text, or null, which gives the empty one.
  std::string CallForText(std::string_view className, std::string_view method) const;

  /// For the plug-ins' side. It replaces an earlier method of the same name.
  void Register(std::string_view className, std::string_view method, Method body);
  /// Reaches the MessageReceiver of the node of that name in the next frame. Without one, it is logged and dropped.
  void SendMessage(std::string nodeName, std::string method, std::string text);
  /// Calls a PluginCall's callback in the next frame.
  void SendReply(TextHandler callback, std::string text);

 private:
  std::map<std::string, Method> methods_;
  std::vector<std::pair<TextHandler, std::string>> replies_;
};

}  // namespace zen
