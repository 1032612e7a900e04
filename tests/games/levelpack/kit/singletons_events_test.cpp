/*
 * Checks two ways of sharing one object, a scene component registered as the instance of its type
 * and a settings struct loaded from a resource, and then the events that GameEvents passes to its
 * handlers. A listener writes each call down as a string, so one comparison covers order, argument
 * and number of calls. Events sent before the first frame are held back, which is why tests of
 * direct delivery run a frame first. Refusals and fallbacks are checked through the log.
 */
#include <string>
#include <vector>

#include "engine/system/resources.h"
#include "games/levelpack/kit/kit_scene.h"
#include "games/levelpack/kit/singleton_settings_asset.h"

namespace zen::levelpack {
namespace {

/// Hears events and writes down what it heard.
class Listener : public Component {
 public:
  std::vector<std::string> heard;
  // Writes the id alone for an event without data, or the id with the pack's number, such as
  // "PackSelected:1". The cast throws if the first item is not a Pack, so this handler relies on
  // the types having been checked before the event is delivered.
  void OnEvent(const std::string& eventId, const EventData& data) {
    heard.push_back(data.empty() ? eventId : eventId + ":" + std::to_string(std::any_cast<Pack>(data[0]).id));
  }
  // The "+" tells this handler's calls from those of OnEvent in the same list.
  void OnEventAlso(const std::string& eventId, const EventData&) { heard.push_back(eventId + "+"); }
};

class SingletonsTest : public KitSceneTest {};

TEST_F(SingletonsTest, TheFirstInstanceStaysRegisteredUntilItIsDestroyed) {
  EXPECT_EQ(GameEvents::Instance(), nullptr);
  // Asked a second time because the message is expected for each failed request, not just for the
  // first.
  EXPECT_EQ(GameEvents::Instance(), nullptr);
  EXPECT_EQ(CountLogged("[SingletonComponent] Returning null instance for component of type GameEvents."), 2);

  Node& first = Scene().AddChild("first");
  auto& events = first.Add<GameEvents>();
  // The place is taken by now, so this one only logs and stays unregistered.
  auto& second = Scene().AddChild("second").Add<GameEvents>();
  EXPECT_TRUE(Logged("[SingletonComponent] Instance already set for type GameEvents"));
  EXPECT_EQ(GameEvents::Instance(), &events);
  // Returns false and leaves the registration alone while another instance holds it.
  EXPECT_FALSE(second.SetInstance());

  first.Destroy();
  RunFrames();
  // Exists only looks and does not search. It has to be checked before Instance(), which would
  // find the second component and register it.
  EXPECT_FALSE(GameEvents::Exists());
  // Asked for, the one that is left is found and registered.
  EXPECT_EQ(GameEvents::Instance(), &second);
  EXPECT_TRUE(GameEvents::Exists());
}

// The values given here are what a field keeps when the resource leaves it out or cannot be read.
struct CreatorSettings {
  int depth = 4;
  std::string name = "default";
  // Hands each member to the visitor by reference together with its key, so a reader can write
  // straight into it. The JSON key "depth" reaches the member only through this line.
  void Fields(auto& field) {
    field("depth", depth);
    field("name", name);
  }
  static const KitPolicy& Policy() { return KitPolicy::BlockEscape(); }
};

// A type of its own, because the instance is kept per type: CreatorSettings is already loaded by
// the time the missing resource is tried.
struct AdSettings {
  bool consent = false;
  void Fields(auto& field) { field("consent", consent); }
  static const KitPolicy& Policy() { return KitPolicy::RollingBalls(); }
};

TEST_F(SingletonsTest, SettingsComeFromTheirResourceOnceOrTakeTheirDefaults) {
  // The overrides must be in place before the first Instance() of each type, since that call loads
  // the values and keeps them. nullopt stands for a resource that does not exist.
  Slot<Resources>().OverrideJson("CreatorSettings", R"({"depth": 9})");
  Slot<Resources>().OverrideJson("AdSettings", std::nullopt);
  CreatorSettings& settings = SingletonSettingsAsset<CreatorSettings>::Instance();
  EXPECT_EQ(settings.depth, 9);
  EXPECT_EQ(settings.name, "default");
  Slot<Resources>().OverrideJson("CreatorSettings", R"({"depth": 2})");
  // The changed resource is not read again: the same object comes back, still with 9 and not 2.
  EXPECT_EQ(&SingletonSettingsAsset<CreatorSettings>::Instance(), &settings);
  EXPECT_EQ(settings.depth, 9);

  EXPECT_FALSE(SingletonSettingsAsset<AdSettings>::Instance().consent);
  EXPECT_TRUE(Logged("Creating Resources/AdSettings.asset"));

  // Loading directly goes past the kept instance, so the result is the default 4 and not the 9
  // loaded above.
  EXPECT_EQ(SettingsAssetUtilities::CreateFromResources<CreatorSettings>(KitPolicy::HexBlocks(), "Absent").depth, 4);
  EXPECT_TRUE(Logged("default values is made in its place: Resources/Absent.asset"));
  // Text where a number belongs does not fail the load; the default 4 is used.
  Slot<Resources>().OverrideJson("Broken", R"({"depth": "deep"})");
  EXPECT_EQ(SettingsAssetUtilities::CreateFromResources<CreatorSettings>(KitPolicy::HexBlocks(), "Broken").depth, 4);
  EXPECT_EQ(SettingsAssetUtilities::CreateFromAssetPath<CreatorSettings>("Assets/x.asset").depth, 4);
  EXPECT_TRUE(Logged("only possible in the editor"));
}

class EventsTest : public KitSceneTest {
 protected:
  // Runs no frames on purpose, so each test decides when the first one comes and can send events
  // before it.
  EventsTest() {
    events = &Scene().AddChild("events").Add<GameEvents>();
    listener = &Scene().AddChild("listener").Add<Listener>();
  }
  Listener* listener = nullptr;
};

TEST_F(EventsTest, EventsBeforeTheFirstFrameWaitForItAndThoseWithoutAHandlerAreLost) {
  events->RegisterEventHandler("PackSelected", *listener, &Listener::OnEvent);
  events->SendEvent("PackSelected", {Pack{1}});
  // Whether an event is kept is decided when it is sent. The handler registered on the next line
  // comes too late, even though the first frame is still ahead.
  events->SendEvent("LevelStarted", {});  // nobody listens yet: lost
  events->RegisterEventHandler("LevelStarted", *listener, &Listener::OnEvent);
  events->SendEvent("PackSelected", {Pack{2}});
  EXPECT_TRUE(listener->heard.empty());

  RunFrames();
  // Sent after the first frame, this one is delivered within the call: it is already in the list
  // below, behind the two that waited.
  events->SendEvent("PackSelected", {Pack{3}});
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"PackSelected:1", "PackSelected:2", "PackSelected:3"}));
  // One more round of frames shows that the waiting events were delivered once and not kept for a
  // replay.
  RunFrames();
  EXPECT_EQ(listener->heard.size(), 3u);
}

