#pragma once

#include <optional>

#include "games/small/common/records.h"
#include "ui/navigation/ui_screen.h"
#include "ui/style/buttons.h"

namespace zen::Small {

/// A loss is quiet; a win has a fanfare and confetti; a record has a trophy as well.
enum class Ending { Loss, Win, Record };

struct EndLayout {
  Ending ending;
  style::Words title;
  style::Action newGame;
  /// What the back key does on this screen; the button `close` does the same.
  style::Action back;
};

struct EndParts {
  /// An even row for `style::ScoreChip`s.
  Node& figures;
  /// All the spare room: the place for a `Snapshot` or a `FittedBoard`.
  Node& room;
};

/// The page that ends a game, with the buttons `close` and `play again`. It plays its sound when it is built.
EndParts EndPage(Node& root, const EndLayout& layout);

/// Closes whatever the player opened while the last tile still moved, which would come back over the next game.
void ReturnToBoard(INavigation& navigation);

/// The end of a puzzle: its moves and time beside the records. A subclass inherits the constructor, answers
/// `ScreenTemplateOverride` with `HighScoreVariant<Itself>(intent)`, and fills `placeholder` when it loads.
class SolvedScreen : public UIScreen<GameOverScreenIntent> {
 public:
  explicit SolvedScreen(Ending ending = Ending::Win) : ending_(ending) {}

 protected:
  /// Only a better time earns it.
  template <class TScreen>
  static std::optional<ScreenTemplate> HighScoreVariant(const GameOverScreenIntent& intent) {
    if (!intent.BeatsTime()) return std::nullopt;
    return ScreenTemplate::Of<TScreen>(Ending::Record);
  }

  void Build(Node& root) override;
  /// An override calls this one first.
  void OnScreenLoading() override;
  virtual void OnClickNewGame() = 0;

  Ref<Node> placeholder;

 private:
  Ending ending_;
  Ref<Node> figures_;
};

}  // namespace zen::Small
