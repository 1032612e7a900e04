/*
 * Plays the part of the ad service by keeping a set of ready ad units and raising the client's
 * callbacks from coroutines. Fetch puts a unit into the set, and Play takes it out again and walks
 * a full-screen ad through its events. Banners take another path: their calls change what is
 * wanted or ready, and RefreshStrip then brings the strip on screen into line with both. Calls
 * from the app are also noted in a log, which a test can take.
 */
#include "standins/mediation.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/waits.h"
#include "standins/ad_card.h"
#include "standins/banner_strip.h"
#include "standins/system_overlay.h"
#include "ui/style/style.h"

namespace zen {
namespace {

using Format = MediationClient::Format;

std::string NameOf(Format format) {
  if (format == Format::Banner) return "banner";
  return format == Format::Rewarded ? "rewarded" : "interstitial";
}

void StatusRow(Node& list, std::string icon, const std::string& name, const std::string& detail, const char* status) {
  // The raw name identifies the row's node, while the escaped one is displayed, so that markup in
  // an ad unit's id shows as plain text.
  style::Text(style::ListRow(list, name, std::move(icon), EscapeTags(name), detail), status, style::Type::Strong);
}

}  // namespace

void MediationStandIn::Expire(const std::string& id) {
  // The id alone decides, whatever the unit's format.
  std::erase_if(ready_, [&](const AdUnit& unit) { return unit.id == id; });
}

void MediationStandIn::SetHasUserConsent(bool consent) {
  calls.Add(fmt::format("consent {}", consent));
  consent_ = consent;
}

void MediationStandIn::SetGlobalParameter(const std::string& key, const std::string& value) {
  calls.Add(fmt::format("set {}={}", key, value));
}

void MediationStandIn::Initialize() {
  calls.Add("initialize");
  ReportInitialized();
}

void MediationStandIn::ShowDebugger() {
  calls.Add("debugger");
  // The rows are filled in once, while the page is built. A load that finishes later does not
  // change a page already open.
  ShowOverlay("mediation debugger", OverlayLevel::Page, [this](Node& overlay) {
    const auto close = [&overlay] { overlay.Destroy(); };
    CaptureInput(overlay, close);
    Node& page = style::Page(overlay, "Mediation debugger", close);
    Node& service = style::ListCard(page);
    StatusRow(service, "ondemand_video", "Ads", "", "Placeholders");
    // An empty consent_ means that the app has not yet passed on a choice, which is different from
    // a refusal.
    StatusRow(service, "verified_user", "Consent", "", !consent_ ? "Not set" : *consent_ ? "Given" : "Refused");
    if (requested_.empty()) return;
    style::SectionTitle(page, "Ad units");
    Node& units = style::ListCard(page);
    for (const AdUnit& unit : requested_) {
      StatusRow(units, "", unit.id, NameOf(unit.format), IsReady(unit) ? "Ready" : "Empty");
    }
  });
}

void MediationStandIn::SetParameter(const AdUnit& unit, const std::string& key, const std::string& value) {
  Note("set", unit, fmt::format(" {}={}", key, value));
}

void MediationStandIn::SetLocalParameter(const AdUnit& unit, const std::string& key, const Json& value) {
  Note("set local", unit, fmt::format(" {}={}", key, PrintJson(value)));
}

void MediationStandIn::Load(const AdUnit& unit) {
  Note("load", unit);
  Fetch(unit);
}

void MediationStandIn::Show(const AdUnit& unit) {
  Note("show", unit);
  Play(unit);
}

void MediationStandIn::CreateBanner(const std::string& id, Position position) {
  // A new banner replaces the former one and starts unwanted. The refresh below therefore removes
  // a strip left from before, whose edge and click handler belong to the old banner.
  banner_ = Banner{.unit = {Format::Banner, id}, .position = position};
  Note("create", banner_->unit, position == Position::TopCenter ? " top" : " bottom");
  RefreshStrip();
  Fetch(banner_->unit);
}

void MediationStandIn::ShowBanner(const std::string& id) {
  Note("show", {Format::Banner, id});
  // This may come before the load has finished: the wish is remembered, and Fetch refreshes the
  // strip once the unit is ready.
  SetBannerWanted(id, true);
}

void MediationStandIn::HideBanner(const std::string& id) {
  Note("hide", {Format::Banner, id});
  SetBannerWanted(id, false);
}

void MediationStandIn::DestroyBanner(const std::string& id) {
  Note("destroy", {Format::Banner, id});
  SetBannerWanted(id, false);
  // The banner's record stays, but its unit is no longer ready, so a later ShowBanner displays
  // nothing until a load fills it again.
  ready_.erase({Format::Banner, id});
}

void MediationStandIn::Note(std::string_view verb, const AdUnit& unit, std::string_view detail) {
  // The detail brings its own leading space, so "create" with " top" gives "create banner <id>
  // top", and no detail leaves no trailing space.
  calls.Add(fmt::format("{} {} {}{}", verb, NameOf(unit.format), unit.id, detail));
}

std::function<void()> MediationStandIn::ClickOn(const AdUnit& unit) {
  return Tied(*this, [this, unit] { CallbacksOf(unit.format).Clicked.Raise(unit.id, ad); });
}

Task<> MediationStandIn::ReportInitialized() {
  co_await NextFrame();
  Initialized.Raise();
}

Task<> MediationStandIn::Fetch(AdUnit unit) {
  // Entered before the wait, so the debugger lists a unit as empty while its first load is under
  // way, and also after a failed one. The unit is a parameter by value because the coroutine
  // outlives the caller's reference.
  requested_.insert(unit);
  co_await NextFrame();
  const Callbacks& callbacks = CallbacksOf(unit.format);
  if (unfilled.contains(unit.id)) co_return callbacks.LoadFailed.Raise(unit.id, kNoFill);
  // The unit has to be ready before Loaded is raised, so that a listener can show it straight
  // away.
  ready_.insert(unit);
  RefreshStrip();
  callbacks.Loaded.Raise(unit.id, ad);
}

Task<> MediationStandIn::Play(AdUnit unit) {
  const Callbacks& callbacks = CallbacksOf(unit.format);
  // An ad is good for one show. It is used up here even when failNextDisplay then makes the show
  // fail.
  const bool wasReady = ready_.erase(unit) > 0;
  // The exchange stands first so that the flag is cleared by this show even if the ad was not
  // ready anyway.
  if (std::exchange(failNextDisplay, false) || !wasReady) {
    co_await NextFrame();
    co_return callbacks.DisplayFailed.Raise(unit.id, kNotReady);
  }
  const bool rewarded = unit.format == Format::Rewarded;
  // The card goes up now but is awaited only further down, which lets the revenue be reported
  // while it is still open.
  const auto card = ShowAdCard(rewarded ? AdCardKind::Rewarded : AdCardKind::Interstitial, ClickOn(unit));
  co_await NextFrame();
  callbacks.RevenuePaid.Raise(unit.id, ad);
  const AdCardEnding ending = co_await card;
  // The card holds the input until the end of the frame in which it is closed.
  co_await NextFrame();
  // Closing a rewarded ad early skips this, and only Hidden follows.
  if (rewarded && ending == AdCardEnding::WatchedOut) callbacks.RewardReceived.Raise(unit.id, ad);
  callbacks.Hidden.Raise(unit.id, ad);
}

void MediationStandIn::SetBannerWanted(const std::string& id, bool wanted) {
  // An id other than the current banner's changes nothing.
  if (banner_ && banner_->unit.id == id) banner_->wanted = wanted;
  RefreshStrip();
}

void MediationStandIn::RefreshStrip() {
  // The strip needs a banner that is both wanted and ready. When the screen already agrees with
  // that, neither branch runs, so this can be called after any change. Edge and size are chosen
  // only when a strip is made.
  const bool visible = banner_ && banner_->wanted && IsReady(banner_->unit);
  if (visible && !strip_) {
    const BannerEdge edge = banner_->position == Position::TopCenter ? BannerEdge::Top : BannerEdge::Bottom;
    strip_ = ShowBannerStrip(edge, tablet ? BannerType::BigBanner : BannerType::Banner, ClickOn(banner_->unit));
  } else if (!visible && strip_) {
    strip_->SetActive(false);
    std::exchange(strip_, nullptr)->Destroy();
  }
}

}  // namespace zen
