/*
 * Shows the game settings as rows of switches and writes each change back at once. Build creates
 * the switches from the stored settings; once the screen has loaded, ShowRulesOfActiveGame
 * overrides and locks those that the running game decides. Most switches only write their setting,
 * while the mistake switches also reach into the active session and affect each other. Closing the
 * screen disconnects them all.
 */
#include "games/sudoku/screens/settings_screen.h"

#include "engine/system/device.h"
#include "engine/system/languages.h"
#include "games/sudoku/screens/parts/pieces.h"
#include "games/sudoku/services/localization.h"
#include "games/sudoku/services/sudoku_analytic_events.h"
#include "games/sudoku/services/sudoku_analytics.h"
#include "games/sudoku/sudoku_application.h"
#include "platform/device/build_number.h"
#include "ui/navigation/simple_popup.h"
#include "ui/style/style.h"

namespace zen::Sudoku {
namespace {

using style::Term;

GameSettings& Settings() { return SudokuApplication::GameSettings(); }

// Turns a setter of GameSettings into a switch callback. The settings object is fetched when the
// switch changes, so the callback holds only the member pointer.
std::function<void(bool)> Writes(void (GameSettings::*set)(bool)) {
  return [set](bool on) { (Settings().*set)(on); };
}

Node& Section(Node& page, const char* title) {
  style::SectionTitle(page, Term(title));
  return style::ListCard(page);
}

}  // namespace

void SettingsScreen::Build(Node& root) {
  Node& page = style::Page(root, Term("Text/Settings_Title"), [this] { BackButtonClicked(); });
  BuildGeneral(style::ListCard(page));
  BuildMistakes(Section(page, "Text/Settings_Mistakes"));
  BuildAssistance(Section(page, "Text/Settings_Assistance"));
  versionNumberText_ = Named(style::Text(page, "", style::Type::Caption, style::Tone::SoftInk), "version");
}

void SettingsScreen::BuildGeneral(Node& list) {
  Switch(list, "Sound", "volume_up", Settings().SoundEnabled(), Writes(&GameSettings::SetSoundEnabled));
  Switch(list, "Timer", "timer", Settings().TimerEnabled(), Writes(&GameSettings::SetTimerEnabled));
  // Goes through its own handler, since the new value also has to be applied to the device's
  // screen.
  Switch(list, "KeepAwake", "brightness_high", Settings().DisableScreenDimming(), AutoLockToggleValueChanged);
}

void SettingsScreen::BuildMistakes(Node& list) {
  // This switch and the next are kept as members because later code locks them and changes what
  // they show.
  mistakeLimitToggle_ = Switch(list, "MistakeLimit", "highlight_off", Settings().MistakeLimitMode(),
                               [this](bool on) { MistakeLimitToggleChanged(on); });
  autoCheckForMistakesToggle_ =
      Switch(list, "AutoCheck", "fact_check", Settings().AutocheckForMistakes(), AutocheckForMistakesToggleChanged);
}

void SettingsScreen::BuildAssistance(Node& list) {
  Switch(list, "NumberFirst", "touch_app", Settings().NumberFirstInput(), Writes(&GameSettings::SetNumberFirstInput));
  Switch(list, "HighlightDuplicates", "content_copy", Settings().HighlightDuplicate(),
         Writes(&GameSettings::SetHighlightDuplicate));
  Switch(list, "HighlightIdentical", "filter_9", Settings().HighlightIdenticalNumbers(),
         Writes(&GameSettings::SetHighlightIdenticalNumbers));
  Switch(list, "AutoRemoveNotes", "edit_off", Settings().AutoRemoveNotes(), Writes(&GameSettings::SetAutoRemoveNotes));
  Switch(list, "AutoFillNotes", "auto_fix_high", Settings().AutoFillNotes(), Writes(&GameSettings::SetAutoFillNotes));
}

style::VantorToggle& SettingsScreen::Switch(Node& list, const std::string& name, std::string icon, bool on,
                                            std::function<void(bool)> change) {
  // For "Sound" the terms are "Text/Settings_Sound" and "Text/Settings_SoundDetail". The second is
  // looked up first, and a row without it gets empty words.
  const std::string term = "Text/Settings_" + name, detail = term + "Detail";
  auto& toggle = style::SwitchRow(list, "switch/" + name, std::move(icon), Term(term),
                                  Slot<Languages>().Find(detail) ? Term(detail) : style::Words{});
  // The starting value is set silently and before the callback is connected, so that building the
  // screen writes no settings.
  toggle.SetOnSilently(on);
  toggle.ValueChanged.Connect(*this, std::move(change));
  // Remembered so that OnClose can disconnect it.
  toggles_.emplace_back(toggle);
  return toggle;
}

void SettingsScreen::OnScreenLoaded() {
  versionNumberText_->SetText(
      Localization::Mask::SettingsVersionMaskKey(Slot<Device>().appVersion, BuildNumber::GetBuildNumber()));
  ShowRulesOfActiveGame();
  SudokuAnalytics::LogEvent(SudokuAnalyticEvents::SettingsOpened);
}

// Makes the mistake switches show the rules of the running game where these are fixed, without
// touching the stored settings. It relies on Build having set both switches from the settings,
// since with no active game those values stay as they are.
void SettingsScreen::ShowRulesOfActiveGame() {
  const auto session = SudokuApplication::ActiveGameSession();
  const bool isDaily = session && session->IsDailyChallenge();
  // Daily challenges and easy games have their own mistake limit, so the switch shows the
  // session's value and cannot be changed. Both cases imply a session, so the pointer is not null
  // inside.
  if (isDaily || (session && session->Difficulty() == GameDifficulty::Easy)) {
    mistakeLimitToggle_->SetOnSilently(session->MistakeLimitMode());
    mistakeLimitToggle_->SetInteractable(false);
  }
  if (isDaily) autoCheckForMistakesToggle_->SetOnSilently(session->AutocheckForMistakes());
  // Reads the limit switch after it may have been overridden above, so the order matters. An easy
  // game with the limit on locks auto-check, one with it off leaves auto-check open, and a daily
  // challenge locks it either way.
  autoCheckForMistakesToggle_->SetInteractable(!isDaily && !mistakeLimitToggle_->IsOn());
}

void SettingsScreen::OnClose() {
  for (const auto& toggle : toggles_) toggle->ValueChanged.Disconnect(*this);
}

void SettingsScreen::AutoLockToggleValueChanged(bool state) {
  Settings().SetDisableScreenDimming(state);
  SudokuApplication::ApplyScreenDimming();
}

// The stored setting serves later games; an active session has its own copy of the rule, which is
// changed as well.
void SettingsScreen::AutocheckForMistakesToggleChanged(bool state) {
  Settings().SetAutocheckForMistakes(state);
  if (const auto session = SudokuApplication::ActiveGameSession()) session->SetAutocheckForMistakes(state);
}

// The limit can be taken off a running game but not put on it. Turning it on therefore only
// changes the setting, with a notice that it applies from the next game, while turning it off also
// lifts it from the session.
void SettingsScreen::MistakeLimitToggleChanged(bool state) {
  namespace Text = Localization::Text;
  const auto session = SudokuApplication::ActiveGameSession();
  if (state && session && !session->MistakeLimitMode()) {
    Navigation->ShowPopup<SimplePopup>({.HasNoButton = false,
                                        .TitleKey = Text::WarningTitle.key,
                                        .MessageKey = Text::ApplyChangesNextTime.key,
                                        .YesButtonTextKey = Text::OkButton.key});
  }
  Settings().SetMistakeLimitMode(state);
  // A mistake limit requires auto-check, so turning the limit on forces it on. Turning the limit
  // off leaves auto-check as it is and only unlocks its switch.
  if (state) Settings().SetAutocheckForMistakes(true);
  if (!state && session) session->SetMistakeLimitMode(false);

  // Must follow the write above, as it shows the stored value. SetOn is not silent, so a change
  // here also runs the auto-check handler, which passes it to the active session.
  autoCheckForMistakesToggle_->SetOn(Settings().AutocheckForMistakes());
  autoCheckForMistakesToggle_->SetInteractable(!state);
}

}  // namespace zen::Sudoku
