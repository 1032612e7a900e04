#include "games/levelpack/kit/kit_policy.h"

namespace zen::levelpack {

const KitPolicy& KitPolicy::BlockEscape() {
  static const KitPolicy policy{
      .name = "blockescape",
      .saveStore = SaveStore::FileStore,
      .saveName = "blockescape_key",
  };
  return policy;
}

const KitPolicy& KitPolicy::HexBlocks() {
  static const KitPolicy policy{
      .name = "hexblocks",
      .saveStore = SaveStore::FileStore,
      .saveName = "hexblocks_save",
  };
  return policy;
}

const KitPolicy& KitPolicy::DotConnect() {
  static const KitPolicy policy{
      .name = "dotconnect",
      .saveStore = SaveStore::DataFile,
      .saveName = "/dotconnect-save.json",
      .logsSavePath = true,
      .assetNote = AssetNote::CreatingPath,
  };
  return policy;
}

const KitPolicy& KitPolicy::RollingBalls() {
  static const KitPolicy policy{
      .name = "rollingballs",
      .saveStore = SaveStore::DataFile,
      .saveName = "/save.json",
      .logsSavePath = true,
      .assetNote = AssetNote::CreatingPath,
      .poolReturnZeroesPosition = true,
  };
  return policy;
}

}  // namespace zen::levelpack
