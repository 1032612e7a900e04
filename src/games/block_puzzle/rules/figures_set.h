#pragma once

#include <string>
#include <string_view>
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

/// Whether the text is a shape: bricks and gaps in lines, and nothing else. An empty one is a placed figure's.
inline bool IsShape(std::string_view shape) { return shape.find_first_not_of("01\n") == std::string_view::npos; }

/// Whether a shape holds a brick at all: one without, and a text that is no shape, are never dealt.
inline bool HasBrick(const std::string& shape) { return IsShape(shape) && shape.find('1') != std::string::npos; }

}  // namespace zen::BlockPuzzle
