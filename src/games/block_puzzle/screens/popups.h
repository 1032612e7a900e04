#pragma once

#include "ui/navigation/simple_popup.h"

namespace zen::BlockPuzzle {

/// The game's small questions and notices. They differ only by what their intents say.
class EndTutorialScreen : public SimplePopup {};
class EndDailyChallengeTutorialScreen : public EndTutorialScreen {};
class PopupSkipTutorialScreen : public SimplePopup {};
class PopupStartNewGameScreen : public SimplePopup {};
class PopupStartTutorialScreen : public SimplePopup {};
class PopupResetStatsScreen : public SimplePopup {};

}  // namespace zen::BlockPuzzle
