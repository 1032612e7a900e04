/*
 * Returns the plug-in's cached identifier or asks for a new one and waits for the receiver's
 * message. The request and its receiver node are shared by all calls, and the node outlives scene
 * changes.
 */
#include "platform/device/set_app_id_plugin.h"

#include "engine/core/waits.h"
#include "engine/scene/stage.h"
#include "engine/system/plugins.h"

namespace zen {
namespace {

struct AppIdRequest {
  std::string appId;
  CompletionSource<> answered;
  Ref<MessageReceiver> receiver;
};

class SetAppIdPluginCallback : public MessageReceiver {
 public:
  SetAppIdPluginCallback() {
    On("OnCompleted", [](const std::string& appId) {
      auto& request = Slot<AppIdRequest>();
      // Stored before completing, because the waiting coroutine reads it once it resumes.
      request.appId = appId;
      request.answered.Complete();
    });
  }
};

}  // namespace

Task<std::optional<std::string>> SetAppIdPlugin::RequestSetAppId() {
  if (auto cached = Slot<Plugins>().CallForText(kClassName, "getCachedSetAppId"); !cached.empty()) co_return cached;

  auto& request = Slot<AppIdRequest>();
  // Held here too, so that this wait goes on when a later request takes its place.
  const CompletionSource<> answered;
  request.answered = answered;
  // Without this, a request that times out could return the answer to an earlier one.
  request.appId.clear();
  if (!request.receiver) {
    request.receiver = Slot<Stage>().Persistent().AddChild(std::string(kReplyNode)).Add<SetAppIdPluginCallback>();
  }
  Slot<Plugins>().Call(kClassName, "getSetAppId");
  co_await WhenAny(answered.GetTask(), RealDelay(10s));
  // A timeout and an empty answer look the same here.
  if (request.appId.empty()) co_return std::nullopt;
  co_return request.appId;
}

}  // namespace zen
