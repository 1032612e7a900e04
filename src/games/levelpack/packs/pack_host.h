#pragma once

#include <string>

#include "games/levelpack/packs/catalogue.h"

namespace zen::levelpack {

/// The analytics screen names of the pack games' level starts and ends.
namespace ScreenNames {
inline constexpr char kLevelSelect[] = "LevelSelect";
inline constexpr char kWin[] = "Win";
inline constexpr char kMain[] = "Main";
}  // namespace ScreenNames

/// The popups that the pack games' menus and managers show by id.
namespace PackPopupIds {
inline constexpr char kNotEnoughStars[] = "not_enough_stars";
inline constexpr char kNotEnoughCoins[] = "not_enough_coins";
inline constexpr char kPurchasePack[] = "purchase_pack";
inline constexpr char kNewPackUnlocked[] = "new_pack_unlocked";
inline constexpr char kLevelComplete[] = "level_complete";
}  // namespace PackPopupIds

/// What the menus of a pack game ask of its game manager: the catalogue, the locks and the progress, and the start
/// of a level.
template <class Level>
class PackHost {
 public:
  virtual ~PackHost() = default;

  virtual Catalogue<Level>& BundleInfos() = 0;
  virtual bool IsPackLocked(const PackInfo<Level>& pack) const = 0;
  virtual int GetNumCompletedLevels(const PackInfo<Level>& pack) const = 0;
  /// Spends the pack's price; whether it was bought.
  virtual bool TryUnlockPackWithCoins(PackInfo<Level>& pack) = 0;
  virtual bool IsLevelCompleted(const Level& level) const = 0;
  virtual bool IsLevelLocked(const Level& level) const = 0;
  virtual bool HasEarnedStar(const Level& level) const = 0;
  virtual void StartLevel(PackInfo<Level>& pack, Level& level, const std::string& screen) = 0;
};

}  // namespace zen::levelpack