TEST_F(EventsTest, ArgumentsMustHaveExactlyTheDeclaredTypes) {
  events->RegisterEventHandler("PackSelected", *listener, &Listener::OnEvent);
  events->RegisterEventHandler("LevelStarted", *listener, &Listener::OnEvent);
  // All three ids have a handler, so an empty list at the end means the events were refused and
  // not that nobody listened.
  events->RegisterEventHandler("Unknown", *listener, &Listener::OnEvent);
  RunFrames();
  // The type of an item must match exactly, as std::any does not convert: neither a SpecialPack
  // nor an empty any passes for a Pack. The number of items is held to the declaration in both
  // directions, too few and too many.
  const struct {
    std::string id;
    EventData data;
    std::string error;
  } refused[] = {
      {"PackSelected", {SpecialPack{}}, "Mismatched data type for event, eventId: PackSelected"},
      {"PackSelected", {Bundle{}}, "Mismatched data type for event, eventId: PackSelected"},
      {"PackSelected", {std::any()}, "Mismatched data type for event, eventId: PackSelected"},
      {"PackSelected", {}, "Number of data items does not match number of types the event is expecting"},
      {"LevelStarted", {Pack{}}, "Number of data items does not match number of types the event is expecting"},
      {"Unknown", {}, "Event Id does not exists in the data types dictionary, eventId: Unknown"},
  };
  for (const auto& [id, data, error] : refused) {
    EXPECT_FALSE(events->Check(id, data)) << error;
    events->SendEvent(id, data);
    EXPECT_TRUE(Logged("[EventManager] " + error)) << error;
  }
  EXPECT_TRUE(listener->heard.empty());
  EXPECT_TRUE(events->Check("PackSelected", {Pack{}}));
}

