/*
 * Writes the translated term into the node's label when the term is set, on creation and enabling,
 * and when the language changes.
 */
#include "engine/canvas/localized_label.h"

#include <utility>

#include "engine/canvas/label.h"
#include "engine/core/runtime.h"
#include "engine/system/languages.h"

namespace zen {

void LocalizedLabel::SetTerm(std::string term) {
  term_ = std::move(term);
  Refresh();
}

void LocalizedLabel::Refresh() {
  if (!term_.empty()) GetNode().Require<Label>().SetText(Slot<Languages>().Translate(term_));
}

void LocalizedLabel::OnCreate() {
  Slot<Languages>().Changed.Connect(*this, [this] {
    // While disabled it skips the change, and catches up in OnEnable.
    if (IsEnabled()) Refresh();
  });
  if (IsEnabled()) Refresh();
}

}  // namespace zen
