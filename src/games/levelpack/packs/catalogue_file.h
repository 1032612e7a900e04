#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/levelpack/packs/catalogue.h"

namespace zen::levelpack {

/// The shipped description of a game's catalogue: a JSON resource. Each pack names the folder of its level files,
/// which are taken in the order of their names.
struct CatalogueFile {
  struct Pack {
    std::string id, name, description;
    /// A `PackUnlockType` as its number.
    int unlockType = 0;
    int unlockAmount = 0;
    std::string levels;
    std::string firstTimePopup;

    void Fields(auto& field) {
      field.Required("id", id);
      field("name", name);
      field("description", description);
      field("unlock_type", unlockType);
      field("unlock_amount", unlockAmount);
      field("levels", levels);
      field("first_time_popup", firstTimePopup);
    }
  };
  struct Bundle {
    std::string name;
    /// For a game that plays each bundle in a mode of its own, the mode's number.
    int gameMode = 0;
    std::vector<Pack> packs;

    void Fields(auto& field) {
      field("name", name);
      field("game_mode", gameMode);
      field("packs", packs);
    }
  };

  std::vector<Bundle> bundles;

  void Fields(auto& field) { field("bundles", bundles); }
};

/// The catalogue named so, such as "block_escape/catalogue"; none, with a line in the log, when it is missing or
/// does not read.
std::optional<CatalogueFile> ReadCatalogueFile(std::string_view resource);

/// One source for each file of the resource folder, in the order of their names. Each reads its file when it is
/// called; a file gone by then gives no text, which the level's parser reports.
std::vector<LevelSource> LevelSources(const std::string& folder);

/// The level sources of one pack of the description.
using PackLevels = std::function<std::vector<LevelSource>(const CatalogueFile::Pack&)>;

/// The catalogue of a game whose levels are made from (source, pack id, index), each pack's taken from `levelsOf`.
template <class Level>
Catalogue<Level> BuildCatalogue(const CatalogueFile& file, const PackLevels& levelsOf) {
  Catalogue<Level> catalogue;
  for (const CatalogueFile::Bundle& bundle : file.bundles) {
    BundleInfo<Level>& info = catalogue.emplace_back();
    info.bundleName = bundle.name;
    info.gameMode = bundle.gameMode;
    for (const CatalogueFile::Pack& pack : bundle.packs) {
      PackInfo<Level>& packInfo = info.packInfos.emplace_back();
      packInfo.packId = pack.id;
      packInfo.packName = pack.name;
      packInfo.packDescription = pack.description;
      packInfo.unlockType = static_cast<PackUnlockType>(pack.unlockType);
      packInfo.unlockAmount = pack.unlockAmount;
      packInfo.firstTimePopupId = pack.firstTimePopup;
      packInfo.levelFiles = levelsOf(pack);
    }
  }
  return catalogue;
}

/// The catalogue of a game that keeps a file a level. `folder` is where the level folders of the description lie.
template <class Level>
Catalogue<Level> BuildCatalogue(const CatalogueFile& file, std::string_view folder) {
  return BuildCatalogue<Level>(file, [folder = std::string(folder)](const CatalogueFile::Pack& pack) {
    return LevelSources(folder + "/" + pack.levels);
  });
}

}  // namespace zen::levelpack
