#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "games/levelpack/packs/catalogue.h"
#include "games/levelpack/packs/level_text.h"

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

/// A level text and a part of the reason that its parser must give for refusing it.
struct RefusedText {
  const char* text;
  const char* reason;
};

/// Each text of `refused` makes `parse` throw a LevelDataError whose message holds its reason.
template <class Parse>
void ExpectRefused(Parse parse, std::span<const RefusedText> refused) {
  for (const auto& [text, reason] : refused) {
    SCOPED_TRACE(text);
    try {
      parse(text);
      ADD_FAILURE() << "it was read";
    } catch (const LevelDataError& error) {
      EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
    }
  }
}

}  // namespace zen::levelpack
