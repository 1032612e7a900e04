#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/canvas/selectable.h"

namespace zen {

/// Picks one of several texts from a list that opens over everything else.
class Dropdown : public Selectable {
 public:
  struct Parts {
    /// Shows the chosen option.
    Ref<Label> caption;
    /// Gives the open list its background.
    Template dressList;
    /// Fills one row, which already has its `Button`.
    std::function<void(Node& row, const std::string& option, bool chosen)> dressRow;
    float rowHeight = 144;
  };

  explicit Dropdown(Parts parts) : parts_(std::move(parts)) {}

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  /// Held within the options; 0 when there are none.
  int Value() const { return value_; }
  void SetValue(int index);
  void SetValueSilently(int index);
  Signal<int> ValueChanged;

  bool IsOpen() const { return static_cast<bool>(overlay_); }
  void Open();
  void Close();

  void OnPointerClick(const PointerEvent&) override { Open(); }

 protected:
  void OnResized() override { Close(); }
  void OnDisable() override;

 private:
  void BuildList(Node& list);
  void PlaceList(Node& list) const;

  Parts parts_;
  std::vector<std::string> options_;
  int value_ = 0;
  Ref<Node> overlay_;
};

}  // namespace zen
