/*
 * Runs small node trees through the stage and compares what their components recorded with the
 * expected order and counts. Probe writes its lifecycle calls into a trace that it shares with the
 * fixture, and counts frames separately for a routine, a task and plain updates, so a test can
 * tell which of the three stopped. Changes are asked for first and frames are run afterwards,
 * because scene loads and node destruction take effect only in a later frame. TakeTrace empties
 * the record between phases, so each expectation covers just the steps since the last one.
 */
#include "engine/scene/stage.h"

#include "engine/core/frame_loop.h"
#include "engine/core/scheduler.h"
#include "engine/core/waits.h"
#include "engine/scene/routine.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

class Probe : public Component {
 public:
  explicit Probe(std::shared_ptr<Trace> trace) : trace_(std::move(trace)) {}

  Routine CountAsRoutine() {
    // The count rises after the wait, so the run up to the first wait adds nothing and two frames
    // give exactly 2.
    for (;; ++routineFrames) co_await NextFrame();
  }

  Task<> CountAsTask() {
    for (;; ++taskFrames) co_await NextFrame();
  }

  // Tested for life in OnCreate and OnDestroy, which shows whether the other node can still be
  // reached at that step.
  Ref<Node> peer;
  int routineFrames = 0, taskFrames = 0, updates = 0;

