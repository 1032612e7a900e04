#pragma once

#include <string>
#include <vector>

namespace zen::BlockPuzzle {

/// The figures that a bank is dealt from, as the server sends them.
struct FiguresSet {
  struct Figure {
    /// The kind: what analytics name and what a bank avoids twice.
    std::string Name;
    /// Lines joined by line feeds, the top one first; '1' is a brick.
    std::string Value;
    /// The relative weight of the draw.
    float Frequency = 0;

    void Fields(auto& field) {
      field("Name", Name);
      field("Value", Value);
      field("Frequency", Frequency);
    }
  };

  std::vector<Figure> Figures;

  void Fields(auto& field) { field("Figures", Figures); }
};

/// Whether a shape holds a brick at all: one without is never dealt.
inline bool HasBrick(const std::string& shape) { return shape.find('1') != std::string::npos; }

}  // namespace zen::BlockPuzzle
