/*
 * Opens the support links and mails from the shipped settings and compares the addresses that
 * leave the app. The device slot and the clock are filled in first, because the mail body is built
 * from them when the mail is sent.
 */
#include "platform/device/support_config.h"

#include "engine/system/device.h"
#include "engine/system/outside.h"
#include "engine/system/url.h"
#include "platform/network/game_server.h"
#include "support/platform/platform_test.h"

namespace zen {
namespace {

using SupportConfigTest = PlatformTest;

TEST_F(SupportConfigTest, OpensTheShippedLinksAndAMailAboutTheDevice) {
  auto& device = Slot<Device>();
  device.appVersion = "1.2";
  device.buildNumber = 34;
  device.id = "id";
  device.model = "Model";
  device.operatingSystem = "System 5";
  device.language = "pt-BR";
  device.display = {.width = 720, .height = 1440, .dpi = 320.5f};
  // A negative offset shows that the sign and both digits of the hour are written: UTC-03:00.
  Slot<Clock>().SetUtcOffset(-3h);
  std::vector<std::string> urls;
  Slot<OutsideCalls>().Made.Connect(*this, [&](const OutsideCall& call) { urls.push_back(call.value); });

  const SupportConfig& support = SupportConfig::Instance();
  support.OpenPrivacyPolicyUrl();
  support.OpenTermsAndConditionsUrl();
  support.SendEmailToSupport();
  // Without an argument the shipped subject is used; an empty one removes the subject field, while
  // the body stays the same.
  support.SendEmailToSupport("");

  // The body is compared as a whole after encoding, so a changed label, order or line break fails
  // here. It opens with blank lines above the rule, and the density keeps its fraction.
  const std::string body = PercentEncode(
      "\n\n\n____________________\nVersion: 1.2 (34)\nIDFA: 00000000-0000-0000-0000-000000000000\nIDFV: id\nUser: " +
      SDK::GameServer().ExternalId() +
      "\nLanguage: English\nRegion: pt-BR\nTimeZone: UTC-03:00\nDevice: Model\nOS: System 5\nScreen: 720x1440 320.5 "
      "dpi\n");
  EXPECT_THAT(urls, testing::ElementsAre("https://zentile.example/privacy", "https://zentile.example/tos",
                                         "mailto:support@zentile.example?subject=Zentile%20Support&body=" + body,
                                         "mailto:support@zentile.example?body=" + body));
}

}  // namespace
}  // namespace zen
