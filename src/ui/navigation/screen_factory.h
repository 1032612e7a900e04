#pragma once

#include <map>
#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "platform/core/manager_singleton.h"
#include "ui/navigation/screen_template.h"
#include "ui/navigation/ui_screen.h"

namespace zen {

/// A screen class as a value.
struct ScreenClass {
  template <class TScreen>
  static ScreenClass Of() {
    return {typeid(TScreen),
            [](const UIScreenWithoutIntent* screen) { return dynamic_cast<const TScreen*>(screen) != nullptr; }};
  }

  const std::type_info& type;
  /// Whether the screen is of this class or a derived one.
  bool (*includes)(const UIScreenWithoutIntent* screen);
};

class IUIScreenTemplateProvider {
 public:
  virtual std::optional<ScreenTemplate> GetTemplateFor(const ScreenClass& screenClass) = 0;

 protected:
  ~IUIScreenTemplateProvider() = default;
};

class IUIScreenFactory {
 public:
  /// Null when the template makes no screen.
  virtual UIScreenWithoutIntent* Create(const ScreenTemplate& screenTemplate, Node& parent) = 0;

 protected:
  ~IUIScreenFactory() = default;
};

/// A list of templates that several scenes can share.
struct UIScreenFactoryTemplatesContainer {
  std::vector<ScreenTemplate> ScreenTemplates;
};

/// Knows the screens of one scene. It remembers each answer, a miss too.
class UIScreenFactory : public ManagerSingleton<UIScreenFactory>,
                        public IUIScreenTemplateProvider,
                        public IUIScreenFactory {
 public:
  explicit UIScreenFactory(std::vector<ScreenTemplate> templates = {}) : ScreenTemplates(std::move(templates)) {}

  std::optional<ScreenTemplate> GetTemplateFor(const ScreenClass& screenClass) override;
  UIScreenWithoutIntent* Create(const ScreenTemplate& screenTemplate, Node& parent) override;
  const std::vector<ScreenTemplate>& GetScreenTemplates() const;

  /// When set, its list replaces `ScreenTemplates`.
  std::shared_ptr<const UIScreenFactoryTemplatesContainer> ScreenTemplatesContainer;
  std::vector<ScreenTemplate> ScreenTemplates;

 private:
  std::map<std::type_index, std::optional<ScreenTemplate>> cachedScreenTemplates_;
};

/// Where a host of screens gets them from: the scene's `UIScreenFactory`, unless another source is set.
/// A missing source, template or screen is a `MissingObjectError`.
class ScreenSource {
 public:
  Ref<IUIScreenTemplateProvider> ScreenTemplateProvider;
  Ref<IUIScreenFactory> ScreenFactory;

 protected:
  template <class TScreen>
  ScreenTemplate TemplateFor(const IntentOf<TScreen>& intent) const {
    ScreenTemplate found = FindTemplate(ScreenClass::Of<TScreen>());
    const auto& specimen = dynamic_cast<const UIScreen<IntentOf<TScreen>>&>(*found.specimen);
    return specimen.ScreenTemplateOverride(intent).value_or(std::move(found));
  }

  UIScreenWithoutIntent& CreateScreen(const ScreenTemplate& screenTemplate, Node& parent) const;

 private:
  ScreenTemplate FindTemplate(const ScreenClass& screenClass) const;
};

}  // namespace zen
