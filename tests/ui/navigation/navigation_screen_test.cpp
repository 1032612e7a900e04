/*
 * Checks the navigation stack: the order of screen hooks, the blocking of input, the hiding of
 * covered screens, and recovery from failures. Probe screens write their hooks to one Trace kept
 * in a Slot, and tests compare that list right after an operation and again after Settle, which
 * separates what happens within the call from what waits for an animation or a frame. TakeTrace
 * empties the list, so each check covers only the steps since the last one.
 */
#include "ui/navigation/navigation_screen.h"

#include "engine/canvas/layers.h"
#include "engine/core/random.h"
#include "support/platform/ui_test.h"
#include "ui/navigation/simple_popup.h"
#include "ui/navigation/tab_bar_screen.h"
#include "ui/style/style.h"

namespace zen {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

struct ProbeIntent {
  std::string name;
  std::function<void()> onClose;
  // Left at its default it holds nothing up: the first test expects "d loaded" within the push
  // itself.
  Task<> loading;
  bool failClosing = false;
};

// Notes its hooks under the name in its intent, so the steps of several screens form one ordered
// list. The intent also lets a test run code on closing, hold up loading or make the closing
// animation fail.
class Probe : public UIScreen<ProbeIntent> {
 public:
  void OnSuspend() override { Note("suspend"); }
  void OnResume() override { Note("resume"); }
  void OnClose() override {
    Note("close");
    if (Intent().onClose) Intent().onClose();
  }
  Task<> StartCloseAnimation() override {
    // The normal animation runs to its end first, so the failure comes late in the pop, when the
    // screen is already closing.
    co_await UIScreenWithoutIntent::StartCloseAnimation();
    if (Intent().failClosing) throw std::runtime_error("broken animation");
  }

 protected:
  void Build(Node& root) override {
    style::PillButton(style::Page(root), "done", "Done", [this] { Close(); });
  }
  // Gives the node the name from the intent, which Names() and the searches by name rely on.
  void OnScreenLoading() override { GetNode().SetName(Intent().name); }
  Task<> LoadScreenAsync() override { return Intent().loading; }
  void OnScreenLoaded() override { Note("loaded"); }
  void OnScreenLoadFailed() override { Note("failed"); }
  void OnDestroy() override { Note("destroy"); }
  void Note(const std::string& step) const { Slot<Trace>().push_back(Intent().name + " " + step); }
};

// Adds nothing but a type of its own, so that PopTo can aim at one screen among plain probes.
class Variant : public Probe {};

class Choosy : public Probe {
  std::optional<ScreenTemplate> ScreenTemplateOverride(const ProbeIntent& intent) const override;
};

class FancyChoosy : public Choosy {};

// Defined here and not in the class because it names FancyChoosy, which derives from Choosy and so
// can only follow it.
std::optional<ScreenTemplate> Choosy::ScreenTemplateOverride(const ProbeIntent& intent) const {
  // The function adds no screen to the node, so a push of this template has to fail after the
  // template was found.
  if (intent.name == "hollow") return ScreenTemplate{"Hollow", [](Node&) {}, std::make_shared<Choosy>()};
  return intent.name == "fancy" ? std::optional(ScreenTemplate::Of<FancyChoosy>()) : std::nullopt;
}

class Tabs : public TabBarScreen<> {
  void Build(Node& root) override { content = root; }
  void SetupTabs() override {
    for (const char* name : {"first", "second"}) PushTab<Probe>({name});
  }
};

// Not among the templates of the fixture, so a push finds no template and PopTo finds no screen of
// this type.
class Unlisted : public UIScreen<> {};

class NavigationTest : public UiTest {
 protected:
  NavigationTest() { BuildScene(TemplatesOf<Probe, Variant, Choosy, Tabs>()); }

