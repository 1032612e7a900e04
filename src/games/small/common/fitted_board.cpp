/*
 * Keeps a board at its own fixed size and scales it to its room. The same fitter sits on both
 * nodes, so a resize of either one recomputes the scale.
 */
#include "games/small/common/fitted_board.h"

#include <algorithm>

#include "engine/canvas/canvas_component.h"

namespace zen::Small {
namespace {

/// Scales a child to fit this node whenever the size of either changes.
class Fitter : public Component {
 public:
  Fitter(Node& room, Node& board) : room_(room), board_(board) {}

  void OnResized() override {
    // An empty board would make the division below divide by zero.
    if (!board_ || board_->LocalRect().IsEmpty()) return;
    const Vec2 fit = room_->Size() / board_->Size();
    // The smaller ratio keeps the shape: a 400 by 400 board in a 300 by 600 room gets 0.75.
    board_->SetScale(std::min(fit.x, fit.y));
  }

 private:
  Ref<Node> room_, board_;
};

Node& Fit(Node& room, Node& board) {
  room.Add<Fitter>(room, board);
  board.Add<Fitter>(room, board);
  return board;
}

}  // namespace

Node& FittedBoard(Node& room, std::string name, Vec2 size) {
  Node& board = room.AddChild(std::move(name));
  board.Pin(Anchor::kCenter, size);
  return Fit(room, board);
}

Node& Snapshot(Node& room, const Node& board) {
  Node& copy = CopyVisuals(board, room);
  copy.SetName("snapshot");
  return Fit(room, copy);
}

}  // namespace zen::Small
