#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/node.h"

namespace zen {

class UIScreenWithoutIntent;

/// How to make one kind of screen: its class, which builds the nodes, and the arguments of that class's constructor.
struct ScreenTemplate {
  template <class TScreen, class... Args>
  static ScreenTemplate Of(Args... args) {
    return {.name = TypeName(typeid(TScreen)),
            .build = [=](Node& root) { root.Add<TScreen>(args...); },
            .specimen = std::make_shared<TScreen>(args...)};
  }

  std::string name;
  Template build;
  /// A screen that is never built or shown. It tells the template's class, and answers `ScreenTemplateOverride`;
  /// so a screen's constructor does no more than store its arguments.
  std::shared_ptr<const UIScreenWithoutIntent> specimen;
};

/// The templates of screens that take no arguments. List a base class before its subclasses: a lookup takes the
/// first match.
template <class... TScreens>
std::vector<ScreenTemplate> TemplatesOf() {
  return {ScreenTemplate::Of<TScreens>()...};
}

}  // namespace zen
