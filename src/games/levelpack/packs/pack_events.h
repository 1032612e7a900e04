#pragma once

#include "games/levelpack/kit/event_manager.h"
#include "games/levelpack/packs/catalogue.h"

namespace zen::levelpack {

namespace EventIds {
inline constexpr char kBundleSelected[] = "BundleSelected";
inline constexpr char kPackSelected[] = "PackSelected";
inline constexpr char kActiveLevelCompleted[] = "ActiveLevelCompleted";
inline constexpr char kLevelStarted[] = "LevelStarted";
}  // namespace EventIds

/// The event hub of a pack game. A bundle or a pack travels as a pointer into the game manager's catalogue, which
/// lives as long as the scene.
template <class Level>
class PackEvents : public EventManager<PackEvents<Level>> {
 public:
  static constexpr const char* BundleSelected = EventIds::kBundleSelected;
  static constexpr const char* PackSelected = EventIds::kPackSelected;
  static constexpr const char* ActiveLevelCompleted = EventIds::kActiveLevelCompleted;
  static constexpr const char* LevelStarted = EventIds::kLevelStarted;

  void SendBundleSelected(BundleInfo<Level>& bundle) { this->SendEvent(EventIds::kBundleSelected, {&bundle}); }
  void SendPackSelected(PackInfo<Level>& pack) { this->SendEvent(EventIds::kPackSelected, {&pack}); }

  /// The pack of a "PackSelected", or the bundle of a "BundleSelected".
  template <class T>
  static T* Item(const EventData& data) {
    T* const* item = data.empty() ? nullptr : std::any_cast<T*>(&data.front());
    return item ? *item : nullptr;
  }

 protected:
  EventDataTypes GetEventDataTypes() const override {
    return {{EventIds::kBundleSelected, {typeid(BundleInfo<Level>*)}},
            {EventIds::kPackSelected, {typeid(PackInfo<Level>*)}},
            {EventIds::kActiveLevelCompleted, {}},
            {EventIds::kLevelStarted, {}}};
  }
};

}  // namespace zen::levelpack
