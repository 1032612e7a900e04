#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zen {

/// Keeps the `Label` of its node showing a term of the language tables in the current language.
class LocalizedLabel : public Component {
 public:
  explicit LocalizedLabel(std::string term = {}) : term_(std::move(term)) {}

  const std::string& Term() const { return term_; }
  /// An empty term leaves the label alone.
  void SetTerm(std::string term);
  void Refresh();

 protected:
  void OnCreate() override;
  void OnEnable() override { Refresh(); }

 private:
  std::string term_;
};

}  // namespace zen