TEST_F(EventsTest, HandlersRunInOrderAndLeaveByRegistrationOrWithTheirOwner) {
  RunFrames();
  events->RegisterEventHandler("LevelStarted", *listener, &Listener::OnEvent);
  events->RegisterEventHandler("LevelStarted", *listener, &Listener::OnEventAlso);
  // Registering the same handler again adds a second entry, so OnEvent runs twice, with the other
  // handler in between.
  events->RegisterEventHandler("LevelStarted", *listener, &Listener::OnEvent);
  events->SendEvent("LevelStarted", {});
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"LevelStarted", "LevelStarted+", "LevelStarted"}));

  listener->heard.clear();
  // Takes away one registration, the earliest. Had the later one gone, the list below would read
  // "LevelStarted", "LevelStarted+".
  events->UnRegisterEventHandler("LevelStarted", *listener, &Listener::OnEvent);
  // OnEvent was not registered for this id; the call must leave the other handlers as they are.
  events->UnRegisterEventHandler("Unknown", *listener, &Listener::OnEvent);
  events->SendEvent("LevelStarted", {});
  EXPECT_EQ(listener->heard, (std::vector<std::string>{"LevelStarted+", "LevelStarted"}));

  auto& late = Scene().AddChild("late").Add<Listener>();
  events->RegisterEventHandler("ActiveLevelCompleted", late, &Listener::OnEvent);
  // The owner goes without unregistering. After the next frames the reference is dead, so the test
  // can only check that sending the event raises no error.
  late.GetNode().Destroy();
  RunFrames();
  events->SendEvent("ActiveLevelCompleted", {});
  EXPECT_TRUE(TakeUnhandled().empty());
}

/// Registers another handler for the event it hears, once.
class Recruiter : public Listener {
 public:
  void OnEventRecruit(const std::string& eventId, const EventData& data) {
    OnEvent(eventId, data);
    // OnEvent has just added an entry, so the size is 1 on the first call only; without this check
    // each event would add one more handler. Listener is named explicitly below because the object
    // is a Recruiter while the method belongs to its base.
    if (heard.size() == 1)
      GameEvents::Instance()->RegisterEventHandler<Listener>(eventId, *this, &Listener::OnEventAlso);
  }
};

TEST_F(EventsTest, AHandlerAddedDuringADispatchHearsThatEvent) {
  auto& recruiter = Scene().AddChild("recruiter").Add<Recruiter>();
  events->RegisterEventHandler("LevelStarted", recruiter, &Recruiter::OnEventRecruit);
  RunFrames();
  // The handler list grows while it is being walked. The new entry is reached in the same pass, so
  // the walk must cope with a list that changes under it.
  events->SendEvent("LevelStarted", {});
  EXPECT_EQ(recruiter.heard, (std::vector<std::string>{"LevelStarted", "LevelStarted+"}));
}

}  // namespace
}  // namespace zen::levelpack
