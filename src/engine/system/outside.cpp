/*
 * Passes links and copied text to the host's shell, and announces them through OutsideCalls
 * whether or not a shell is installed; a refused link is not announced.
 */
#include "engine/system/outside.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/url.h"

namespace zen {
namespace {

bool MayOpen(std::string_view link) {
  // Control bytes, such as a line break, refuse a link whatever its scheme. The bytes are taken as
  // unsigned, so UTF-8 letters pass.
  if (std::ranges::any_of(link, [](unsigned char byte) { return byte < ' '; })) return false;
  for (const char* scheme : {"mailto:", "sms:", "whatsapp:", "fb-messenger:"}) {
    if (link.starts_with(scheme)) return true;
  }
  const auto url = Url::Parse(link);
  return url && (url->scheme == "http" || url->scheme == "https" || url->scheme == "market");
}

}  // namespace

bool Outside::OpenUrl(const std::string& url) {
  if (!MayOpen(url)) {
    Log::Warning("Refused to open the link \"{}\"", url);
    return false;
  }
  Slot<OutsideCalls>().Announce("url", url);
  if (shell_) shell_->OpenUrl(url);
  return true;
}

void Outside::SetClipboardText(const std::string& text) {
  Slot<OutsideCalls>().Announce("clipboard", text);
  ownClipboard_ = text;
  if (shell_) shell_->SetClipboardText(text);
}

}  // namespace zen
