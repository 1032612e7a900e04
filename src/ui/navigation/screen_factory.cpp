/*
 * Finds the template for a screen class and turns it into a live screen. `ScreenSource` asks the
 * chosen provider or factory, or else the scene's `UIScreenFactory`, and turns an empty answer
 * into an exception. The factory itself only logs and returns nothing, so callers that use it
 * directly must check the result.
 */
#include "ui/navigation/screen_factory.h"

#include <algorithm>

#include "engine/core/log.h"

namespace zen {
namespace {

template <class Interface>
Interface& OrSceneFactory(const Ref<Interface>& chosen) {
  if (chosen) return *chosen;
  if (!UIScreenFactory::Instance()) throw MissingObjectError("The scene has no UIScreenFactory");
  return *UIScreenFactory::Instance();
}

}  // namespace

std::optional<ScreenTemplate> UIScreenFactory::GetTemplateFor(const ScreenClass& screenClass) {
  // Inserts an empty entry first, so a miss stays cached and is logged once per class. Templates
  // added later are not seen for a class already asked for.
  const auto [cached, isNew] = cachedScreenTemplates_.try_emplace(screenClass.type);
  if (!isNew) return cached->second;

  for (const auto& candidate : GetScreenTemplates()) {
    // A derived specimen matches too, so a request for a base class may yield a subclass's
    // template if that is listed first.
    if (screenClass.includes(candidate.specimen.get())) return cached->second = candidate;
  }
  Log::Error("Can't find screen with name '{}' in navigation pool.", TypeName(screenClass.type));
  return std::nullopt;
}

UIScreenWithoutIntent* UIScreenFactory::Create(const ScreenTemplate& screenTemplate, Node& parent) {
  const auto refuse = [&screenTemplate] {
    Log::Error("Can't get a UIScreenWithoutIntent component from template '{}'.", screenTemplate.name);
    return nullptr;
  };
  if (!screenTemplate.specimen || !screenTemplate.build) return refuse();
  Node& copy = parent.Instantiate(screenTemplate.name, screenTemplate.build);
  if (auto* screen = copy.Get<UIScreenWithoutIntent>()) return screen;
  // Removes the node just built, which would otherwise stay under the parent without a screen.
  copy.Destroy();
  return refuse();
}

const std::vector<ScreenTemplate>& UIScreenFactory::GetScreenTemplates() const {
  // A container with an empty list still wins over `ScreenTemplates`.
  return ScreenTemplatesContainer ? ScreenTemplatesContainer->ScreenTemplates : ScreenTemplates;
}

ScreenTemplate ScreenSource::FindTemplate(const ScreenClass& screenClass) const {
  auto found = OrSceneFactory(ScreenTemplateProvider).GetTemplateFor(screenClass);
  if (!found) throw MissingObjectError(fmt::format("There is no template for {}", TypeName(screenClass.type)));
  return std::move(*found);
}

UIScreenWithoutIntent& ScreenSource::CreateScreen(const ScreenTemplate& screenTemplate, Node& parent) const {
  auto* screen = OrSceneFactory(ScreenFactory).Create(screenTemplate, parent);
  if (!screen) throw MissingObjectError(fmt::format("Template '{}' made no screen", screenTemplate.name));
  return *screen;
}

}  // namespace zen
