/*
 * Offers several ways to pass on the invitation, whose words and link come from the lobby's links.
 * Most rows put the text into an address that another app opens; the others use the clipboard or
 * the system's share sheet. Each way logs an analytics event of its own.
 */
#include "shell/lobby/invite_friends_screen.h"

#include "engine/core/runtime.h"
#include "engine/system/outside.h"
#include "engine/system/url.h"
#include "platform/analytics/analytics.h"
#include "platform/core/sdk.h"
#include "shell/lobby/share_sheet.h"
#include "ui/style/style.h"

namespace zen {
namespace {

// The event records that the address was opened from here, not that a message was sent.
void Invite(const std::string& address, std::string event) {
  Slot<Outside>().OpenUrl(address);
  SDK::Analytics().LogEvent(std::move(event));
}

}  // namespace

void InviteFriendsScreen::Build(Node& root) {
  // Loaded before the rows exist, since their handlers read `links_`.
  links_ = LobbyLinks::Load();
  Node& page = style::Page(root, "Invite friends", [this] { Close(); });
  style::Emblem(page, "favorite");
  style::Paragraph(page, "Know someone who likes a quiet puzzle?\nSend them Zentile.");
  style::Gap(page, 0);
  Node& ways = style::ListCard(page);
  style::LinkRow(ways, "message", "textsms", "Text message", [this] { OnClickTextMessage(); });
  style::LinkRow(ways, "email", "mail_outline", "Email", [this] { OnClickEmail(); });
  style::LinkRow(ways, "whatsapp", "chat_bubble_outline", "WhatsApp", [this] { OnClickWhatsApp(); });
  style::LinkRow(ways, "messenger", "forum", "Messenger", [this] { OnClickFBMessenger(); });
  style::LinkRow(ways, "more", "share", "More ways to share", [this] { OnClickMore(); });
  style::Spacer(page);
  // The button's label is kept so that a tap can change its text.
  copyLabel_ = style::PillButton(
                   page, "copy", "Copy link", [this] { OnClickCopyInvitation(); }, style::Emphasis::Main, "link")
                   .label;
}

void InviteFriendsScreen::OnClickFBMessenger() {
  // The addition starts with "&", so `baseLink` must already have a query. Encoding turns it into
  // "%26af_force_deeplink%3Dtrue", which keeps it inside the `link` parameter instead of ending
  // it.
  Invite(fmt::format("fb-messenger://share/?link={}&app_id={}",
                     PercentEncode(links_.baseLink + "&af_force_deeplink=true"), PercentEncode(links_.FBAppId)),
         AnalyticEvents::InviteFacebookMessenger);
}

void InviteFriendsScreen::OnClickTextMessage() {
  // The body holds a line break before the link, which must be encoded to fit into an address.
  Invite("sms:?body=" + PercentEncode(Body()), AnalyticEvents::InviteMessage);
}

void InviteFriendsScreen::OnClickWhatsApp() {
  Invite("whatsapp://send?text=" + PercentEncode(Body()), AnalyticEvents::InviteWhatsApp);
}

void InviteFriendsScreen::OnClickEmail() {
  Invite(fmt::format("mailto:?subject={}&body={}", PercentEncode(links_.subject), PercentEncode(Body())),
         AnalyticEvents::InviteMail);
}

void InviteFriendsScreen::OnClickCopyInvitation() {
  // The bare link is copied, without the words of the invitation.
  Slot<Outside>().SetClipboardText(links_.baseLink);
  copyLabel_->SetText("Link copied");
  SDK::Analytics().LogEvent(AnalyticEvents::InvitePasteboard);
}

void InviteFriendsScreen::OnClickMore() {
  // The slot may hold no sheet; the tap is then logged and nothing is shown.
  if (const auto& sheet = Slot<std::unique_ptr<ShareSheet>>()) {
    sheet->Share({.subject = links_.subject, .text = Body(), .title = links_.subject});
  }
  SDK::Analytics().LogEvent(AnalyticEvents::InviteOther);
}

}  // namespace zen
