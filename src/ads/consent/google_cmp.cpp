/*
 * Turns the consent plug-in's messages into tasks that coroutines can await. A receiver node,
 * created on first use, completes one source when the consent information is in and another when
 * the form closes. ShowPopup awaits them in that order and keeps the answer in the ConsentState
 * slot, from which the string and its purpose count are read.
 */
#include "ads/consent/google_cmp.h"

#include "ads/consent/tc_string.h"
#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/system/plugins.h"

namespace zen {
namespace {

class GoogleCMPCallback : public MessageReceiver {
 public:
  GoogleCMPCallback() {
    On("OnRequestConsentInfoUpdateFinished", [this](const std::string& text) {
      Log::Info("[VNTSDK][GoogleCMP] OnRequestConsentInfoUpdateFinished: {}", text);
      OnRequestConsentInfoUpdate.Complete(true);
    });
    On("OnFormPresentationFinished", [this](const std::string& text) {
      Log::Info("[VNTSDK][GoogleCMP] OnFormPresentationFinished: \"{}\"", text);
      // The optional is emptied before completion, so code that resumes may open a new form, and a
      // second answer to the same form is only logged.
      const auto form = std::exchange(OnFormPresenation, std::nullopt);
      if (!form) return Log::Error("[VNTSDK][GoogleCMP] A form has answered while none was open");
      form->Complete(text);
    });
  }

  CompletionSource<bool> OnRequestConsentInfoUpdate;
  /// Of the form that is open.
  std::optional<CompletionSource<std::string>> OnFormPresenation;
};

struct ConsentState {
  Ref<GoogleCMPCallback> callback;
  std::optional<std::string> tcString;
};

bool Ask(std::string_view method) { return Slot<Plugins>().Call(GoogleCMP::kClassName, method).get<bool>(); }

GoogleCMPCallback& Callback() {
  auto& callback = Slot<ConsentState>().callback;
  if (!callback) {
    callback = Slot<Stage>().Persistent().AddChild(std::string(GoogleCMP::kReplyNode)).Add<GoogleCMPCallback>();
    // The information may have arrived before this receiver existed, and its message would then be
    // missed, so the plug-in is asked once and the source completed by hand.
    if (Ask("getRequestConsentInfoUpdateFinished")) callback->OnRequestConsentInfoUpdate.Complete(true);
  }
  return *callback;
}

Task<std::string> OpenForm() {
  auto& form = Callback().OnFormPresenation;
  if (!form) {
    // Called before the source is created: if the call throws, no form is noted as open and the
    // next attempt calls again.
    Slot<Plugins>().Call(GoogleCMP::kClassName, "showCMPPopup");
    form.emplace();
  }
  return form->GetTask();
}

}  // namespace

bool GoogleCMP::ConsentRequired() {
  // Makes sure that the receiver exists before the plug-in is asked.
  Callback();
  return Ask("getConsentRequired");
}

Task<> GoogleCMP::ShowPopup() {
  co_await Callback().OnRequestConsentInfoUpdate.GetTask();
  const std::string answer = co_await OpenForm();
  Slot<ConsentState>().tcString = answer;
}

std::optional<std::string> GoogleCMP::TCString() { return Slot<ConsentState>().tcString; }

int GoogleCMP::TCStringPurposesConsentsCount() {
  // A missing string is read as empty text, which fails the length check and ends in the zero
  // below.
  if (const auto purposes = Tcf::ReadPurposesConsent(TCString().value_or(""))) {
    return static_cast<int>(purposes->count());
  }
  Log::Error("[VNTSDK][GoogleCMP] Exception during TCString parsing");
  return 0;
}

}  // namespace zen
