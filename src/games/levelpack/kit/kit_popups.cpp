/*
 * Builds the level-pack popups for settings, granted rewards and a currency shortfall, plus the
 * slide switch that the settings use. Build lays out the parts that the policy asks for and keeps
 * references to those that change later; a part that was not built leaves its reference null, so
 * the other methods test before use. Data passed to a show is read by position in OnShowing, so
 * callers must keep the item order. The reward popups keep what they need in members, because
 * hiding or a video's callback uses it after OnShowing has returned.
 */
#include "games/levelpack/kit/kit_popups.h"

#include "engine/canvas/box.h"
#include "engine/canvas/button.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/system/device.h"
#include "games/levelpack/kit/popup_manager.h"
#include "games/levelpack/kit/sound_manager.h"
#include "platform/device/support_config.h"
#include "shell/shell.h"
#include "ui/style/style.h"

namespace zen::levelpack {
namespace {

constexpr int kDebugTaps = 10;

// Looked up afresh on each call, so that a handler which fires later does not hold an old pointer.
// The callers test the result for null.
SoundManager* Sounds() { return SoundManager::Registered(); }

/// Writes an item of the data that is text into the label, and leaves the label empty for any other.
void ShowText(Label* label, const PopupData& data, std::size_t index) {
  if (!label) return;
  const std::string* text = DataItem<std::string>(data, index);
  label->SetText(text ? *text : std::string());
}

}  // namespace

// It looks as the shared style's switch does: a white knob over a track that takes the accent as the knob slides on.
ToggleSlider& SlideSwitch(Node& parent, const KitPolicy& policy, std::string name) {
  const style::Palette palette = style::PaletteAt(parent);
  Node& track =
      style::Sized(parent.AddChild(std::move(name)), {.width = style::kSwitchWidth, .height = style::kSwitchHeight});
  // The fill starts in the same tone as `handleOffColor` below, so the track looks off until a
  // state is applied.
  auto& fill = track.Add<Box>(palette.softInk.WithAlpha(style::kSwitchOffAlpha), Box::kPill);
  // The knob's centre runs between the ends of this inner span, so that the whole knob stays on the track.
  Node& span = track.AddChild("slide area");
  span.Stretch(Insets::Sides(style::kSwitchHeight / 2, 0));
  Node& knob = span.AddChild("knob");
  // The inset is taken off twice, above and below: a switch 30 high with an inset of 3 would get a
  // knob of 24.
  knob.Pin(Anchor::kCenter, Vec2{style::kSwitchHeight - 2 * style::kSwitchKnobInset});
  style::Raise(knob, style::Tone::OnAccent, Box::kPill);
  knob.Add<ToggleSliderHandle>();
  auto& slider = track.Add<ToggleSlider>(policy);
  slider.handle = knob;
  slider.handleSlideArea = span;
  slider.handleColorGraphic = fill;
  slider.handleOnColor = palette.accent;
  slider.handleOffColor = palette.softInk.WithAlpha(style::kSwitchOffAlpha);
  slider.handleFollowsMouse = false;
  return slider;
}

void SettingsPopup::Build(Node& root) {
  Node& card = style::PopupPanel(root);
  style::PopupHeader(card, "Settings", [this] { Hide(true); });
  Node& switches = style::ListCard(card);
  // Just one of the two sound controls is built. The other reference stays null, and that is how
  // OnStart knows which one to set up.
  if (policy_.soundSetting == KitPolicy::SoundSetting::AppToggle) {
    appToggle_ = style::SwitchRow(switches, "sound", "volume_up", "Sound");
  } else {
    soundSlider_ = SlideSwitch(style::ListRow(switches, "sound", "volume_up", "Sound"), policy_, "sound switch");
  }
  if (policy_.settingsHaveExtras) {
    musicSlider_ = SlideSwitch(style::ListRow(switches, "music", "music_note", "Music"), policy_, "music switch");
  }
  Node& links = style::ListCard(card);
  if (policy_.settingsHaveRules) {
    style::LinkRow(links, "rules", "help_outline", "How to play", [this] { OnClickRulesButton(); });
  }
  style::LinkRow(links, "privacy", "shield", "Privacy policy", [this] { OnClickPrivacyPolicy(); });
  if (policy_.settingsHaveExtras) {
    // The label starts empty and OnStart writes the version into it. The button added to this
    // plain text is the hidden way to the debug popup.
    Label& version = style::Text(card, "", style::Type::Caption, style::Tone::SoftInk);
    version.GetNode().SetName("version");
    version.GetNode().Add<Button>().Clicked.Connect(*this, [this] { OnClickDebugButton(); });
    versionText_ = version;
  }
}

void SettingsPopup::OnStart() {
  // Each switch shows the state first and only then listens, so that opening the popup never switches sound.
  if (auto* toggle = appToggle_.Get()) {
    const Ref<Shell> shell = Shell::Instance();
    // Without a shell the toggle shows off.
    toggle->SetOnSilently(shell && shell->SoundEnabled());
    // This toggle switches sound without naming a type, whereas the sliders below pass their own
    // type to the manager.
    toggle->ValueChanged.Connect(*this, [](bool on) {
      if (SoundManager* sounds = Sounds()) sounds->SetSoundTypeOnOff(on);
    });
  }
  SoundManager* sounds = Sounds();
  // A slider that was not built is skipped, and one without a sound manager shows off. The
  // captured `sounds` serves only for this first reading; the handler asks for the manager again
  // at each change.
  const auto follow = [sounds](ToggleSlider* slider, SoundType type) {
    if (!slider) return;
    slider->SetToggle(sounds && (type == SoundType::Music ? sounds->IsMusicOn() : sounds->IsSoundEffectsOn()), false);
    slider->OnValueChanged = [type](bool on) {
      if (SoundManager* current = Sounds()) current->SetSoundTypeOnOff(type, on);
    };
  };
  follow(musicSlider_.Get(), SoundType::Music);
  follow(soundSlider_.Get(), SoundType::SoundEffect);
  if (Label* version = versionText_.Get()) {
    const Device& device = Slot<Device>();
    // Version "2.1" with build 7 reads "2.1 (7)".
    version->SetText(device.appVersion + " (" + std::to_string(device.buildNumber) + ")");
  }
}

// The condition must match the one in OnHiding, or input would stay blocked after the popup has
// gone. Testing the callback matters because calling an empty std::function throws.
void SettingsPopup::OnShowing(const PopupData&) {
  if (policy_.settingsHaveExtras && blockGameInput) blockGameInput(true);
}

void SettingsPopup::OnHiding(bool cancelled) {
  Popup::OnHiding(cancelled);
  if (policy_.settingsHaveExtras && blockGameInput) blockGameInput(false);
}

void SettingsPopup::OnClickPrivacyPolicy() {
  Hide(true);
  SupportConfig::Instance().OpenPrivacyPolicyUrl();
}

// The settings hide first, even when there is no popup manager to show the tutorial. The button
// text is written after Show, and only if the manager knows a tutorial popup; without one the
// method ends with no warning of its own.
void SettingsPopup::OnClickRulesButton() {
  Hide(true);
  if (!PopupManager::Exists()) return;
  PopupManager& popups = *PopupManager::Instance();
  popups.Show(PopupIds::kTutorial);
  if (!popups.GetPopupById(PopupIds::kTutorial)) return;
  if (setTutorialButtonText) {
    setTutorialButtonText("CONTINUE");
  } else {
    Log::Warning("[SettingsPopup] The tutorial's button text cannot be set, so it stays as it is");
  }
}

// The first ten taps only raise the counter from 0 to 10; the eleventh and each later one ask for
// the debug popup. Nothing resets the counter, so taps add up over several openings of the same
// popup object.
void SettingsPopup::OnClickDebugButton() {
  if (debugClickCounter_ < kDebugTaps) {
    ++debugClickCounter_;
    return;
  }
  if (PopupManager::Exists()) PopupManager::Instance()->Show(PopupIds::kDebug);
}

// The policy decides which labels exist, and OnShowing branches on the same field, so the two must
// change together. Any value other than TitleAndMessage gets the fixed heading and the amount.
void RewardAdGrantedPopup::Build(Node& root) {
  Node& card = style::PopupPanel(root);
  style::Emblem(card, "card_giftcard");
  Node& texts = style::Column(card, {.spacing = style::kSmallGap, .padding = Insets::Sides(style::Dp(4), 0)});
  if (policy_.grantedData == KitPolicy::GrantedData::TitleAndMessage) {
    titleText_ = style::Paragraph(texts, "", style::Type::Heading, style::Tone::Ink);
    messageText_ = style::Paragraph(texts, "");
  } else {
    style::Paragraph(texts, "Reward earned", style::Type::Heading, style::Tone::Ink);
    amountText_ = style::Text(texts, "", style::Type::Title, style::Tone::Accent);
  }
  style::PillButton(card, "close", "Great", [this] { Hide(false); });
}

void RewardAdGrantedPopup::OnShowing(const PopupData& inData) {
  if (policy_.grantedData == KitPolicy::GrantedData::TitleAndMessage) {
    // Item 0 is the title and item 1 the message, the order in which NotEnoughCurrencyPopup passes
    // them.
    ShowText(titleText_.Get(), inData, 0);
    ShowText(messageText_.Get(), inData, 1);
    return;
  }
  const int* amount = DataItem<int>(inData, 0);
  const std::string* currency = DataItem<std::string>(inData, 1);
  // Both items are needed. If either is missing, the amount is blanked so that the number from an
  // earlier show does not reappear.
  if (!amount || !currency) {
    Log::Error("[RewardAdGrantedPopup] It was shown without an amount and a currency, so it shows none");
    if (Label* text = amountText_.Get()) text->SetText("");
    // An empty id tells OnHiding that there is no currency to update; otherwise it would use the
    // one from the previous show.
    currencyId_.clear();
    return;
  }
  amount_ = *amount;
  currencyId_ = *currency;
  // An amount of 5 reads "x 5".
  if (Label* text = amountText_.Get()) text->SetText("x " + std::to_string(amount_));
}

void RewardAdGrantedPopup::OnHiding(bool cancelled) {
  Popup::OnHiding(cancelled);
  // A popup built for an amount under another policy, or one shown without valid data, leaves the
  // currency texts alone.
  if (policy_.grantedData != KitPolicy::GrantedData::AmountAndCurrency || currencyId_.empty()) return;
  if (CurrencyManager::Exists()) CurrencyManager::Instance()->UpdateCurrencyText(currencyId_, -1);
}

// The texts and the video button's caption start empty, because they depend on the currency and
// OnShowing writes them at each show.
void NotEnoughCurrencyPopup::Build(Node& root) {
  Node& card = style::PopupPanel(root);
  style::Emblem(card, "lightbulb");
  Node& texts = style::Column(card, {.spacing = style::kSmallGap, .padding = Insets::Sides(style::Dp(4), 0)});
  titleText_ = style::Paragraph(texts, "", style::Type::Heading, style::Tone::Ink);
  messageText_ = style::Paragraph(texts, "");
  Node& buttons = style::Column(card);
  buttonsContainer_ = buttons;
  const style::Pill video = style::PillButton(
      buttons, "watch", "", [this] { OnRewardAdButtonClick(); }, style::Emphasis::Main, "smart_display");
  rewardAdButton_ = video.node;
  rewardAdButtonText_ = video.label;
  storeButton_ = style::PillButton(
                     buttons, "store", "Get more", [this] { HideWithAction("store"); }, style::Emphasis::Secondary)
                     .node;
  style::PillButton(buttons, "close", "Not now", [this] { Hide(true); }, style::Emphasis::Quiet);
}

void NotEnoughCurrencyPopup::OnShowing(const PopupData& inData) {
  const CurrencySettings* settings = DataItem<CurrencySettings>(inData, 0);
  if (!settings) {
    Log::Error("[NotEnoughCurrencyPopup] It was shown without the currency's settings, so it offers nothing");
  }
  // The popup keeps its own copy, since the reward is granted from it after this call. Missing
  // settings are replaced by default ones, so that no text or reward of an earlier currency
  // remains.
  currencySettings_ = settings ? *settings : CurrencySettings{};
  if (Label* title = titleText_.Get()) title->SetText(currencySettings_.popupTitleText);
  if (Label* message = messageText_.Get()) message->SetText(currencySettings_.popupMessageText);
  if (Label* text = rewardAdButtonText_.Get()) text->SetText(currencySettings_.rewardButtonText);
  // The two offers are independent: a currency may have the store, the video, both or neither.
  // Each show sets the buttons anew, so a state from the last currency does not carry over.
  const bool store = currencySettings_.popupHasStoreButton, video = currencySettings_.popupHasRewardAdButton;
  if (Node* button = storeButton_.Get()) button->SetActive(store);
  if (Node* button = rewardAdButton_.Get()) button->SetActive(video);
  if (Node* container = buttonsContainer_.Get()) container->SetActive(store || video);
}

// Only a video reported as earned leads to a reward; any other outcome does nothing here. The
// popup hides whatever the outcome, so the callback must not rely on its being visible.
void NotEnoughCurrencyPopup::OnRewardAdButtonClick() {
  ShowRewardedVideo(showAdReward, policy_, *this, [this](bool earned) {
    if (earned) OnRewardAdGranted();
  });
  Hide(false);
}

// The reward is given before the confirming popup is requested. That popup gets title and message
// as two strings in this order, which suits a RewardAdGrantedPopup whose policy is
// TitleAndMessage.
void NotEnoughCurrencyPopup::OnRewardAdGranted() {
  const CurrencySettings& settings = currencySettings_;
  if (CurrencyManager::Exists()) CurrencyManager::Instance()->Give(settings.rewardCurrencyId, settings.rewardAmount);
  if (settings.showRewardAdGrantedPopup && PopupManager::Exists()) {
    PopupManager::Instance()->Show(settings.rewardAdGrantedPopupId, {std::any(settings.rewardAdGrantedPopupTitle),
                                                                     std::any(settings.rewardAdGrantedPopupMessage)});
  }
}

void NotEnoughCurrencyPopup::OnRewardAdLoaded() {
  if (Node* button = rewardAdButton_.Get()) button->SetActive(true);
}

}  // namespace zen::levelpack
