/*
 * Answers the app's calls to the consent plugin with a question of its own. Install registers the
 * handlers; results do not come back from those calls but as messages to the reply node, as from a
 * real plugin. The form's answer is sent as a consent string that carries just a version and the
 * purposes.
 */
#include "standins/consent_plugin.h"

#include "ads/consent/google_cmp.h"
#include "engine/core/runtime.h"
#include "engine/system/plugins.h"
#include "platform/core/prefs_ex.h"
#include "platform/core/sdk.h"
#include "platform/remoteconfig/remote_config.h"
#include "standins/system_question.h"

namespace zen {
namespace {

/// A core segment whose lists of vendors and restrictions are empty.
constexpr std::size_t kShortestTcString = 44;

void Send(std::string method, std::string text) {
  Slot<Plugins>().SendMessage(std::string(GoogleCMP::kReplyNode), std::move(method), std::move(text));
}

}  // namespace

std::string ConsentStandIn::TcStringFor(Tcf::Purposes purposes) {
  std::vector<std::bitset<Tcf::kBitsPerDigit>> digits(kShortestTcString);
  digits.front() = Tcf::kVersion;
  for (std::size_t i = 0; i < purposes.size(); ++i) {
    const std::size_t bit = Tcf::kPurposesConsentAt + i;
    // Bits count from the left in the string but from the right in a bitset, so the index is
    // mirrored. With six bits to a digit, bit 8 falls in digit 1 at index 3.
    digits[bit / Tcf::kBitsPerDigit][Tcf::kBitsPerDigit - 1 - bit % Tcf::kBitsPerDigit] = purposes[i];
  }
  std::string text;
  for (const auto digit : digits) text += Tcf::kDigits[digit.to_ulong()];
  return text;
}

void ConsentStandIn::Install() {
  auto& plugins = Slot<Plugins>();
  plugins.Register(GoogleCMP::kClassName, "getConsentRequired", [](const PluginCall&) {
    // A saved value wins, and the remote one serves only as its default.
    return PrefsEx::GetBool(kRequiredKey, SDK::RemoteConfig().GetBool(kRemoteRequiredKey));
  });
  plugins.Register(GoogleCMP::kClassName, "getRequestConsentInfoUpdateFinished",
                   [this](const PluginCall&) { return hasInformation; });
  plugins.Register(GoogleCMP::kClassName, "showCMPPopup", [this](const PluginCall&) {
    // The form is not awaited, so the call returns at once with an empty result and the answer
    // follows as a message.
    ShowForm();
    return Json();
  });
}

void ConsentStandIn::DeliverInformation() {
  // Set before the message goes out, so a receiver that asks whether the update has finished is
  // told yes.
  hasInformation = true;
  Send("OnRequestConsentInfoUpdateFinished", "ok");
}

Task<> ConsentStandIn::ShowForm() {
  // Eleven ones stand for purposes 1 to 11, the lowest bit being purpose 1.
  constexpr Tcf::Purposes kAdvertisingPurposes = 0b111'1111'1111;
  const SystemAnswer answer = co_await AskOverEverything({
      .icon = "verified_user",
      .title = "Your privacy",
      .message = "May we and our partners use data from this device to personalize ads and to measure them?",
      .yes = "Accept",
      .no = "Refuse",
  });
  // Any answer but Yes sends a string with no purpose granted, so the app gets a reply in either
  // case.
  Send("OnFormPresentationFinished", TcStringFor(answer == SystemAnswer::Yes ? kAdvertisingPurposes : Tcf::Purposes{}));
}

}  // namespace zen
