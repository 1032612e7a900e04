#pragma once

#include <map>
#include <string>
#include <vector>

#include "reliability/install/sitting.h"

namespace zen {

/// Each file's bytes, by its path inside the data folder.
using StoredFiles = std::map<FilePath, std::string>;

StoredFiles ReadFiles(const FilePath& folder);
/// The folder then holds these files and nothing else.
void WriteFiles(const FilePath& folder, const StoredFiles& files);

/// Whether a file still holds what it held. A record that is stored again unchanged carries the time of that store,
/// which says nothing of its contents: a holder that fetched nothing from its server writes its record anew.
bool HoldsTheSame(const std::string& stored, const std::string& before);

/// The data folder of a player who has finished every game, and has another of each a few moves from its end.
struct PlayedInstall {
  struct Game {
    const PlayableGame& playable;
    /// The file that a move changes, and the board in it.
    FilePath save;
    std::string board;
  };

  /// Plays it, the first time.
  static const PlayedInstall& Get();

  /// As a kill leaves them, the log of the preference store included.
  StoredFiles files;
  std::vector<Game> games;
};

}  // namespace zen
