#pragma once

#include <string>

namespace zen::levelpack {

/// What one level-pack game asks of the kit where the games differ. Each game hands its record to the kit's managers
/// as it builds them; everything else in the kit is the same for all of them.
struct KitPolicy {
  /// Where the save document lives.
  enum class SaveStore {
    /// A string member of the game's folder in the file store, under `saveName`.
    FileStore,
    /// A file of its own right under the data folder, named `saveName`, outside the file store.
    DataFile,
  };
  /// How a missing settings asset is noted.
  enum class AssetNote { NamesTheAsset, CreatingPath };

  std::string name;

  SaveStore saveStore = SaveStore::FileStore;
  /// A key of the file store, or a file name that begins with '/'.
  std::string saveName;
  /// Whether the registry logs the whole path of its file when it starts.
  bool logsSavePath = false;

  AssetNote assetNote = AssetNote::NamesTheAsset;

  /// Whether a pool that switches its free objects off also moves each one it takes back to the world's origin.
  bool poolReturnZeroesPosition = false;

  /// The four games.
  static const KitPolicy& BlockEscape();
  static const KitPolicy& HexBlocks();
  static const KitPolicy& DotConnect();
  static const KitPolicy& RollingBalls();
};

}  // namespace zen::levelpack
