#include "engine/system/plugins.h"

#include "engine/core/frame_loop.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/stage.h"

namespace zen {
namespace {

std::string FullName(std::string_view class_name, std::string_view method) {
  return fmt::format("{}.{}", class_name, method);
}

void Deliver(const std::string& node_name, const std::string& method, const std::string& text) {
  for (auto* receiver : Slot<Stage>().Root().GetAllInChildren<MessageReceiver>()) {
    if (receiver->GetNode().Name() == node_name && receiver->Receive(method, text)) return;
  }
  Log::Warning("The message {} has no receiver", FullName(node_name, method));
}

}  // namespace

bool MessageReceiver::Receive(const std::string& method, const std::string& text) {
  const auto found = handlers_.find(method);
  if (found == handlers_.end()) return false;
  const TextHandler handler = found->second;
  handler(text);
  return true;
}

Plugins::Plugins() {
  Slot<FrameLoop>().At(Phase::Arrivals).Connect(*this, [this] {
    for (const auto& [callback, text] : std::exchange(replies_, {})) Guarded([&] { callback(text); });
  });
}

Json Plugins::Call(std::string_view class_name, std::string_view method, const PluginCall& call) const {
  const auto found = methods_.find(FullName(class_name, method));
  if (found == methods_.end()) throw PluginError("There is no plug-in method " + FullName(class_name, method));
  return found->second(call);
}

std::string Plugins::CallForText(std::string_view class_name, std::string_view method) const {
  const Json text = Call(class_name, method);
  return text.is_null() ? std::string() : text.get<std::string>();
}

void Plugins::Register(std::string_view class_name, std::string_view method, Method body) {
  methods_[FullName(class_name, method)] = std::move(body);
}

void Plugins::SendMessage(std::string node_name, std::string method, std::string text) {
  SendReply(std::bind_front(Deliver, std::move(node_name), std::move(method)), std::move(text));
}

void Plugins::SendReply(TextHandler callback, std::string text) {
  replies_.emplace_back(std::move(callback), std::move(text));
}

}  // namespace zen
