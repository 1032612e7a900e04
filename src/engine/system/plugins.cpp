/*
 * Runs registered plug-in methods at once, and holds replies and messages in `replies_` until the
 * frame loop's Arrivals phase. A message is a reply whose callback is Deliver, so its receiver is
 * looked up at delivery and not when it is sent.
 */
#include "engine/system/plugins.h"

#include "engine/core/frame_loop.h"
#include "engine/core/guarded.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/scene/stage.h"

namespace zen {
namespace {

std::string FullName(std::string_view className, std::string_view method) {
  return fmt::format("{}.{}", className, method);
}

void Deliver(const std::string& nodeName, const std::string& method, const std::string& text) {
  for (auto* receiver : Slot<Stage>().Root().GetAllInChildren<MessageReceiver>()) {
    // The first receiver that has both the name and the method takes the message; later ones are
    // not asked.
    if (receiver->GetNode().Name() == nodeName && receiver->Receive(method, text)) return;
  }
  Log::Warning("The message {} has no receiver", FullName(nodeName, method));
}

}  // namespace

bool MessageReceiver::Receive(const std::string& method, const std::string& text) {
  const auto found = handlers_.find(method);
  if (found == handlers_.end()) return false;
  // A copy, since the handler may call On for its own method and replace the function while it
  // runs.
  const TextHandler handler = found->second;
  handler(text);
  return true;
}

Plugins::Plugins() {
  Slot<FrameLoop>().At(Phase::Arrivals).Connect(*this, [this] {
    // The queue is emptied before the loop, so a reply sent by a callback waits for the next
    // Arrivals and does not disturb the iteration.
    for (const auto& [callback, text] : std::exchange(replies_, {})) Guarded([&] { callback(text); });
  });
}

Json Plugins::Call(std::string_view className, std::string_view method, const PluginCall& call) const {
  const auto found = methods_.find(FullName(className, method));
  if (found == methods_.end()) throw PluginError("There is no plug-in method " + FullName(className, method));
  return found->second(call);
}

std::string Plugins::CallForText(std::string_view className, std::string_view method) const {
  const Json text = Call(className, method);
  return text.is_null() ? std::string() : text.get<std::string>();
}

void Plugins::Register(std::string_view className, std::string_view method, Method body) {
  methods_[FullName(className, method)] = std::move(body);
}

void Plugins::SendMessage(std::string nodeName, std::string method, std::string text) {
  SendReply(std::bind_front(Deliver, std::move(nodeName), std::move(method)), std::move(text));
}

void Plugins::SendReply(TextHandler callback, std::string text) {
  replies_.emplace_back(std::move(callback), std::move(text));
}

}  // namespace zen