 private:
  void OnCreate() override { Note(peer ? "create with peer" : "create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { ++updates; }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note(peer ? "destroy with peer" : "destroy"); }
  void OnAppPause(bool) override { Note("pause"); }
  void OnAppQuit() override { Note("quit"); }
  void Note(const std::string& step) { trace_->push_back(GetNode().Name() + " " + step); }

  // Shared, so a probe that is destroyed after the fixture's own members can still write its last
  // steps.
  std::shared_ptr<Trace> trace_;
};

// Components that are found by an interface, which some reach through a base that they share.
struct Face {
  virtual ~Face() = default;
  int mark = 0;
};
struct Named {
  virtual ~Named() = default;
  virtual int Number() const = 0;
};
// The virtual base leaves one Face in BothFaces although two paths lead to it. Without it the
// conversion to Face would be ambiguous.
struct LeftFace : virtual Face {};
struct RightFace : virtual Face {};
class BothFaces : public Component, public LeftFace, public RightFace, public Named {
  int Number() const override { return 1; }
};
class NamedFace : public Component, public Named, public virtual Face {
  int Number() const override { return 2; }
};
// The case that must give null when it is asked for Face or Named.
class Faceless : public Component {};

class StageTest : public EngineTest {
 protected:
  Probe& AddProbe(Node& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Probe>(trace_); }
  // Empties the vector in place: the probes keep pointing at the same object and go on writing to
  // it.
  Trace TakeTrace() { return std::exchange(*trace_, {}); }

  std::shared_ptr<Trace> trace_ = std::make_shared<Trace>();
};

TEST_F(StageTest, ASceneChangeRunsItsStepsInStrictOrder) {
  auto& stage = Slot<Stage>();
  stage.RegisterScene("Old", [&](Node& root) {
    auto& first = AddProbe(root, "a");
    auto& second = AddProbe(root, "b");
    // The peers are joined only after both probes were added, yet the trace says "a create with
    // peer". OnCreate therefore waits until the whole scene has been built.
    first.peer = second.GetNode();
    second.peer = first.GetNode();
  });
  stage.RegisterScene("New", [&](Node& root) { AddProbe(root, "c").GetNode().MakePersistent(); });
  stage.SceneUnloaded.Connect(*this, [&](const std::string& name) { trace_->push_back("unloaded " + name); });

  stage.LoadScene("Old");
  RunFrames();
  EXPECT_THAT(TakeTrace(),
              ElementsAre("a create with peer", "b create with peer", "a enable", "b enable", "a start", "b start"));

  stage.LoadScene("New");
  // LoadScene only takes the request; the old scene stays untouched until a frame runs.
  EXPECT_THAT(TakeTrace(), ElementsAre());
  RunFrames();
  // The old scene is disabled as a whole, then destroyed as a whole, and both peers still resolve
  // in OnDestroy. Only after the unload signal is the new scene created.
  EXPECT_THAT(TakeTrace(), ElementsAre("a disable", "b disable", "a destroy with peer", "b destroy with peer",
                                       "unloaded Old", "c create", "c enable", "c start"));

  // The persistent node survives the unload, so its closing steps come only with the end of the
  // run.
  UnloadScene();
  Restart();
  EXPECT_THAT(TakeTrace(), ElementsAre("unloaded New", "c pause", "c quit", "c disable", "c destroy"));
}

TEST_F(StageTest, DeactivationStopsRoutinesAndUpdatesButNotTasks) {
  Node& parent = Scene().AddChild("parent");
  auto& probe = AddProbe(parent, "probe");
  probe.CountAsRoutine();
  probe.CountAsTask();
  RunFrames(2);
  parent.SetActive(false);
  // A routine called on an inactive node comes back already cancelled, even though it is the
  // parent that was switched off.
  EXPECT_EQ(probe.CountAsRoutine().Status(), TaskStatus::Cancelled);
  RunFrames(2);
  parent.SetActive(true);
  RunFrames(2);
  // Of six frames, the middle two are inactive. The routine ends at 2 and is not resumed, updates
  // pause and reach 2 + 2 = 4, and the task counts all 6.
  EXPECT_EQ(probe.routineFrames, 2);
  EXPECT_EQ(probe.updates, 4);
  EXPECT_EQ(probe.taskFrames, 6);
}

TEST_F(StageTest, RoutinesStopOnRequestAndNeverBeginOnAnInactiveNode) {
  auto& probe = AddProbe(Scene(), "probe");
  const Routine routine = probe.CountAsRoutine();
  const Task<> task = probe.CountAsTask();
  RunFrames(2);
  probe.StopAllRoutines();
  EXPECT_EQ(routine.Status(), TaskStatus::Cancelled);
  EXPECT_FALSE(task.IsDone());

  probe.GetNode().SetActive(false);
  EXPECT_EQ(probe.CountAsRoutine().Status(), TaskStatus::Cancelled);
  probe.GetNode().SetActive(true);
  RunFrames(2);
  // Activating the node revives neither the stopped routine nor the refused one, while the task
  // runs on to 2 + 2 = 4.
  EXPECT_EQ(probe.routineFrames, 2);
  EXPECT_EQ(probe.taskFrames, 4);
}

TEST_F(StageTest, ADisabledComponentIsNotStartedOrUpdatedUntilItIsEnabled) {
  auto& probe = AddProbe(Scene(), "probe");
  probe.SetEnabled(false);
  RunFrames(2);
  // Creating and enabling happen as the component is added, before SetEnabled(false). Starting
  // waits for a frame in which it is enabled.
  EXPECT_THAT(TakeTrace(), ElementsAre("probe create", "probe enable", "probe disable"));
  EXPECT_EQ(probe.updates, 0);

  probe.SetEnabled(true);
  RunFrames(2);
  probe.SetEnabled(false);
  // Disabling twice is told once.
  probe.SetEnabled(false);
  RunFrames(2);
  probe.SetEnabled(true);
  // The second enabling brings no second start.
  EXPECT_THAT(TakeTrace(), ElementsAre("probe enable", "probe start", "probe disable", "probe enable"));
  EXPECT_EQ(probe.updates, 2);
}

TEST_F(StageTest, ANodeOrItsSceneCanGoInTheMiddleOfATaskARoutineAndASignal) {
  for (const bool wholeScene : {false, true}) {
    // Taken before the nodes are added, so that the same count at the end proves that they are all
    // gone.
    const auto nodes = Slot<Stage>().NodeCount();
    Signal<> signal;
    const Ref<Probe> probe = AddProbe(Scene().AddChild("parent"), "probe");
    probe->CountAsRoutine();
    probe->CountAsTask();
    signal.Connect(*probe, [&] { wholeScene ? UnloadScene() : probe->GetNode().Parent()->Destroy(); });
    signal.Connect(*probe, [&] { ++probe->updates; });
    signal.Raise();
    // Destroy leaves the probe alive until a frame runs, while UnloadScene has already removed it
    // when the signal returns.
    EXPECT_EQ(static_cast<bool>(probe), !wholeScene);

    RunFrames(2);
    EXPECT_FALSE(probe);
    EXPECT_FALSE(signal.HasSubscribers());
    EXPECT_EQ(Slot<Scheduler>().CoroutineCount(), 0u);
    EXPECT_EQ(Slot<Stage>().NodeCount(), nodes);
  }
}

TEST_F(StageTest, ATemplateThatFailsLeavesNothingBehind) {
  const auto broken = [&](Node& root) {
    AddProbe(root, "half");
    throw std::runtime_error("broken");
  };
  EXPECT_THROW(Scene().Instantiate("screen", broken), std::runtime_error);
  RunFrames();
  // The probe was added before the throw but never created, so it has no steps to undo and is owed
  // no OnDestroy.
  EXPECT_THAT(TakeTrace(), ElementsAre());
  EXPECT_TRUE(Scene().Children().empty());
}

TEST_F(StageTest, AComponentIsFoundByEachOfItsBasesAsOftenAsItIsAskedFor) {
  Node& root = Slot<Stage>().Root();
  std::vector<Component*> components;
  // Two objects of each class, each asked twice, would reveal an answer that holds only for the
  // first object or the first question. The language's own dynamic_cast is the measure.
  for (int copy = 0; copy < 2; ++copy) {
    Node& node = root.AddChild("faces");
    components.push_back(&node.Add<Faceless>());
    components.push_back(&node.Add<BothFaces>());
    components.push_back(&node.Add<NamedFace>());
  }
  for (int round = 0; round < 2; ++round) {
    for (Component* component : components) {
      EXPECT_EQ(ComponentAs<Face>(component), dynamic_cast<Face*>(component));
      EXPECT_EQ(ComponentAs<const Named>(static_cast<const Component*>(component)),
                dynamic_cast<const Named*>(component));
      EXPECT_EQ(ComponentAs<Faceless>(component), dynamic_cast<Faceless*>(component));
    }
  }
  ComponentAs<Face>(components[1])->mark = 5;
  EXPECT_EQ(components[1]->GetNode().Get<Face>()->mark, 5);
  // The component asked is a NamedFace, whose number is 2, but its node finds the BothFaces that
  // was added earlier.
  EXPECT_EQ(components[2]->GetNode().Get<Named>()->Number(), 1);
  EXPECT_EQ(ComponentAs<Named>(static_cast<Component*>(nullptr)), nullptr);
}

TEST_F(StageTest, RectanglesFollowTheirParentAndCanKeepTheirPlace) {
  Node& panel = Scene().AddChild("panel");
  panel.Stretch({.left = 10, .top = 20, .right = 30, .bottom = 40});
  Node& badge = panel.AddChild("badge");
  badge.Pin(Anchor::kTopRight, {50, 20}, {-5, 0});
  Slot<Stage>().SetWindowSize({400, 800});
  // The panel spans x 10 to 370 and y 40 to 780, with y pointing up. Its top right corner moved by
  // -5 gives (365, 780), and taking off the size of 50 by 20 gives (315, 760).
  const Rect expected{{315, 760}, {365, 780}};
  EXPECT_EQ(badge.WorldRect(), expected);

  Node& doubled = Scene().AddChild("doubled");
  doubled.SetSize({100, 100}).SetScale(2);
  // The new parent has another size and twice the scale, so the badge's own values must change for
  // its place on screen to stay.
  badge.SetParent(doubled, Keep::PlaceOnScreen);
  EXPECT_EQ(badge.WorldRect(), expected);
  // The badge is already inside this node, so the move would close a circle.
  EXPECT_THROW(doubled.SetParent(badge), std::logic_error);
}

}  // namespace
}  // namespace zen