  // Waits until the screen has opened and discards the trace, so that the test's next step starts
  // with an empty one.
  Probe& Open(std::string name, std::function<void()> onClose = {}) {
    auto& screen = navigation_->Push<Probe>({std::move(name), std::move(onClose)});
    Settle();
    TakeTrace();
    return screen;
  }

  static Trace TakeTrace() { return std::exchange(Slot<Trace>(), {}); }

  Trace Names() const {
    Trace names;
    for (const auto& screen : navigation_->Stack()) names.push_back(screen->GetNode().Name());
    return names;
  }
};

TEST_F(NavigationTest, EachOperationRunsItsHooksInOrder) {
  // atOnce is the trace right after the operation, before the test runs further frames. later is
  // what Settle adds.
  struct Case {
    std::function<void(NavigationScreen&)> operation;
    Trace atOnce, later;
  };
  // Each row starts from a, b, c, where b is the Variant. An animated Pop resumes b only once c
  // has closed, and one without animation resumes it at once, though c is still destroyed later.
  // Replace pushes d during the call, while NavigateTo waits for c to close; both suspend b
  // without resuming it first. PopTo<Probe> finds c itself on top and only resumes it.
  // PopTo<Unlisted> finds no match and stops at a, the bottom screen.
  const Case cases[] = {
      {[](auto& stack) { stack.template Push<Probe>({"d"}); }, {"c suspend", "suspended", "pushed", "d loaded"}, {}},
      {[](auto& stack) { stack.Pop(); }, {"c close"}, {"b resume", "resumed", "c destroy"}},
      {[](auto& stack) { stack.Pop(Animated::No); }, {"c close", "b resume", "resumed"}, {"c destroy"}},
      {[](auto& stack) { stack.template Replace<Probe>({"d"}); },
       {"c close", "b suspend", "suspended", "pushed", "d loaded"},
       {"c destroy"}},
      {[](auto& stack) { stack.template NavigateTo<Probe>({"d"}); },
       {"c close"},
       {"b suspend", "suspended", "pushed", "d loaded", "c destroy"}},
      {[](auto& stack) { stack.template PopTo<Variant>(); }, {"c close", "b resume", "resumed"}, {"c destroy"}},
      {[](auto& stack) { stack.template PopTo<Probe>(); }, {"c resume", "resumed"}, {}},
      {[](auto& stack) { stack.template PopTo<Unlisted>(); },
       {"c close", "b close", "a resume", "resumed"},
       {"c destroy", "b destroy"}},
      {[](auto& stack) { stack.PopEverything(Animated::No); },
       {"c close", "b close", "a resume", "resumed", "a close"},
       {"c destroy", "b destroy", "a destroy"}},
      {[](auto&) { gestures::Tap("done"); }, {"c close"}, {"b resume", "resumed", "c destroy"}},
      {[](auto&) { gestures::PressKey(Key::Back); }, {"c close"}, {"b resume", "resumed", "c destroy"}},
  };
  navigation_->ScreenPushed.Connect(*this, [] { Slot<Trace>().push_back("pushed"); });
  navigation_->ScreenSuspended.Connect(*this, [] { Slot<Trace>().push_back("suspended"); });
  navigation_->ScreenResumed.Connect(*this, [] { Slot<Trace>().push_back("resumed"); });
  for (const auto& [operation, atOnce, later] : cases) {
    // Clears what the row before left behind. The hooks this runs are dropped from the trace by
    // Open.
    navigation_->PopEverything();
    Open("a");
    navigation_->Push<Variant>({"b"});
    Open("c");
    operation(*navigation_);
    EXPECT_EQ(TakeTrace(), atOnce);
    Settle();
    EXPECT_EQ(TakeTrace(), later);
    EXPECT_TRUE(navigation_->InputEnabled());
  }
}

TEST_F(NavigationTest, TapsAndTheBackKeyAreIgnoredWhileAKeyIsHeld) {
  Open("a");
  // The button of b is kept by reference because every probe has a node called "done".
  const Node& done = *Open("b").GetNode().Find("done");
  Open("c");
  gestures::PressKey(Key::Back);
  // Comes while c is still closing and input is blocked, so only the first press pops a screen.
  gestures::PressKey(Key::Back);
  EXPECT_THAT(Names(), ElementsAre("a", "b"));
  Settle();

  navigation_->DisableInput();
  // The two calls do not add up: a single EnableInput below is enough to let taps through again.
  navigation_->DisableInput();
  gestures::Tap(done);
  EXPECT_THAT(Names(), ElementsAre("a", "b"));
  navigation_->EnableInput();
  gestures::Tap(done);
  EXPECT_THAT(Names(), ElementsAre("a"));
}

TEST_F(NavigationTest, AFailingStepOfAPopStillEndsIt) {
  const auto broken = [] { throw std::runtime_error("broken hook"); };
  // The first round throws from OnClose and the second from the closing animation. Either way the
  // error is logged, the close task completes and input is free again.
  for (const bool failClosing : {false, true}) {
    // Held as a Ref so that the test can see below that the screen is gone.
    const Ref screen = navigation_->Push<Probe>(
        {.name = "a", .onClose = failClosing ? nullptr : std::function<void()>(broken), .failClosing = failClosing});
    Settle();
    // Fetched while the screen still exists, since after the pop there is none to ask.
    const auto closed = screen->CloseTask();
    gestures::Tap("done");
    Settle();
    EXPECT_TRUE(Logged(failClosing ? "broken animation" : "broken hook"));
    EXPECT_EQ(closed.Status(), TaskStatus::Completed);
    EXPECT_FALSE(screen);
    EXPECT_TRUE(navigation_->InputEnabled());
  }

  // The action of the button throws, yet the popup must still answer true and leave neither a
  // stack entry nor a node.
  const auto answer = navigation_->ShowPopup<SimplePopup>({.YesButtonAction = broken});
  Settle();
  gestures::Tap("yes");
  Settle();
  EXPECT_TRUE(answer.Result());
  EXPECT_TRUE(navigation_->Stack().empty() && navigation_->Content->Children().empty());
  EXPECT_TRUE(navigation_->InputEnabled());
}

TEST_F(NavigationTest, APopupTakesEveryTouchOffTheScreensUnderIt) {
  const Vec2 done = Open("a").GetNode().Find("done")->WorldRect().Center();
  navigation_->ShowPopup<SimplePopup>({});
  Settle();
  const Rect window = navigation_->Content->WorldRect();
  // Taps where the covered button lies and just inside two opposite corners of the window. A stack
  // of two afterwards means that no tap closed the screen or the popup.
  for (const Vec2 point : {done, window.min + 2.0f, window.max - 2.0f}) gestures::Tap(point);
  EXPECT_EQ(navigation_->Stack().size(), 2u);
}

TEST_F(NavigationTest, CloseOnACoveredScreenPopsTheTopButOnAClosingOneNothing) {
  auto& bottom = Open("a");
  // Closing this screen pushes another from within its own OnClose.
  auto& splash = Open("splash", [&] { navigation_->Push<Probe>({"next"}); });
  splash.Close();
  // The splash is already closing and "next" is now on top. A second Close that simply popped the
  // top would remove the wrong screen.
  splash.Close();
  EXPECT_THAT(Names(), ElementsAre("a", "next"));
  // The bottom screen is covered, so its Close takes away "next" and leaves the bottom screen
  // itself in place.
  bottom.Close();
  EXPECT_THAT(Names(), ElementsAre("a"));
}

TEST_F(NavigationTest, AnOpaqueScreenHidesDownToTheNextOpaqueOneOnceItHasOpened) {
  const Node& bottom = Open("a").GetNode();
  const Node& middle = Open("b").GetNode();
  navigation_->DisableHiddenScreens = navigation_->UseSortingOverrides = true;

  // Replaced before it has opened, so it must not hide b, which would otherwise stay hidden under
  // the popup.
  navigation_->Push<Probe>({"fleeting"});
  const Node& popup = navigation_->Replace<SimplePopup>().GetNode();
  Settle();
  EXPECT_TRUE(middle.IsActive());
  EXPECT_EQ(popup.Require<SortingOverride>().Order(), 300);

  navigation_->Push<Probe>({"c"});
  // While c is still opening, what lies under it must stay active, as it can still be seen.
  EXPECT_TRUE(popup.IsActive());
  Settle();
  // c hides the popup and b, the next opaque screen, and goes no further. The bottom one is still
  // active because hiding was off when b opened over it.
  EXPECT_THAT((std::vector{bottom.IsActive(), middle.IsActive(), popup.IsActive()}), ElementsAre(true, false, false));
  navigation_->Pop();
  // Checked with no frame in between: covered screens come back as soon as the pop begins, before
  // c has finished closing.
  EXPECT_TRUE(middle.IsActive() && popup.IsActive());

  navigation_->Push<Probe>({"at once"}, Animated::No);
  EXPECT_FALSE(middle.IsActive() || popup.IsActive());
  const auto closed = navigation_->Top()->CloseTask();
  // No frame has run since the push, and this pop is expected to finish within the call.
  navigation_->Pop();
  EXPECT_TRUE(navigation_->InputEnabled() && closed.Status() == TaskStatus::Completed);
  EXPECT_TRUE(middle.IsActive() && popup.IsActive());
}

TEST_F(NavigationTest, ASceneCanEndWhileScreensOpenCloseAndAsk) {
  Open("a");
  navigation_->Pop();
  const auto answer = navigation_->ShowPopup<SimplePopup>({});
  // The scene ends with one screen closing and a popup still opening. Whoever waits for the answer
  // must see it cancelled and not wait for ever.
  UnloadScene();
  Settle();
  EXPECT_EQ(answer.Status(), TaskStatus::Cancelled);
}

TEST_F(NavigationTest, NoSequenceOfOperationsLeavesInputBlockedOrAScreenBehind) {
  navigation_->DisableHiddenScreens = navigation_->FinishAnimationsOnDisabledScreens = true;
  // The fixed seed repeats the same sequence on each run, so a failing round can be reproduced.
  Random random(5);
  const auto animated = [&] { return random.Range(0, 2) ? Animated::Yes : Animated::No; };
  // Some of these push or pop from within a closing hook or a button action, so operations also
  // start inside one another.
  const std::function<void()> operations[] = {
      [&] { navigation_->Push<Probe>({"plain"}, animated()); },
      [&] { navigation_->Push<Probe>({"popper", [&] { navigation_->Pop(animated()); }}); },
      [&] { navigation_->ShowPopup<SimplePopup>({.NoButtonAction = [&] { navigation_->Push<Probe>({"no"}); }}); },
      [&] { navigation_->Replace<Probe>({"replacement"}); },
      [&] { navigation_->NavigateTo<Probe>({"goal"}, animated(), animated()); },
      [&] { navigation_->Pop(animated()); },
      [&] { navigation_->PopEverything(animated()); },
      [&] { gestures::PressKey(Key::Back); },
  };
  for (int round = 0; round < 30; ++round) {
    for (int step = 0; step < 8; ++step) {
      random.Pick(operations)();
      // The short and varied wait lets the next operation begin while earlier animations are still
      // running.
      RunFrames(random.Range(0, 10));
    }
    Settle();
    // Stops at the first bad round, since the later ones would start from a broken stack.
    ASSERT_TRUE(navigation_->InputEnabled()) << round;
    // More nodes than stack entries would mean that a closed screen was left behind.
    ASSERT_EQ(navigation_->Content->Children().size(), navigation_->Stack().size()) << round;
    ASSERT_TRUE(!navigation_->Top() || navigation_->Top()->GetNode().IsActive()) << round;
  }
}

TEST_F(NavigationTest, TemplatesAreFoundByClassAndAMissLeavesTheStackAlone) {
  Open("a");
  EXPECT_THROW(navigation_->Push<Unlisted>(), MissingObjectError);
  UIScreenFactory::Instance()->ScreenTemplates.push_back(ScreenTemplate::Of<Unlisted>());
  // Listing the class after the first miss does not help: this push throws as well, and the
  // message is still expected only once.
  EXPECT_THROW(navigation_->Push<Unlisted>(), MissingObjectError);
  EXPECT_EQ(CountLogged("Can't find screen with name 'Unlisted' in navigation pool."), 1);
  EXPECT_THAT(TakeTrace(), ElementsAre());

  EXPECT_THROW(navigation_->Push<Choosy>({"hollow"}), MissingObjectError);
  EXPECT_EQ(CountLogged("Can't get a UIScreenWithoutIntent component from template 'Hollow'."), 1);
  // This failure comes later than a missing template, when the screen below has already been
  // suspended.
  EXPECT_THAT(TakeTrace(), ElementsAre("a suspend"));
  // Gives the node of the failed push a frame to disappear.
  RunFrames();
  EXPECT_EQ(navigation_->Content->Children().size(), navigation_->Stack().size());

  // "plain" overrides nothing and gives a Choosy, while "fancy" swaps in the template of the
  // derived class. The cast tells them apart, as both come back as Choosy.
  EXPECT_FALSE(dynamic_cast<FancyChoosy*>(&navigation_->Push<Choosy>({"plain"})));
  EXPECT_TRUE(dynamic_cast<FancyChoosy*>(&navigation_->Push<Choosy>({"fancy"})));
}

TEST_F(NavigationTest, AStackOffTheCanvasAndWithoutAFactoryRefusesPushesAndStillLocks) {
  // Removes the scene the fixture built, so the new stack starts with neither its canvas nor its
  // templates.
  UnloadScene();
  auto& bare = Scene().AddChild("bare").Add<NavigationScreen>();
  EXPECT_TRUE(Logged("The navigation stack 'bare' lies on no canvas"));
  EXPECT_THROW(bare.Push<Probe>({"a"}), MissingObjectError);
  EXPECT_TRUE(bare.Stack().empty());
  // Blocking input must work on this stack even though nothing can be pushed onto it.
  bare.DisableInput();
  EXPECT_FALSE(bare.InputEnabled());
  bare.EnableInput();
  EXPECT_TRUE(bare.InputEnabled());
}

TEST_F(NavigationTest, TheEndOfLoadingPicksItsHook) {
  // Both tasks stay pending until the test ends them, so each screen is still loading when the
  // trace is emptied.
  CompletionSource<> failing, cancelled;
  navigation_->Push<Probe>({.name = "a", .loading = failing.GetTask()});
  navigation_->Push<Probe>({.name = "b", .loading = cancelled.GetTask()});
  TakeTrace();
  failing.Fail(std::make_exception_ptr(std::runtime_error("no data")));
  // A cancelled load runs neither the loaded nor the failed hook, so b adds nothing to the trace.
  cancelled.Cancel();
  EXPECT_THAT(TakeTrace(), ElementsAre("a failed"));
}

TEST_F(NavigationTest, TabsStayOffTheStackAndShowOneAtATime) {
  auto& tabs = navigation_->Push<Tabs>();
  // Both tabs exist as soon as the push returns, though only the first is active.
  const Node& first = *tabs.GetNode().Find("first");
  const Node& second = *tabs.GetNode().Find("second");
  // The tabs live inside their screen, so the stack holds a single entry.
  EXPECT_THAT(Names(), ElementsAre("Tabs"));
  EXPECT_TRUE(first.IsActive() && !second.IsActive());
  // Tabs count from 0, so this selects "second".
  tabs.SelectTab(1);
  EXPECT_TRUE(!first.IsActive() && second.IsActive());
}

}  // namespace
}  // namespace zen
