#pragma once

#include <cstddef>
#include <vector>

#include "engine/canvas/layout.h"

namespace zen {

/// Lays out the active nodes of a tree. One object serves pass after pass, and keeps its memory.
class LayoutPass {
 public:
  void Run(Node& root);
  /// Of the last pass: the root and its active descendants.
  std::size_t NodeCount() const { return items_.size(); }

 private:
  /// An item's children: first those that its group places, then the free ones.
  struct Family {
    std::size_t begin = 0, free = 0, end = 0;
  };

  void Gather(Node& root);
  void Measure(Axis axis);
  void Arrange(Axis axis);
  LayoutGroup::Items Placed(std::size_t parent) const;
  std::vector<float> Widths() const;

  /// Parents come before their children.
  std::vector<LayoutItem> items_;
  std::vector<Family> families_;
};

}  // namespace zen
