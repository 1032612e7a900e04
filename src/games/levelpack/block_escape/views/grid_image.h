#pragma once

#include "engine/canvas/mesh_graphic.h"

namespace zen::block_escape {

/// The lines between the cells of an n×n board: n − 1 each way, as quads in the graphic's colour.
class GridImage : public MeshGraphic {
 public:
  using MeshGraphic::MeshGraphic;

  int GridSize() const { return gridSize_; }
  void SetGridSize(int size);
  float Thickness() const { return thickness_; }
  void SetThickness(float thickness);
  float Padding() const { return padding_; }
  void SetPadding(float padding);

 protected:
  void Populate(Mesh& mesh) const override;

 private:
  void AddQuad(Mesh& mesh, Vec2 min, Vec2 max) const;

  int gridSize_ = 0;
  float thickness_ = 4;
  float padding_ = 0;
};

}  // namespace zen::block_escape
