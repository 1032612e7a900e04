/*
 * Loads the support settings on first use and opens the mail, legal pages and site pages that they
 * name. The mail body is put together afresh for each message from device, account and language
 * data.
 */
#include "platform/device/support_config.h"

#include "engine/core/format.h"
#include "engine/system/device.h"
#include "engine/system/languages.h"
#include "engine/system/outside.h"
#include "platform/core/sdk.h"
#include "platform/device/build_number.h"
#include "platform/device/email_helper.h"
#include "platform/device/idfa_helper.h"
#include "platform/device/language_code.h"
#include "platform/device/vnt_screen.h"
#include "platform/network/game_server.h"
#include "platform/storage/vantor_json.h"

namespace zen {
namespace {

struct Shipped {
  SupportConfig config = Vantor::JSON::DeserializeFromResources<SupportConfig>("SupportConfig");
};

std::string MailBody() {
  const auto& device = Slot<Device>();
  // The blank lines leave room for the player's text above the rule. The identifier is whatever is
  // cached, so it may be the zero one: nothing here waits for the plug-in.
  return FormatMask("\n\n\n____________________\nVersion: {0} ({1})\nIDFA: {2}\nIDFV: {3}\nUser: {4}\n",
                    device.appVersion, BuildNumber::GetBuildNumber(), IDFAHelper::Get(), device.id,
                    SDK::GameServer().ExternalId()) +
         FormatMask("Language: {0}\nRegion: {1}\n", Slot<Languages>().Current().name, LanguageCode::Get()) +
         FormatMask("TimeZone: UTC{0:zzz}\nDevice: {1}\nOS: {2}\n", DateTime::Now(), device.model,
                    device.operatingSystem) +
         FormatMask("Screen: {0}x{1} {2} dpi\n", device.display.width, device.display.height, VNTScreen::dpi());
}

}  // namespace

const SupportConfig& SupportConfig::Instance() { return Slot<Shipped>().config; }

void SupportConfig::SendEmailToSupport(const std::optional<std::string>& customTitle) const {
  EmailHelper::SendEmail(SupportEmail, customTitle.value_or(DefaultEmailTitle), MailBody());
}

void SupportConfig::OpenPrivacyPolicyUrl() const { Slot<Outside>().OpenUrl(PrivacyPolicyUrl); }
void SupportConfig::OpenTermsAndConditionsUrl() const { Slot<Outside>().OpenUrl(TermsAndConditionsUrl); }

// Nothing is put between the two, so the slash must come from one of them.
void SupportConfig::OpenSitePage(const std::string& path) const { Slot<Outside>().OpenUrl(SiteUrl + path); }

}  // namespace zen
