/*
 * Keeps one whole-number amount per currency id, read from the save document at creation and
 * completed with first amounts where nothing was stored. Spending and giving both end in one
 * private step that alters the amount, refreshes the bound label if the policy has one, raises the
 * change signal and then saves. Public calls first check that the id is both configured and held,
 * so the later lookups can rely on it. The label component at the end draws itself once at start
 * and again whenever the signal names its currency.
 */
#include "games/levelpack/kit/currency_manager.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/text.h"
#include "engine/system/device.h"
#include "games/levelpack/kit/popup_manager.h"

namespace zen::levelpack {

void CurrencyManager::OnCreate() {
  SingletonComponent::OnCreate();
  currencyAmounts_.clear();
  SaveManager* saves = SaveManager::Registered();
  if (saves) {
    saves->Register(*this);
  } else {
    Log::Error("[CurrencyManager] There is no save manager, so the amounts start afresh and are not kept");
  }
  // True whenever an entry was found, even an unreadable one; it only decides whether the loop
  // below logs a currency that the entry lacked.
  const bool loaded = saves && Load();
  for (const CurrencyInfo& info : currencyInfos_) {
    // Stored amounts win over first amounts. With 7 hints stored and a second currency newly
    // configured, hints stay at 7 and only the new one gets its first amount.
    if (currencyAmounts_.contains(info.id)) continue;
    // A first start, or a currency that the stored amounts do not hold yet.
    const bool configured = policy_.currencies == KitPolicy::Currencies::ConfiguredWithText && info.id == kHints;
    currencyAmounts_[info.id] = configured ? configuration_.startingHints : info.startingAmount;
    if (loaded) Log::Info("[CurrencyManager] {} was not saved yet, so it starts at its first amount", info.id);
  }
  if (HasText()) {
    for (const CurrencyInfo& info : currencyInfos_) UpdateCurrencyText(info.id, GetAmount(info.id));
  }
}

bool CurrencyManager::Load() {
  const Json* entry = SaveManager::Instance()->LoadSave(*this);
  if (!entry) return false;
  const Json* amounts = entry->is_object() ? FindMember(*entry, "amounts") : nullptr;
  if (!amounts || !amounts->is_object()) {
    Log::Warning("[CurrencyManager] The saved amounts cannot be read, so every currency starts at its first amount");
    // Still true, because an entry did exist; the amounts stay empty and OnCreate fills in every
    // currency.
    return true;
  }
  for (const auto& [id, amount] : amounts->items()) {
    // A stored id that is no longer configured is left out here, and so also disappears from the
    // document at the next save.
    if (!Find(id)) continue;
    if (!amount.is_number_integer()) {
      Log::Warning("[CurrencyManager] The saved amount of {} is not a whole number: {}", id, amount.dump());
      // Leaving the id out of the map is what makes OnCreate give it its first amount.
      continue;
    }
    currencyAmounts_[id] = amount.get<int>();
  }
  return true;
}

void CurrencyManager::OnStart() {
  if (policy_.currencies == KitPolicy::Currencies::ConfiguredWithText) {
    // Under the other policies the rewarded amount stays 0.
    rewardedVideoAmount_ = configuration_.rewardedVideoHints;
  }
}

Json CurrencyManager::Save() {
  Json amounts = Json::object();
  for (const auto& [id, amount] : currencyAmounts_) amounts[id] = amount;
  return {{"amounts", amounts}};
}

const CurrencyInfo* CurrencyManager::Find(const std::string& currencyId) const {
  const auto info = std::ranges::find(currencyInfos_, currencyId, &CurrencyInfo::id);
  // The pointer leads into currencyInfos_, so it holds only while that vector is not changed.
  return info == currencyInfos_.end() ? nullptr : &*info;
}

const CurrencySettings* CurrencyManager::SettingsOf(const std::string& currencyId) const {
  const CurrencyInfo* info = Find(currencyId);
  return info ? &info->settings : nullptr;
}

bool CurrencyManager::CheckCurrencyExists(const std::string& currencyId) const {
  if (Find(currencyId) && currencyAmounts_.contains(currencyId)) return true;
  // The operation named in the message comes from the policy, not from the caller: a failed Give
  // or GetAmount logs the same name as a failed TrySpend.
  Log::Error("[CurrencyManager] {} : The given currencyId \"{}\" does not exist", policy_.currencyErrorOperation,
             currencyId);
  return false;
}

int CurrencyManager::GetAmount(const std::string& currencyId) const {
  // The check must come first, since at() throws for an id that is not held.
  return CheckCurrencyExists(currencyId) ? currencyAmounts_.at(currencyId) : 0;
}

bool CurrencyManager::TrySpend(const std::string& currencyId, int amount) {
  if (!CheckCurrencyExists(currencyId)) return false;
  // The whole amount may be spent: holding 5, a spend of 5 leaves 0, while a spend of 6 fails and
  // changes nothing.
  if (currencyAmounts_.at(currencyId) >= amount) {
    Change(currencyId, -amount, Refresh::Always);
    return true;
  }
  if (policy_.currencies == KitPolicy::Currencies::SceneWithPopups) OnSpendFailed(*Find(currencyId));
  return false;
}

void CurrencyManager::OnSpendFailed(const CurrencyInfo& info) {
  if (!PopupManager::Exists()) return;
  PopupManager& popups = *PopupManager::Instance();
  // Being offline takes precedence, and its popup opens even for a currency whose own popup is
  // switched off.
  if (!Slot<Device>().IsNetworkReachable()) return popups.Show("no_connection");
  if (info.settings.showNotEnoughCurrencyPopup) {
    // The argument is stored as a CurrencySettings, so the popup has to cast it back to exactly
    // that type.
    popups.Show(info.settings.notEnoughCurrencyPopupId, {std::any(info.settings)});
  }
}

void CurrencyManager::Give(const std::string& currencyId, int amount) {
  // With autoUpdateCurrencyText off, the bound label keeps its old number after this call, whereas
  // a spend or the string form of Give refreshes it regardless.
  if (CheckCurrencyExists(currencyId)) Change(currencyId, amount, Refresh::IfAutomatic);
}

void CurrencyManager::Give(const std::string& data) {
  const std::vector<std::string> parts = Split(Trim(data), ';');
  if (parts.size() != 2) {
    Log::Error("[CurrencyManager] Give(string data) : Data format incorrect: \"{}\", should be \"id;amount\"", data);
    return;
  }
  int amount = 0;
  const std::string& number = parts[1];
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), amount);
  // The number must fill its whole part: "hints;5" gives 5, but "hints;5x" stops at the x and is
  // refused, as are "hints; 5", "hints;+5" and a value too large for an int. "hints;-5" is
  // accepted and takes 5 away.
  if (error != std::errc() || end != number.data() + number.size()) {
    Log::Error("[CurrencyManager] Give(string data) : Amount must be an integer, given data: \"{}\"", data);
    return;
  }
  if (CheckCurrencyExists(parts[0])) Change(parts[0], amount, Refresh::Always);
}

