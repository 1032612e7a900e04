#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "ui/widgets/list_view_cell.h"

namespace zen {

/// One cell for each item, as the children of a node that lays them out. It keeps a copy of the items, so models that
/// change in place are held by pointer.
template <class TCell, class TModel>
class SimpleListView {
 public:
  /// Of no use until a list with a content node is assigned to it.
  SimpleListView() = default;
  /// The template builds one cell's node, with a `TCell` on it.
  SimpleListView(Node& content, Template cellTemplate) : content_(content), cellTemplate_(std::move(cellTemplate)) {}
  explicit SimpleListView(Node& content)
    requires std::default_initializable<TCell>
      : SimpleListView(content, [](Node& cell) { cell.Add<TCell>(); }) {}
  virtual ~SimpleListView() = default;

  Node& Content() const { return *content_; }
  const std::vector<Ref<TCell>>& Cells() const { return cells_; }

  /// Destroys every child of the content node, cell or not.
  void Clear() {
    content_->DestroyChildren();
    cells_.clear();
  }

  /// Clears, and makes new cells.
  virtual void SetItems(std::vector<TModel> items) {
    Clear();
    items_ = std::move(items);
    for (std::size_t index = 0; index < items_.size(); ++index) {
      TCell& cell = CreateCell();
      cell.SetModel(static_cast<int>(index), items_[index]);
      cells_.emplace_back(cell);
    }
  }

  /// Binds the cells anew; spare ones stay as they are. Throws `std::out_of_range` at the first item without a cell.
  virtual void RefreshItems() {
    for (std::size_t index = 0; index < items_.size(); ++index) {
      if (index >= cells_.size()) throw std::out_of_range("The list has more items than cells");
      cells_[index]->SetModel(static_cast<int>(index), items_[index]);
    }
  }

  void RefreshItems(std::vector<TModel> items) {
    items_ = std::move(items);
    RefreshItems();
  }

 protected:
  virtual TCell& CreateCell() { return content_->Instantiate("cell", cellTemplate_).template Require<TCell>(); }

 private:
  Ref<Node> content_;
  Template cellTemplate_;
  std::vector<TModel> items_;
  std::vector<Ref<TCell>> cells_;
};

}  // namespace zen
