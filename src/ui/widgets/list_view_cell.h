#pragma once

#include <optional>
#include <utility>

#include "engine/scene/component.h"

namespace zen {

class ListViewCellBase : public Component {
 public:
  /// The item's place in its list.
  int Index() const { return index_; }

  /// True until the cell's first `ModelUpdated` has returned.
  bool InitialModelUpdate = true;

 protected:
  /// Redraws the cell from its model and index.
  virtual void ModelUpdated() {}

  void Bind(int index) {
    index_ = index;
    ModelUpdated();
    InitialModelUpdate = false;
  }

 private:
  int index_ = 0;
};

/// Shows one item of a `SimpleListView`.
template <class T>
class ListViewCell : public ListViewCellBase {
 public:
  bool HasModel() const { return model_.has_value(); }
  /// Throws `std::bad_optional_access` before the first `SetModel`.
  const T& Model() const { return model_.value(); }

  void SetModel(int index, T model) {
    model_.emplace(std::move(model));
    Bind(index);
  }

 private:
  std::optional<T> model_;
};

}  // namespace zen
