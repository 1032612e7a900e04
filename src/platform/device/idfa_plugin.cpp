/*
 * Gets the identifier from the plug-in's cache or, failing that, from a message sent to a receiver
 * node. Both ways lead through Parse and Answer to the one stored callback.
 */
#include "platform/device/idfa_plugin.h"

#include "engine/core/text.h"
#include "engine/scene/stage.h"
#include "engine/system/plugins.h"

namespace zen {
namespace {

struct IdfaRequest {
  IDFAPlugin::Callback callback;
  Ref<MessageReceiver> receiver;
};

void Answer(std::string_view idfa, bool trackingEnabled) {
  // Works on a copy, so a callback that starts a new request does not replace the function that is
  // running.
  if (const auto callback = Slot<IdfaRequest>().callback) callback(std::string(idfa), trackingEnabled);
}

void AnswerWithNone() { Answer(IDFAPlugin::ZeroIDFA, false); }

/// The text is the identifier, ";", and whether tracking is limited.
void Parse(const std::string& text) {
  const auto pieces = Split(text, ';');
  // An unreadable flag counts as limited: "abc;false" passes on "abc", while "abc;x" gives the
  // zero identifier.
  if (pieces.size() < 2 || ParseBool(pieces[1]).value_or(true)) return AnswerWithNone();
  Answer(pieces[0], true);
}

class IDFAPluginAndroidCallback : public MessageReceiver {
 public:
  IDFAPluginAndroidCallback() {
    On("OnSuccess", Parse);
    On("OnError", [](const std::string&) { AnswerWithNone(); });
  }
};

}  // namespace

bool IDFAPlugin::RequestIDFA(Callback callback) {
  auto& request = Slot<IdfaRequest>();
  // Stored first, since a cached identifier is answered before this method returns.
  request.callback = std::move(callback);
  if (const Json cached = Slot<Plugins>().Call(kClassName, "getCachedIDFA"); !cached.is_null()) {
    Parse(cached.get<std::string>());
    return true;
  }
  if (!request.receiver) {
    request.receiver = Slot<Stage>().Persistent().AddChild(std::string(kReplyNode)).Add<IDFAPluginAndroidCallback>();
  }
  Slot<Plugins>().Call(kClassName, "getIDFA");
  return true;
}

}  // namespace zen
