#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The level catalogue of the pack games: a bundle holds packs, a pack holds levels. Each game brings its own level
// type, made from (source, pack id, index), which reads and parses its text only when it is first asked.
namespace zen::levelpack {

/// How a pack opens. Any other stored value opens it, as None does.
enum class PackUnlockType { None = 0, Coins = 1, Stars = 2 };

/// Gives a level's text when it is first needed.
using LevelSource = std::function<std::string()>;

template <class Level>
class PackInfo {
 public:
  std::string packId;
  std::string packName;
  std::string packDescription;
  PackUnlockType unlockType = PackUnlockType::None;
  int unlockAmount = 0;
  /// The popup shown the first time the pack is opened, where a game has one; may be empty.
  std::string firstTimePopupId;
  /// One a level, in order.
  std::vector<LevelSource> levelFiles;

  int LevelCount() const { return static_cast<int>(levelFiles.size()); }
  /// Whether `LevelDatas` has made the levels yet.
  bool HasLevelDats() const { return levelDatas_.has_value(); }
  /// Made on first use, one for each level file; none of them has read its text yet.
  std::vector<Level>& LevelDatas() {
    if (!levelDatas_) {
      levelDatas_.emplace();
      levelDatas_->reserve(levelFiles.size());
      for (std::size_t index = 0; index < levelFiles.size(); ++index) {
        levelDatas_->emplace_back(levelFiles[index], packId, static_cast<int>(index));
      }
    }
    return *levelDatas_;
  }

 private:
  std::optional<std::vector<Level>> levelDatas_;
};

template <class Level>
struct BundleInfo {
  std::string bundleName;
  /// The mode that plays it, in a game of several modes; 0 elsewhere.
  int gameMode = 0;
  std::vector<PackInfo<Level>> packInfos;

  /// The packs that open at a number of stars, in bundle order.
  std::vector<PackInfo<Level>*> StarPackInfos() {
    std::vector<PackInfo<Level>*> packs;
    for (auto& pack : packInfos) {
      if (pack.unlockType == PackUnlockType::Stars) packs.push_back(&pack);
    }
    return packs;
  }

  /// Prices from the server: a pack named there opens at that many stars, or at once for 0 or less. The others
  /// keep what the catalogue gave them.
  void SetPackPrice(const std::map<std::string, int>& serverPrices) {
    for (auto& pack : packInfos) {
      const auto price = serverPrices.find(pack.packId);
      if (price == serverPrices.end()) continue;
      pack.unlockAmount = price->second;
      pack.unlockType = price->second > 0 ? PackUnlockType::Stars : PackUnlockType::None;
    }
  }
};

template <class Level>
using Catalogue = std::vector<BundleInfo<Level>>;

}  // namespace zen::levelpack
