/*
 * Drives a native interstitial plug-in through outgoing calls and incoming JSON messages. Requests
 * and shows go out through Plugins; the answers reach a message receiver as text, and
 * ProcessCallback parses them for Dispatch, which turns them into the provider's signals. A single
 * completion is stored for the show under way, and EndShow releases it on the hidden or
 * failed-to-display message.
 */
#include "ads/providers/google_ad_provider.h"

#include <optional>
#include <utility>

#include "engine/core/json.h"
#include "engine/scene/stage.h"
#include "engine/system/plugins.h"
#include "platform/core/logs.h"

namespace zen {
namespace {

const Json& Required(const Json& message, std::string_view name) {
  if (const Json* member = FindMember(message, name)) return *member;
  throw JsonError(fmt::format("The message has no \"{}\"", name));
}

// A value that is not text, null included, gives an empty result instead of an exception.
std::optional<std::string> IfText(const Json& value) {
  return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
}

std::optional<std::string> OptionalText(const Json& message, std::string_view name) {
  const Json* member = FindMember(message, name);
  return member ? FromJson<std::optional<std::string>>(*member) : std::nullopt;
}

// An absent revenue becomes -1, which keeps it apart from a reported 0.0. An integer is rejected:
// 1.0 passes, while 1 throws and the event is not raised.
double RevenueOf(const Json& message) {
  const Json* revenue = FindMember(message, "revenue");
  if (!revenue) return -1;
  if (!revenue->is_number_float()) throw JsonError("The message's \"revenue\" is not a floating-point number");
  return revenue->get<double>();
}

std::string AdUnitOf(const Json& message) { return IfText(Required(message, "adunit_id")).value_or(""); }

AdInfo ConvertAdInfo(const Json& message) {
  return {.AdUnit = AdUnitOf(message),
          .NetworkName = IfText(Required(message, "network_name")),
          .CreativeId = OptionalText(message, "creative_id"),
          .Revenue = RevenueOf(message)};
}

ErrorInfo ConvertError(const Json& message) { return {AdUnitOf(message), OptionalText(message, "error_message")}; }

// Only exceptions derived from std::exception are logged and stopped here; anything else passes
// through.
void LoggingFailure(const std::function<void()>& handle) {
  try {
    handle();
  } catch (const std::exception& error) {
    Logs::Failure(error, "[VNTSDK][Ads][GoogleAdProvider] Failed to handle a message");
  }
}

}  // namespace

Task<> GoogleAdProvider::Init(AdManager& manager) {
  // The receiver is set up before the base Init is called, so requests made from then on have a
  // path for their answers.
  auto& callbackHelper = Slot<Stage>().Persistent().AddChild(std::string(kReplyNode)).Add<MessageReceiver>();
  callbackHelper.On("MessageFromNative", Tied(*this, [this](const std::string& text) { ProcessCallback(text); }));
  return PostBidProvider::Init(manager);
}

void GoogleAdProvider::RequestInterstitial(const std::string& adUnitId, float cpmFloor, const AdUnitSettings&) {
  // The load result is not returned here. It arrives later as a loaded or load-failed message.
  Slot<Plugins>().Call(kClassName, "requestInterstitial", {.arguments = {adUnitId, cpmFloor}});
}

void GoogleAdProvider::ShowInterstitial(const std::string& adUnitId, std::function<void()> completed) {
  // The plug-in answers in a later frame, so a show whose call throws leaves no completion behind.
  Slot<Plugins>().Call(kClassName, "showInterstitial", {.arguments = {adUnitId}});
  interstitialCallback_ = std::move(completed);
}

void GoogleAdProvider::ProcessCallback(const std::string& text) {
  Log::Info("[VNTSDK][Ads][GoogleAdProvider] MessageFromNative \"{}\"", text);
  // Parsing happens inside the guard too, so malformed text is logged and dropped like a message
  // with a missing member.
  LoggingFailure([&] { Dispatch(ParseJson(text)); });
}

void GoogleAdProvider::Dispatch(const Json& message) {
  // A missing action throws, while an unknown one, or one that is not text, matches no branch and
  // is ignored.
  const auto action = IfText(Required(message, "action"));
  if (action == "OnInterstitialLoadedEvent") {
    InterstitialAdLoaded.Raise(ConvertAdInfo(message));
  } else if (action == "OnInterstitialLoadFailedEvent") {
    InterstitialAdFailedToLoad.Raise(ConvertError(message));
  } else if (action == "OnInterstitialAdRevenuePaidEvent") {
    // The shown event comes from the revenue message, so a display without that message raises no
    // shown event.
    InterstitialAdShown.Raise(ConvertAdInfo(message));
  } else if (action == "OnInterstitialAdClickedEvent") {
    InterstitialAdClicked.Raise(ConvertAdInfo(message));
  } else if (action == "OnInterstitialAdFailedToDisplayEvent") {
    // The conversion runs inside the lambda, so a malformed message cannot throw before EndShow
    // has taken the completion.
    EndShow([&] { InterstitialAdFailedToDisplay.Raise(ConvertError(message)); });
  } else if (action == "OnInterstitialAdHiddenEvent") {
    EndShow([&] { InterstitialAdHidden.Raise(ConvertAdInfo(message)); });
  }
}

void GoogleAdProvider::EndShow(const std::function<void()>& announce) {
  // Taken out first, since a subscriber or the completion itself may start the next show.
  const auto completed = std::exchange(interstitialCallback_, nullptr);
  // Subscribers hear the event before the completion runs. A failed conversion or a throwing
  // subscriber is logged here, so whoever waits for the show is still told that it ended.
  LoggingFailure(announce);
  // Empty when no show is pending, so a second end message for the same show does not complete it
  // twice.
  if (completed) completed();
}

}  // namespace zen
