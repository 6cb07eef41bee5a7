/*
 * Tests the event bus: which handlers run on a raise, in what order, and which are left
 * afterwards. Listeners write their calls into one shared journal, and each test compares the
 * journal, or the handler counts, after raising events. Initialize has to run first, because it
 * makes the entries and registers the bus's own clean-up on the two level-end events. The last
 * argument of Register marks a handler as belonging to the level: true means a level end removes
 * it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "framework/events/EventManager.h"
#include "framework/events/IntArgs.h"

namespace Vandrel::Managers::Events {
namespace {

using engine::EventArgsPtr;
using Lines = std::vector<std::string>;

// A listener that writes "<name>.<handler>" for every call into a shared journal.
struct Listener {
  std::string name;
  Lines* journal;
  EventManager* bus = nullptr;

  void First(const EventArgsPtr&) { journal->push_back(name + ".First"); }
  void Second(const EventArgsPtr& args) {
    // The cast gives null for a null or different payload, and the line then has no number:
    // IntArgs(3) writes "A.Second3", a null payload "A.Second".
    auto* payload = dynamic_cast<IntArgs*>(args.get());
    journal->push_back(name + ".Second" + (payload ? std::to_string(payload->value) : ""));
  }
  // Registers for CarDelivered whichever event called it, so each run adds one more copy of First.
  void AddsFirst(const EventArgsPtr&) {
    journal->push_back(name + ".AddsFirst");
    bus->Register(EventTypes::CarDelivered, EventHandler::Of(this, &Listener::First), false);
  }
  void RaisesNested(const EventArgsPtr&) {
    journal->push_back(name + ".RaisesNested");
    bus->InvokeEvent(EventTypes::CheckPorts, nullptr);
  }
};

class EventManagerTest : public ::testing::Test {
 protected:
  EventManagerTest() { bus.Initialize(); }
  // Handlers are bound to the listener's address, so keep the result in a local variable that
  // lives as long as the bus may call it.
  Listener Make(const std::string& name) { return Listener{name, &journal, &bus}; }
  // Empties the journal as it returns it, so each check sees only the calls made since the
  // previous one.
  Lines Take() { return std::exchange(journal, {}); }

  EventManager bus;
  Lines journal;
};

TEST_F(EventManagerTest, InitializeGivesEveryEventAnEntryAndCleanUpFirst) {
  for (int value = 0; value < kEventTypeCount; ++value) {
    auto type = static_cast<EventTypes>(value);
    // The single handler on each of these two is the clean-up, which therefore stands ahead of
    // whatever is registered later.
    bool levelEnd = type == EventTypes::LevelFinish || type == EventTypes::LevelRestart;
    EXPECT_EQ(bus.HandlerCount(type), levelEnd ? 1 : 0) << value;
  }
  bus.InvokeEvent(EventTypes::ProgressChange, nullptr);  // no handlers: nothing happens
}

TEST_F(EventManagerTest, HandlersRunInRegistrationOrderWithThePayload) {
  Listener a = Make("A"), b = Make("B");
  bus.Register(EventTypes::ZoomToShip, EventHandler::Of(&a, &Listener::Second), false);
  bus.Register(EventTypes::ZoomToShip, EventHandler::Of(&b, &Listener::First), false);
  bus.InvokeEvent(EventTypes::ZoomToShip, std::make_shared<IntArgs>(3));
  EXPECT_EQ(Take(), (Lines{"A.Second3", "B.First"}));
}

TEST_F(EventManagerTest, TwiceRegisteredRunsTwiceAndUnregisterRemovesTheLaterCopy) {
  Listener a = Make("A"), b = Make("B");
  EventHandler first = EventHandler::Of(&a, &Listener::First);
  bus.Register(EventTypes::CarDelivered, first, false);
  bus.Register(EventTypes::CarDelivered, EventHandler::Of(&b, &Listener::First), false);
  bus.Register(EventTypes::CarDelivered, first, false);
  bus.InvokeEvent(EventTypes::CarDelivered, nullptr);
  EXPECT_EQ(Take(), (Lines{"A.First", "B.First", "A.First"}));
  // A freshly built equal handler matches; the most recent copy goes, the earlier stays.
  bus.Unregister(EventTypes::CarDelivered, EventHandler::Of(&a, &Listener::First));
  // The list was A, B, A. Dropping the last copy leaves A, B; dropping the first would have left
  // B, A.
  bus.InvokeEvent(EventTypes::CarDelivered, nullptr);
  EXPECT_EQ(Take(), (Lines{"A.First", "B.First"}));
  // Same receiver, other operation: not equal, nothing removed.
  bus.Unregister(EventTypes::CarDelivered, EventHandler::Of(&a, &Listener::Second));
  EXPECT_EQ(bus.HandlerCount(EventTypes::CarDelivered), 2);
}

TEST_F(EventManagerTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
  Listener a = Make("A"), b = Make("B");
  EventHandler removed = EventHandler::Of(&b, &Listener::Second);
  bus.Register(EventTypes::CarDelivered, EventHandler::Of(&a, &Listener::AddsFirst), false);
  bus.Register(EventTypes::CarDelivered, removed, false);
  // A's handler adds A.First; B's handler is removed by hand during the raise.
  bus.Register(EventTypes::CheckGrids,
               EventHandler::Keyed(
                   &journal, 1,
                   [&](const EventArgsPtr&) { bus.Unregister(EventTypes::CarDelivered, removed); }),
               false);
  // Runs third in the raise, after B.Second has written its line, and removes it through the
  // nested CheckGrids. A lambda can't be compared, so Keyed is given an address and a number to
  // know it by; 1 and 2 keep these two apart.
  bus.Register(EventTypes::CarDelivered,
               EventHandler::Keyed(
                   &journal, 2,
                   [&](const EventArgsPtr&) { bus.InvokeEvent(EventTypes::CheckGrids, nullptr); }),
               false);
  bus.InvokeEvent(EventTypes::CarDelivered, nullptr);
  // A.First joined the list during this raise but is not called in it.
  EXPECT_EQ(Take(), (Lines{"A.AddsFirst", "B.Second"}));
  bus.InvokeEvent(EventTypes::CarDelivered, nullptr);
  // B.Second is gone and the A.First added by the first raise runs. This raise adds a second
  // A.First, which again has to wait.
  EXPECT_EQ(Take(), (Lines{"A.AddsFirst", "A.First"}));
}

// Raises are not queued: C answers the inner event before B gets the outer one, so a handler can
// rely on the effects of an event it raised itself.
TEST_F(EventManagerTest, NestedRaiseRunsWholeBeforeTheNextOuterHandler) {
  Listener a = Make("A"), b = Make("B"), c = Make("C");
  bus.Register(EventTypes::UnlockPort, EventHandler::Of(&a, &Listener::RaisesNested), false);
  bus.Register(EventTypes::UnlockPort, EventHandler::Of(&b, &Listener::First), false);
  bus.Register(EventTypes::CheckPorts, EventHandler::Of(&c, &Listener::First), false);
  bus.InvokeEvent(EventTypes::UnlockPort, nullptr);
  EXPECT_EQ(Take(), (Lines{"A.RaisesNested", "C.First", "B.First"}));
}

TEST_F(EventManagerTest, LevelEndRemovesOnlyLevelScopedHandlers) {
  Listener persistent = Make("Persistent"), level = Make("Level");
  bus.Register(EventTypes::ZoomOutMap, EventHandler::Of(&persistent, &Listener::First), false);
  bus.Register(EventTypes::ZoomOutMap, EventHandler::Of(&level, &Listener::First), true);
  bus.Register(EventTypes::CarDelivered, EventHandler::Of(&level, &Listener::Second), true);
  // Registered on the level-end event itself, behind the clean-up. It is not level-scoped, so it
  // still runs in that raise and stays, which makes the count 2 with the clean-up.
  bus.Register(EventTypes::LevelRestart, EventHandler::Of(&persistent, &Listener::Second), false);
  bus.InvokeEvent(EventTypes::LevelRestart, nullptr);
  EXPECT_EQ(Take(), (Lines{"Persistent.Second"}));
  EXPECT_EQ(bus.HandlerCount(EventTypes::ZoomOutMap), 1);
  EXPECT_EQ(bus.HandlerCount(EventTypes::CarDelivered), 0);
  EXPECT_EQ(bus.HandlerCount(EventTypes::LevelRestart), 2);
  bus.InvokeEvent(EventTypes::ZoomOutMap, nullptr);
  EXPECT_EQ(Take(), (Lines{"Persistent.First"}));
}

// Removing a level-scoped handler by hand must also settle its level-end removal. Otherwise the
// clean-up could act on a list that now holds only Hud's handler, which has to survive.
TEST_F(EventManagerTest, LevelScopedHandlerRemovedByHandFirstLeavesOthersAlone) {
  Listener grid = Make("Grid"), hud = Make("Hud");
  EventHandler zoom = EventHandler::Of(&grid, &Listener::First);
  bus.Register(EventTypes::ZoomToShip, zoom, true);
  bus.Unregister(EventTypes::ZoomToShip, zoom);
  bus.Register(EventTypes::ZoomToShip, EventHandler::Of(&hud, &Listener::First), false);
  bus.InvokeEvent(EventTypes::LevelFinish, nullptr);
  bus.InvokeEvent(EventTypes::ZoomToShip, nullptr);
  EXPECT_EQ(Take(), (Lines{"Hud.First"}));
}

TEST_F(EventManagerTest, StationaryChannelIsSeparateFromTheTable) {
  Listener table = Make("Table"), channel = Make("Channel");
  bus.Register(EventTypes::OnStationary, EventHandler::Of(&table, &Listener::First), false);
  bus.RegisterOnStationary(EventHandler::Of(&channel, &Listener::First), true);
  // The same event name exists in the table, but this call reaches only the channel's handler, so
  // Table writes nothing.
  bus.RunOnStationary(std::make_shared<Vector3Args>(1, 2, 3));
  EXPECT_EQ(Take(), (Lines{"Channel.First"}));
  bus.InvokeEvent(EventTypes::LevelRestart, nullptr);
  // The channel keeps the level scope too: registered with true, its handler goes at LevelRestart.
  EXPECT_EQ(bus.StationaryHandlerCount(), 0);
  bus.RegisterOnStationary(EventHandler::Of(&channel, &Listener::First), true);
  // A newly built handler with the same receiver and method is enough to remove the registered
  // one, as in the table.
  bus.UnregisterOnStationary(EventHandler::Of(&channel, &Listener::First));
  EXPECT_EQ(bus.StationaryHandlerCount(), 0);
}

TEST_F(EventManagerTest, HandlerOfADestroyedComponentNeverRuns) {
  struct Hud : engine::Component {
    int calls = 0;
    void Redraw(const EventArgsPtr&) { ++calls; }
  };
  engine::World world;
  Hud* hud = world.CreateObject("Hud")->AddComponent<Hud>();
  // The receiver is a component, whose life the world controls. Nothing here unregisters it, so
  // the bus itself has to notice that it is gone.
  bus.Register(EventTypes::CurrencyEarned, EventHandler::Of(hud, &Hud::Redraw), false);
  bus.InvokeEvent(EventTypes::CurrencyEarned, nullptr);
  EXPECT_EQ(hud->calls, 1);
  world.DestroyImmediate(hud->gameObject());
  bus.InvokeEvent(EventTypes::CurrencyEarned, nullptr);  // would touch freed memory under ASan
  // The event is raised both right after the destruction and again after a full step. The counter
  // died with its object, so the test can only show that these raises do no harm.
  world.Step();
  bus.InvokeEvent(EventTypes::CurrencyEarned, nullptr);
}

TEST(Vector3ArgsTest, ConversionsAndReset) {
  Vector3Args args(engine::Vector3(1, 2, 3));
  EXPECT_EQ(args.ToVector(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(args.toVector3, engine::Vector3(1, 2, 3));
  // Reset sets the vector back to zero, so the object can be filled again without old values.
  args.Reset();
  EXPECT_EQ(args.ToVector(), engine::Vector3::zero());
}

}  // namespace
}  // namespace Vandrel::Managers::Events
