/*
 * Adds badges to the notes and hint buttons and switches them to match the current state. The
 * constructors build the parts once; Show and Refresh then only toggle, repaint or relabel them.
 * Refresh reads its inputs afresh and remembers nothing, so it has to be called again whenever
 * they may have changed.
 */
#include "games/sudoku/views/tool_marks.h"

#include "games/sudoku/services/sudoku_ad_manager.h"
#include "games/sudoku/services/sudoku_remote_config.h"
#include "games/sudoku/sudoku_application.h"
#include "ui/style/cards.h"

namespace zen::Sudoku {

using style::Dp;
using style::Tone;

PencilMark::PencilMark(const style::Disc& button) : face_(button.face), icon_(button.icon) {
  auto& label = style::CornerBadge(button, style::Term("Text/MainScreen_NotesOn"));
  label.GetNode().SetName("notes on");
  // The label sits inside the badge, so the parent is what must be hidden to remove the background
  // too.
  pencilEnabledGroup_ = label.GetNode().Parent();
  style::Paint(pencilEnabledGroup_->Require<Box>(), Tone::Highlight);
  style::Paint(label, Tone::OnHighlight);
  Show(false);
}

void PencilMark::Show(bool pencilOn) const {
  pencilEnabledGroup_->SetActive(pencilOn);
  style::Paint(*face_, pencilOn ? Tone::Accent : Tone::Card);
  style::Paint(*icon_, pencilOn ? Tone::OnAccent : Tone::Ink);
}

HintMarks::HintMarks(const style::Disc& button, std::shared_ptr<const GameSession> session)
    : hintCount_(style::CornerBadge(button, "")) {
  Node& disc = button.face.GetNode();
  hintCount_->GetNode().SetName("hints left");
  hintAdObj_ = disc.AddChild("hint video");
  // On the other shoulder from the count, which stays in sight beside it.
  hintAdObj_->Pin(Anchor::kTopLeft, Vec2{Dp(22)}, {Dp(3) - Dp(8), Dp(8) - Dp(3)});
  style::Fill(*hintAdObj_, Tone::Highlight, Box::kPill);
  style::Symbol(*hintAdObj_, "play_arrow", Tone::OnHighlight, Dp(16));
  hintButtonAnimation_ = disc.Add<HintButtonAnimation>(std::move(session));
}

void HintMarks::Refresh() const {
  const int hints = SudokuApplication::Hints();
  const bool hasVideo = SudokuAdManager::Instance()->HasCachedRewardedVideo();
  hintCount_->SetText(std::to_string(hints));
  hintCount_->GetNode().Parent()->SetActive(!SudokuRemoteConfig::FreeHints());
  // With 3 hints only the count shows. With 0 hints and a cached video the mark joins the count,
  // and with neither the mark is hidden and the reminder below is off.
  hintAdObj_->SetActive(hints <= 0 && hasVideo);
  hintButtonAnimation_->SetEnabled(hints > 0 || hasVideo);
}

}  // namespace zen::Sudoku
