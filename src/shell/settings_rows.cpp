/*
 * Adds ready-made rows to a node that the caller owns, and hands back the toggle or the label for
 * further changes. The switch works directly on the scene's sound manager, while the support links
 * go through the shared support configuration when they are tapped.
 */
#include "shell/settings_rows.h"

#include <fmt/format.h>

#include "engine/core/runtime.h"
#include "engine/system/device.h"
#include "platform/device/build_number.h"
#include "platform/device/support_config.h"
#include "ui/sound/sound_manager.h"
#include "ui/style/style.h"

namespace zen::SettingsRows {
namespace {

void OnClickContactUsButton(const std::optional<std::string>& subject) {
  SupportConfig::Instance().SendEmailToSupport(subject);
}
void OnClickTermsAndConditionsButton() { SupportConfig::Instance().OpenTermsAndConditionsUrl(); }
void OnClickPrivacyPolicyButton() { SupportConfig::Instance().OpenPrivacyPolicyUrl(); }

}  // namespace

style::VantorToggle& Sound(Node& list) {
  // The scene's sound manager must exist before this row is built, since the reference is taken
  // here and connected below.
  auto& sounds = *Vantor::Sound::SoundManager::Instance();
  auto& toggle = style::SwitchRow(list, "sound", "volume_up", "Sound");
  // The current state is set silently and before the connection, so that building the row does not
  // write the setting back.
  toggle.SetOnSilently(sounds.SoundEnabled());
  toggle.ValueChanged.Connect(sounds, &Vantor::Sound::SoundManager::SetSoundEnabled);
  return toggle;
}

void Support(Node& list, std::optional<std::string> subject, const SupportWords& words) {
  // The subject is captured by value, because the tap comes after this function has returned. An
  // empty one is passed on as it is.
  style::LinkRow(list, "support", "mail_outline", words.contact, [subject] { OnClickContactUsButton(subject); });
  style::LinkRow(list, "terms", "description", words.terms, OnClickTermsAndConditionsButton);
  style::LinkRow(list, "privacy", "verified_user", words.privacy, OnClickPrivacyPolicyButton);
}

Label& Version(Node& page) {
  style::Spacer(page);
  const auto version = fmt::format("{} ({})", Slot<Device>().appVersion, BuildNumber::GetBuildNumber());
  auto& label = style::Text(page, version, style::Type::Caption, style::Tone::SoftInk);
  style::Sized(label.GetNode(), {.height = style::kTouchSize}).SetName("version");
  return label;
}

}  // namespace zen::SettingsRows
