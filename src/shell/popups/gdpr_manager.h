#pragma once

/// What the consent screens of the lobby and the games share.
namespace zen::GDPRManager {

/// Whether the game server has said so in this run.
bool AppliesForGDPR();
bool CheckToShow();
void Showed();
void Accepted();

}  // namespace zen::GDPRManager
