/*
 * Keeps the registered popups and the start counts that decide when they are due, and shows the
 * due ones in the order of the remote configuration. App starts are counted per popup and stored
 * in the preferences, while game starts are one number held in memory. Popups have to be
 * registered before the app start is counted, because that happens once per process and covers
 * only those registered by then.
 */
#include "ads/popups/popup_manager.h"

#include <vector>

#include "ads/consent/google_cmp_popup.h"
#include "ads/consent/idfa_popup.h"
#include "ads/popups/push_notifications_popups.h"
#include "engine/core/format.h"
#include "engine/core/rounding.h"
#include "engine/core/runtime.h"
#include "engine/core/text.h"
#include "platform/core/logs.h"
#include "platform/core/prefs_ex.h"

namespace zen::Vantor::Popups {
namespace {

struct Registration {
  std::unique_ptr<PopupManager> instance;
};

void CountUp(int& count) { count = AddClamped(count, 1); }

}  // namespace

PopupManager& PopupManager::Instance() {
  auto& instance = Slot<Registration>().instance;
  if (!instance) {
    instance = std::make_unique<PopupManager>();
    // The instance is already in its slot here, so an Init that asks for Instance() gets this
    // object and doesn't make another.
    instance->Init();
  }
  return *instance;
}

void PopupManager::SetInstance(std::unique_ptr<PopupManager> instance) {
  // Init isn't called for an instance set here. Its owner has to do that first, or the next store
  // replaces the saved counts with a list that never held them. After a null, the next Instance()
  // makes a new manager.
  Slot<Registration>().instance = std::move(instance);
}

void PopupManager::Init() {
  appStartCountPerPopup_ = PrefsEx::GetObject<OrderedMap<std::string, int>>(AppStartPerPopupPrefsKey);
}

void PopupManager::RegisterStandardPopups() {
  RegisterPopup(std::make_shared<IDFAPopup>());
  RegisterPopup(std::make_shared<PushNotificationsPopup>());
  RegisterPopup(std::make_shared<PushNotificationsOptInRetryPopup>());
  RegisterPopup(std::make_shared<GoogleCMPPopup>());
}

void PopupManager::RegisterPopup(std::shared_ptr<Popup> popup) {
  // Read before the move, which leaves the pointer empty.
  const std::string name = popup->Name();
  registeredPopups_[name] = std::move(popup);
}

void PopupManager::IncrementAppStartCount() {
  if (std::exchange(appStartIncremented_, true)) return;
  for (const auto& [name, popup] : registeredPopups_) {
    // Adds a 0 for a popup seen for the first time, so every registered popup has a stored count
    // afterwards, even one whose start doesn't count.
    int& count = appStartCountPerPopup_[name];
    if (popup->IncrementAppStartCount()) {
      CountUp(count);
      // The popup is told the new count: after a stored 2 it gets 3. A start that neither counts
      // nor resets leaves the 2 in place.
      popup->LogAppStartIncremented(count);
    } else if (popup->ResetAppStartCount()) {
      count = 0;
    }
  }
  StoreAppStartCounts();
}

void PopupManager::IncrementGameStartCount() { CountUp(gameStartCount_); }

// The source is taken by value because the coroutine can outlive the caller's string.
Task<> PopupManager::ShowPopups(std::string source) {
  const auto order = PopupsTriggerConfigHelper::PopupOrder();
  if (Logs::Info()) {
    std::vector<std::string> registered;
    for (const auto& entry : registeredPopups_) registered.push_back(entry.first);
    Logs::Info("[VNTSDK][Popups] ShowPopups(\"{}\")", source);
    Logs::Info("[VNTSDK][Popups] Registered popups: {}", Join(registered, ", "));
    Logs::Info("[VNTSDK][Popups] Popup order: {}", Join(order, ", "));
  }
  // The remote order alone drives the run: a registered popup that it leaves out isn't shown.
  for (const std::string& name : order) {
    if (!registeredPopups_.contains(name)) {
      Logs::Info("[VNTSDK][Popups] Popup \"{}\" not registered", name);
      continue;
    }
    // A share of its own, since another may be registered under the name while this one is shown.
    const std::shared_ptr<Popup> popup = registeredPopups_.at(name);
    // Each popup is judged only when its turn comes, after the one before is done, so it sees
    // whatever that one changed.
    if (IsDue(*popup)) co_await popup->Show(source);
  }
}

void PopupManager::DebugSetAppStart(int count) {
  // Changes existing entries only; a popup that has no stored count yet doesn't get one here.
  for (auto& [name, stored] : appStartCountPerPopup_) {
    if (name != IDFAPopup::kName) stored = count;
  }
  StoreAppStartCounts();
}

void PopupManager::DebugSetIdfaAppStart(int count) {
  if (appStartCountPerPopup_.contains(IDFAPopup::kName)) appStartCountPerPopup_[IDFAPopup::kName] = count;
  StoreAppStartCounts();
}

bool PopupManager::IsDue(Popup& popup) const {
  const std::string name = popup.Name();
  // A popup that was never counted is judged with 0, and the lookup adds no entry for it.
  const int appStartCount = appStartCountPerPopup_.contains(name) ? appStartCountPerPopup_.at(name) : 0;
  Logs::Info("[VNTSDK][Popups] ShouldShow \"{}\"", name);
  const bool due = popup.ShouldShow({.AppStart = appStartCount, .GameStart = gameStartCount_});
  Logs::Info("[VNTSDK][Popups] > Result: {}", ToText(due));
  return due;
}

void PopupManager::StoreAppStartCounts() const { PrefsEx::SetObject(AppStartPerPopupPrefsKey, appStartCountPerPopup_); }

}  // namespace zen::Vantor::Popups
