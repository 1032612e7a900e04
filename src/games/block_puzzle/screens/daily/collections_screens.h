#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "ui/navigation/ui_screen.h"
#include "ui/style/style.h"

namespace zen::BlockPuzzle {

/// One month of the collections: its gems, at most four.
struct CollectionGemItem {
  DateTime Date;
  int GemsCount = 0;
};

/// The gems won, month by month, back to the oldest month with progress.
class PopupCollectionsScreen : public UIScreen<> {
 protected:
  /// How many months, from the present one back; 0 for all.
  virtual int GetLimit() const { return 0; }
  std::vector<CollectionGemItem> GetItems() const;
  /// What stands between the title and the months: nothing here.
  virtual void BuildIntro(Node& /*card*/) {}
  virtual void BuildButtons(Node& card);

  void Build(Node& root) override;
  void OnScreenLoading() override;
  void OnAndroidBackPressed() override;
  bool IsTop() const;

  /// The collections are a break from the game: play on or start anew.
  void OnClickPlay();

  Ref<Node> list_, empty_;
  Ref<Label> playLabel_;
};

/// This month's gems alone, with the way on to a game and home.
class PopupCollectionCurrentMonthScreen : public PopupCollectionsScreen {
 protected:
  int GetLimit() const override { return 1; }
  void BuildButtons(Node& card) override;
};

/// The popup after the first gem ever won.
class PopupCollectionFirstGemScreen : public PopupCollectionCurrentMonthScreen {
 protected:
  void BuildIntro(Node& card) override;
};

}  // namespace zen::BlockPuzzle
