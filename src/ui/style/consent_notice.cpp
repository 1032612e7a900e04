/*
 * Fills a popup frame with an emblem, a title, a message and one button that runs the caller's
 * action. The message is the caller's own or, if that is empty, a standard one whose two addresses
 * are read from the support settings each time a notice is built.
 */
#include "ui/style/consent_notice.h"

#include <fmt/format.h>

#include "platform/device/support_config.h"
#include "ui/style/style.h"

namespace zen::style {
namespace {

std::string StandardMessage() {
  const auto& support = SupportConfig::Instance();
  return fmt::format(
      "We use data about how you play to improve the games and to show ads. By accepting, you agree to our {} and {}.",
      Link(support.TermsAndConditionsUrl, "Terms of Service"), Link(support.PrivacyPolicyUrl, "Privacy Policy"));
}

}  // namespace

Label& ConsentNotice(Node& root, Action accept, const ConsentWords& words) {
  Node& card = PopupFrame(root);
  Emblem(card, "verified_user");
  Paragraph(card, words.title, Type::Heading, Tone::Ink);
  auto& message = LinkedParagraph(card, words.message.text.empty() ? StandardMessage() : words.message);
  Gap(card, 0);
  PillButton(card, "accept", words.accept, std::move(accept));
  return message;
}

}  // namespace zen::style