// The id must have passed CheckCurrencyExists: the map would otherwise grow an entry for it, and
// Find would return null. The amount changes before the signal is raised, so a listener that calls
// GetAmount already reads the new value.
void CurrencyManager::Change(const std::string& currencyId, int delta, Refresh refresh) {
  currencyAmounts_[currencyId] += delta;
  if (HasText()) {
    const CurrencyInfo& info = *Find(currencyId);
    if (refresh == Refresh::Always || info.settings.autoUpdateCurrencyText) {
      UpdateCurrencyText(currencyId, currencyAmounts_[currencyId]);
    }
  }
  OnCurrencyChanged.Raise(currencyId);
  // What was earned is kept at once, not only when the app goes to the background.
  if (SaveManager::Exists()) SaveManager::Instance()->Save();
}

void CurrencyManager::UpdateCurrencyText(const std::string& currencyId, int specificAmount) {
  const CurrencyInfo* info = HasText() ? Find(currencyId) : nullptr;
  Label* text = info ? info->settings.currencyText.Get() : nullptr;
  if (!text) return;
  // A negative amount that is really held still shows: -3 passed in leads to GetAmount, which
  // returns the same -3.
  text->SetText(std::to_string(specificAmount >= 0 ? specificAmount : GetAmount(currencyId)));
}

void CurrencyText::OnStart() {
  if (!GetNode().Get<Label>()) {
    Log::Error("[CurrencyText] {} has no label to show {} on", GetNode().Name(), currencyId);
    return;
  }
  if (!CurrencyManager::Exists()) return;
  // Drawn once by hand, because the signal is raised only by later changes.
  Show();
  CurrencyManager::Instance()->OnCurrencyChanged.Connect(*this, [this](const std::string& changed) {
    if (changed == currencyId) Show();
  });
}

void CurrencyText::Show() {
  const int amount = CurrencyManager::Instance()->GetAmount(currencyId);
  // An unknown currency also reads as 0 and so shows zeroString when displayZeroString is set.
  GetNode().Require<Label>().SetText(amount == 0 && displayZeroString ? zeroString : std::to_string(amount));
}

}  // namespace zen::levelpack
