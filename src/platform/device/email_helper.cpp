/*
 * Builds a mailto address and hands it to the system to open. Empty fields are left out, and the
 * question mark with them: a subject "Hi" without a body ends in "?subject=Hi".
 */
#include "platform/device/email_helper.h"

#include "engine/core/runtime.h"
#include "engine/core/text.h"
#include "engine/system/outside.h"
#include "engine/system/url.h"

namespace zen {

void EmailHelper::SendEmail(std::string_view address, std::string_view subject, std::string_view body) {
  std::vector<std::string> fields;
  if (!subject.empty()) fields.push_back("subject=" + EscapeURL(subject));
  if (!body.empty()) fields.push_back("body=" + EscapeURL(body));
  Slot<Outside>().OpenUrl(fmt::format("mailto:{}{}{}", address, fields.empty() ? "" : "?", Join(fields, "&")));
}

std::string EmailHelper::EscapeURL(std::string_view text) { return PercentEncode(text); }

}  // namespace zen
