/*
 * Fills a list view with strings and reads the result from the names of its child nodes, which the
 * test's cell writes whenever it is bound.
 */
#include "ui/widgets/simple_list_view.h"

#include "support/engine/engine_test.h"

namespace zen {
namespace {

using testing::ElementsAre;

// Puts index, model and the mark of a first binding into the name, so a rebuilt cell can be told
// from a rebound one.
class NamingCell : public ListViewCell<std::string> {
  void ModelUpdated() override {
    GetNode().SetName(fmt::format("{} {}{}", Index(), Model(), InitialModelUpdate ? " new" : ""));
  }
};

class SimpleListViewTest : public EngineTest {
 protected:
  std::vector<std::string> Children() const {
    // Lets replaced cells leave the tree before the names are read.
    RunFrames();
    std::vector<std::string> names;
    for (const auto& child : list_.Content().Children()) names.push_back(child->Name());
    return names;
  }

  SimpleListView<NamingCell, std::string> list_{Scene().AddChild("content")};
};

TEST_F(SimpleListViewTest, SettingRebuildsEverythingAndRefreshingOnlyRebinds) {
  list_.Content().AddChild("header");
  list_.SetItems({"x"});
  list_.SetItems({"a", "b"});
  // Setting clears the whole content, the foreign header included.
  EXPECT_THAT(Children(), ElementsAre("0 a new", "1 b new"));
  list_.RefreshItems({"c"});
  // One item rebinds one cell; the second is not touched and keeps its old name.
  EXPECT_THAT(Children(), ElementsAre("0 c", "1 b new"));
  EXPECT_THROW(list_.RefreshItems({"d", "e", "f"}), std::out_of_range);
  // The two existing cells were bound before the third item was found to have none.
  EXPECT_THAT(Children(), ElementsAre("0 d", "1 e"));
  list_.SetItems({});
  EXPECT_THAT(Children(), ElementsAre());
}

}  // namespace
}  // namespace zen
