/*
 * Checks that the raisers of EventRunner put the right event and payload on the hub's bus. The
 * fixture registers a recorder for every event type and turns what it hears into lines such as
 * "21: int 3", the type's number and then the payload, which the tests compare as text. Further
 * tests cover the saved level, the stationary channel, which the recorders do not hear, spending
 * against the wallet, and a raise before there is a bus.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HubFixture.h"
#include "engine/core/Debug.h"
#include "framework/events/BoolArgs.h"
#include "framework/events/CurrencyArgs.h"
#include "framework/events/EventRunner.h"

namespace Vandrel::Testing {
namespace {

using Managers::Events::BoolArgs;
using Managers::Events::CurrencyArgs;
using Managers::Events::EventHandler;
using Managers::Events::EventRunner;
using Managers::Events::IntArgs;
using Managers::Events::Vector3Args;

// Describes a payload as text, so one table covers every raiser.
std::string Describe(const engine::EventArgsPtr& args) {
  if (!args) return "none";
  if (auto* b = dynamic_cast<BoolArgs*>(args.get())) return b->value ? "bool true" : "bool false";
  if (auto* i = dynamic_cast<IntArgs*>(args.get())) return "int " + std::to_string(i->value);
  if (auto* c = dynamic_cast<CurrencyArgs*>(args.get())) {
    // The suffix appears only when the flag is set, so EarnCurrency(0, 10, false) must read
    // exactly "currency 0 10".
    return "currency " + std::to_string(c->currencyId) + " " + std::to_string(c->changeAmount) +
           (c->addIncrementally ? " incremental" : "");
  }
  // Only x is written, with the six decimals of std::to_string: 7 becomes "7.000000". A wrong y or
  // z would go unnoticed here.
  if (auto* v = dynamic_cast<Vector3Args*>(args.get())) return "vector " + std::to_string(v->x);
  return "other";
}

class EventRunnerTest : public HubFixture {
 protected:
  EventRunnerTest() {
    hub->Initialize();
    // Listening to every type, not just the expected one, makes a raise of the wrong event show up
    // as well. The hub is initialized first, and each type's number serves as its handler's key.
    for (int value = 0; value < kEventTypeCount; ++value) {
      auto type = static_cast<EventTypes>(value);
      bus().Register(
          type,
          EventHandler::Keyed(this, value,
                              [this, value](const auto& args) {
                                heard.push_back(std::to_string(value) + ": " + Describe(args));
                              }),
          false);
    }
  }
  std::vector<std::string> heard;
};

TEST_F(EventRunnerTest, EachRaiserRaisesItsEventWithItsPayload) {
  struct Case {
    std::function<void()> raise;
    std::string expected;
  };
  // The cases capture these two by reference, so they have to outlive the loop that runs the
  // raisers.
  auto three = std::make_shared<IntArgs>(3);
  auto vector = std::make_shared<Vector3Args>(7, 0, 0);
  const Case cases[] = {
      {[] { EventRunner::LevelStart(); }, "0: int 0"},
      {[] { EventRunner::LevelFail(); }, "1: none"},
      {[] { EventRunner::LevelSuccess(); }, "2: none"},
      {[] { EventRunner::LoadSceneStart(true); }, "5: bool true"},
      {[] { EventRunner::LoadSceneFinish(); }, "6: none"},
      {[] { EventRunner::ChangeVibMode(false); }, "8: bool false"},
      {[] { EventRunner::EarnCurrency(0, 10, false); }, "9: currency 0 10"},
      {[&] { EventRunner::HoldStart(vector); }, "14: vector 7.000000"},
      {[&] { EventRunner::HoldFinish(vector); }, "15: vector 7.000000"},
      {[] { EventRunner::ZoomOut(); }, "20: none"},
      {[&] { EventRunner::ZoomIn(three); }, "21: int 3"},
      {[&] { EventRunner::OpenBuyPanel(three); }, "22: int 3"},
      {[&] { EventRunner::UnlockPort(three); }, "23: int 3"},
      {[&] { EventRunner::BuyShip(three); }, "24: int 3"},
      {[] { EventRunner::DeliverCar(); }, "25: none"},
      {[] { EventRunner::StoppedDrawing(); }, "26: none"},
      {[] { EventRunner::PlayerDrawing(); }, "27: none"},
      {[] { EventRunner::CheckPorts(); }, "28: none"},
      {[] { EventRunner::CheckGrid(); }, "29: none"},
      {[] { EventRunner::LevelRestart(); }, "4: none"},
      {[] { EventRunner::LevelFinish(); }, "3: none"},
  };
  for (const Case& c : cases) {
    heard.clear();
    c.raise();
    // Comparing the whole list fails on a missing raise, a second raise or a wrong type, not only
    // on a wrong payload.
    EXPECT_EQ(heard, std::vector<std::string>{c.expected}) << c.expected;
  }
}

TEST_F(EventRunnerTest, LevelStartCarriesTheSavedLevelAtTheMomentOfTheRaise) {
  // The level is saved after the hub has started, so a value cached at start-up would not give 4.
  engine::PlayerPrefs::SetInt("Level", 4);
  EventRunner::LevelStart();
  EXPECT_EQ(heard.back(), "0: int 4");
}

TEST_F(EventRunnerTest, StationaryTravelsOnlyOnTheStationaryChannel) {
  int channel = 0;
  bus().RegisterOnStationary(EventHandler::Keyed(this, 99, [&](const auto&) { ++channel; }), false);
  EventRunner::Stationary(std::make_shared<Vector3Args>());
  EXPECT_EQ(channel, 1);
  // The fixture's recorders cover the numbered event types only, so an empty list shows that the
  // raise reached none of them.
  EXPECT_TRUE(heard.empty());
}

TEST_F(EventRunnerTest, SpendCurrencyTable) {
  struct Case {
    int balance, currencyId, amount;
    bool spent;
    int after;
  };
  const Case cases[] = {
      {10, 0, 10, true, 0},   // exactly the balance
      {9, 0, 10, false, 9},   // one short
      {50, 0, 0, true, 50},   // nothing to spend
      {10, 1, 5, false, 10},  // no such currency: logged, refused
      {10, -1, 5, false, 10},
  };
  engine::Debug::SetStderr(false);
  for (const Case& c : cases) {
    // Setting the balance anew keeps the rows independent: the first leaves 0, yet the second
    // starts from 9 and is refused for 10.
    wallet->currencies[0].currencyAmount = c.balance;
    heard.clear();
    EXPECT_EQ(EventRunner::SpendCurrency(c.currencyId, c.amount, false), c.spent) << c.amount;
    // A successful spend raises one event, even for an amount of 0; a refused one raises none.
    EXPECT_EQ(heard.size(), c.spent ? 1u : 0u);
    EXPECT_EQ(wallet->currencies[0].currencyAmount, c.after);
  }
  engine::Debug::SetStderr(true);
}

// A plain TEST without the hub fixture: the world exists but no hub is initialized. The capture is
// set up before the raise so that it holds the message even with stderr off.
TEST(EventRunnerWithoutBusTest, RaisingBeforeStartUpIsLoggedAndIgnored) {
  engine::World world;
  engine::Debug::SetStderr(false);
  engine::LogCapture log;
  EventRunner::DeliverCar();
  EXPECT_TRUE(log.Contains("EventRunner.DeliverCar: the event bus does not exist yet"));
  engine::Debug::SetStderr(true);
}

}  // namespace
}  // namespace Vandrel::Testing
