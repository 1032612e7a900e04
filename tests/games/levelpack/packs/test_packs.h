#pragma once

#include <functional>
#include <string>
#include <utility>

#include "games/levelpack/packs/catalogue.h"

namespace zen::levelpack {

/// A pack of `levels` levels, the text of each made from its index.
template <class Level>
PackInfo<Level> MakeTestPack(std::string id, PackUnlockType type, int amount, int levels,
                             std::function<std::string(int index)> text) {
  PackInfo<Level> pack;
  pack.packId = std::move(id);
  pack.packName = pack.packId;
  pack.unlockType = type;
  pack.unlockAmount = amount;
  for (int i = 0; i < levels; ++i) pack.levelFiles.push_back([text, i] { return text(i); });
  return pack;
}

}  // namespace zen::levelpack
