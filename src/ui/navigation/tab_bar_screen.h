#pragma once

#include <utility>
#include <vector>

#include "ui/navigation/screen_factory.h"

namespace zen {

/// A screen that hosts others as its tabs. They do not join the stack, and go with it.
template <class TIntent = EmptyIntent>
class TabBarScreen : public UIScreen<TIntent>, public ScreenSource {
 public:
  /// Every tab but the first starts hidden.
  template <class TScreen>
  TScreen& PushTab(IntentOf<TScreen> intent = {}) {
    auto& tab = dynamic_cast<TScreen&>(InstantiateScreen(TemplateFor<TScreen>(intent), *content));
    tabs_.emplace_back(tab);
    if (tabs_.size() > 1) tab.GetNode().SetActive(false);
    tab.SetIntent(std::move(intent));
    return tab;
  }

  /// An index outside the list hides every tab.
  void SelectTab(int index) {
    for (int tab = 0; tab < std::ssize(tabs_); ++tab) tabs_[tab]->GetNode().SetActive(tab == index);
  }

 protected:
  virtual void SetupTabs() {}
  void OnScreenLoading() override { SetupTabs(); }

  UIScreenWithoutIntent& InstantiateScreen(const ScreenTemplate& screenTemplate, Node& parent) {
    UIScreenWithoutIntent& screen = CreateScreen(screenTemplate, parent);
    screen.Parent = *this;
    screen.Navigation = this->Navigation;
    return screen;
  }

  /// The parent of the tabs.
  Ref<Node> content;

 private:
  std::vector<Ref<UIScreenWithoutIntent>> tabs_;
};

}  // namespace zen
