#pragma once

#include <string>

#include "games/levelpack/kit/screen.h"

namespace zen::levelpack {

/// The home screen of a pack game: its name, its picture and the way to its packs. A game of several modes gives
/// neither and puts a logo for each mode into `LogoSlot`.
class MainScreen : public Screen {
 public:
  MainScreen(const KitPolicy& policy, std::string title, std::string picture)
      : Screen(policy, "main"), title_(std::move(title)), picture_(std::move(picture)) {}

  /// Where the name and the picture stand.
  Node* LogoSlot() const { return logoSlot_.Get(); }

 protected:
  void Build(Node& root) override;

 private:
  std::string title_, picture_;
  Ref<Node> logoSlot_;
};

}  // namespace zen::levelpack
