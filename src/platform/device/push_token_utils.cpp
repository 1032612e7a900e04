#include "platform/device/push_token_utils.h"

#include "engine/core/waits.h"
#include "engine/scene/stage.h"
#include "engine/system/plugins.h"

namespace zen {
namespace {

/// The token is kept here because its receiver goes with the scene, perhaps before anybody has looked.
struct PushTokenReply {
  std::string token;
  Ref<MessageReceiver> receiver;
};

class PushTokenCallbackBehaviour : public MessageReceiver {
 public:
  PushTokenCallbackBehaviour() {
    On("OnPushTokenReceived", [](const std::string& token) { Slot<PushTokenReply>().token = token; });
  }
};

}  // namespace

Task<std::optional<std::string>> PushTokenUtils::GetAndroidPushToken(int attempts) {
  auto& reply = Slot<PushTokenReply>();
  if (!reply.receiver) {
    reply = {.receiver = Slot<Stage>().Scene().AddChild(std::string(kReplyNode)).Add<PushTokenCallbackBehaviour>()};
  }
  Slot<Plugins>().Call(kClassName, "getPushToken");
  for (int attempt = 0; attempt < attempts; ++attempt) {
    if (!reply.token.empty()) co_return reply.token;
    co_await RealDelay(1s);
  }
  co_return std::nullopt;
}

}  // namespace zen
