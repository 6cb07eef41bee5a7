/*
 * Exercises the pooling manager: what start-up makes, how a request takes a queued object or grows
 * the pool, how objects come back, and how level events collect them. Most tests declare pools,
 * call Start and then take objects and deactivate them, since deactivation is the usual way back
 * into a queue. Declarations have to be added before Start, which builds the queues from them.
 * QueuedCount tells what is waiting, PooledUnderParent what exists below the pool parent, and
 * ParentsChanged which moves away are on record. The growth test builds its own managers and
 * requests from them without start-up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "PoolFixture.h"
#include "engine/render/ParticleSystem.h"
#include "framework/events/EventRunner.h"

namespace Vandrel::Testing {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using Managers::Pool::PoolElement;

// Notes the local scale its object has when it is switched on.
struct ScaleProbe : engine::Component {
  void OnEnable() override { scaleAtEnable = transform()->localScale(); }
  Vector3 scaleAtEnable;
};

class PoolingManagerTest : public PoolFixture {
 protected:
  // Takes n objects of a pool without returning any.
  std::vector<GameObject*> Take(PoolID id, int n) {
    // The objects stay active, so none goes back between requests. Asking for more than are queued
    // makes the pool grow: 3 from a pool of 2 creates one more.
    std::vector<GameObject*> taken;
    for (int i = 0; i < n; ++i) taken.push_back(pools->GetGameObjectById(id));
    return taken;
  }
};

TEST_F(PoolingManagerTest, StartUpMakesInactiveQueuedObjectsUnderThePoolParent) {
  Declare("Currency", 2);
  Declare("CurrencyDropElement", 3, false);
  Start();
  EXPECT_EQ(pools->QueuedCount(PoolID::Currency), 2);
  EXPECT_EQ(pools->QueuedCount(PoolID::CurrencyDropElement), 3);
  EXPECT_EQ(PooledUnderParent(), 5);
  for (PoolElement* element : parent->GetComponentsInChildren<PoolElement>(true)) {
    EXPECT_FALSE(element->gameObject()->activeSelf());
  }
  GameObject* kept = pools->GetGameObjectById(PoolID::CurrencyDropElement);
  EXPECT_EQ(kept->GetComponent<PoolElement>()->PoolId(), PoolID::CurrencyDropElement);
  EXPECT_FALSE(kept->GetComponent<PoolElement>()->goesBackOnDisable());
  kept->SetActive(false);  // this pool does not take objects back on deactivation
  // Taking one of the 3 leaves 2, and the deactivation does not bring the count back to 3.
  EXPECT_EQ(pools->QueuedCount(PoolID::CurrencyDropElement), 2);
}

TEST_F(PoolingManagerTest, AnEmptyQueueGrowsByOneAndEveryObjectComesBack) {
  Declare("Currency", 2);
  Start();
  std::vector<GameObject*> taken = Take(PoolID::Currency, 3);
  // A set drops duplicates, so a size of 3 proves that no object was handed out twice.
  EXPECT_EQ(std::set<GameObject*>(taken.begin(), taken.end()).size(), 3u);
  EXPECT_EQ(PooledUnderParent(), 3);
  for (GameObject* object : taken) {
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(object->transform()->parent(), parent->transform());
  }
  EXPECT_EQ(pools->QueuedCount(PoolID::Currency), 0);
  for (GameObject* object : taken) object->SetActive(false);
  EXPECT_EQ(pools->QueuedCount(PoolID::Currency), 3);
  // All three requests are now met from the queue, the grown object included, so the total stays
  // at 3.
  Take(PoolID::Currency, 3);
  EXPECT_EQ(PooledUnderParent(), 3);  // no fourth object
}

TEST_F(PoolingManagerTest, ObjectsComeOutInTheOrderTheyReturnedWithTheirScale) {
  Declare("Currency", 2);
  Start();
  std::vector<GameObject*> taken = Take(PoolID::Currency, 2);
  taken[1]->transform()->SetLocalScale(Vector3(2, 2, 2));
  // Returned in reverse order, so the queue holds taken[1] and then taken[0], and the next request
  // has to give taken[1].
  taken[1]->SetActive(false);
  taken[0]->SetActive(false);
  const Quaternion turn = Quaternion::Euler(0, 90, 0);
  GameObject* first = pools->GetGameObjectById(PoolID::Currency, Vector3(1, 2, 3), turn);
  EXPECT_EQ(first, taken[1]);
  EXPECT_EQ(first->transform()->position(), Vector3(1, 2, 3));
  EXPECT_NEAR(Quaternion::Angle(first->transform()->rotation(), turn), 0.0f, 1e-3f);
  // The three-argument request sets position and rotation only. The scale of 2 is left over from
  // the previous use.
  EXPECT_EQ(first->transform()->localScale(), Vector3(2, 2, 2));
  // The four-argument request sets the scale before the object is switched on.
  auto* probe = taken[0]->AddComponent<ScaleProbe>();
  taken[0]->SetActive(false);
  GameObject* second = pools->GetGameObjectById(PoolID::Currency, Vector3(4, 0, 0),
                                                Quaternion::identity(), Vector3(3, 3, 3));
  EXPECT_EQ(second, taken[0]);
  EXPECT_EQ(probe->scaleAtEnable, Vector3(3, 3, 3));
}

TEST_F(PoolingManagerTest, AnObjectIsQueuedAtMostOnce) {
  Declare("Currency", 1);
  Start();
  GameObject* object = pools->GetGameObjectById(PoolID::Currency);
  // The deactivation already queues the object. The three explicit returns that follow must add
  // nothing, so the count is 1 and not 4.
  object->SetActive(false);
  pools->GoBackToPool(object);
  pools->GoBackToPool(PoolID::Currency, object);
  object->GetComponent<PoolElement>()->GoBackToPool();
  EXPECT_EQ(pools->QueuedCount(PoolID::Currency), 1);
  EXPECT_EQ(pools->GetGameObjectById(PoolID::Currency), object);
  // The only object is in use after the line above, so this request has to make a new one.
  EXPECT_NE(pools->GetGameObjectById(PoolID::Currency), object);
}

// Whatever the explicit returns do, an object waits only in its own pool's queue, once, and
// only while it is inactive; so every object handed out is handed to one user.
TEST_F(PoolingManagerTest, ExplicitReturnsQueueAnObjectOnlyInItsOwnPoolAndOnlyWhenInactive) {
  struct Case {
    const char* what;
    // Each case gets a coin from a pool that takes objects back on deactivation and a drop from
    // one that does not. Both arrive active.
    std::function<void(GameObject* coin, GameObject* drop)> act;
  };
  const Case cases[] = {
      {"an active object handed back",
       [this](GameObject* coin, GameObject*) { pools->GoBackToPool(coin); }},
      {"an active element asked to go back",
       [](GameObject* coin, GameObject*) { coin->GetComponent<PoolElement>()->GoBackToPool(); }},
      {"an object handed back to another pool",
       [this](GameObject* coin, GameObject*) { pools->GoBackToPool(PoolID::Happy, coin); }},
      {"an object its deactivation queued, handed back by id",
       [this](GameObject* coin, GameObject*) {
         coin->SetActive(false);
         pools->GoBackToPool(PoolID::Currency, coin);
         pools->GoBackToPool(coin);
       }},
      {"a queued object switched on again by its user",
       [](GameObject* coin, GameObject*) {
         // The first call queues the coin and the second puts it back in use, so it must no longer
         // be waiting in the queue.
         coin->SetActive(false);
         coin->SetActive(true);
       }},
      {"an active object of a pool that does not take back on deactivation",
       [this](GameObject*, GameObject* drop) {
         pools->GoBackToPool(drop);
         drop->SetActive(false);
       }},
      {"an object that belongs to no pool",
       [this](GameObject*, GameObject*) {
         pools->GoBackToPool(PoolID::Currency, world.CreateObject("Stray"));
       }},
  };
  // With counts of 0 start-up makes nothing, and the first requests grow the pools. Later cases
  // reuse the objects that earlier ones returned.
  Declare("Currency", 0);
  Declare("CurrencyDropElement", 0, false);
  Declare("CurrencyText", 0);
  Start();
  const PoolID ids[] = {PoolID::Currency, PoolID::CurrencyDropElement, PoolID::CurrencyText,
                        PoolID::Happy};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* coin = pools->GetGameObjectById(PoolID::Currency);
    GameObject* drop = pools->GetGameObjectById(PoolID::CurrencyDropElement);
    c.act(coin, drop);
    // One set serves all the pools, so it catches an object that sits twice in one queue as well
    // as one that sits in two different queues.
    std::set<GameObject*> queued;
    for (PoolID id : ids) {
      for (GameObject* object : pools->Queued(id)) {
        EXPECT_TRUE(queued.insert(object).second) << object->name() << " is queued twice";
        EXPECT_FALSE(object->activeSelf()) << object->name() << " is queued while in use";
        const PoolElement* element = object->GetComponent<PoolElement>();
        EXPECT_TRUE(element && element->PoolId() == id)
            << object->name() << " is in pool " << PoolIdText(id);
      }
    }
    // Emptying every queue hands each object to one user only, never one still in use.
    std::set<GameObject*> handedOut;
    for (PoolID id : ids) {
      // The count is read once, before the requests shrink the queue. One request more would grow
      // the pool and hand out an object that was never queued.
      for (int n = pools->QueuedCount(id); n > 0; --n) {
        handedOut.insert(pools->GetGameObjectById(id));
      }
    }
    // Equal sets mean that each request was met from the queues: a newly made object, or one still
    // in use, would be extra here.
    EXPECT_EQ(handedOut, queued);
    for (GameObject* object : handedOut) object->SetActive(false);
    // Puts the pair back for the next case, since the pools live through the whole loop.
    if (coin->activeSelf()) coin->SetActive(false);
    if (drop->activeSelf()) drop->SetActive(false);
    // The drop's pool ignores deactivation, so it needs an explicit return, and that has to follow
    // the deactivation because active objects are not queued.
    pools->GoBackToPool(drop);
  }
}

TEST_F(PoolingManagerTest, AStartUpCountOutsideTheBoundIsAContentError) {
  struct Case {
    const char* file;
    const char* error;  // "" when the declarations load
  };
  const Case cases[] = {
      {"data/Largest.asset.json", ""},
      {"data/TooMany.asset.json", "poolObjects[1].objectCount is 1001; a pool makes 0 to 1000"},
      {"data/Negative.asset.json", "poolObjects[1].objectCount is -1; a pool makes 0 to 1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    engine::LogCapture log;
    auto* loaded = engine::Assets::Load<Managers::Pool::ScriptablePooling>(c.file);
    // A case without an error text has to load and give a pointer. One with an error text has to
    // give null and log both the file and the message.
    EXPECT_EQ(loaded != nullptr, c.error[0] == 0);
    if (c.error[0]) {
      EXPECT_TRUE(log.Contains(c.file)) << ::testing::PrintToString(log.Lines());
      EXPECT_TRUE(log.Contains(c.error)) << ::testing::PrintToString(log.Lines());
    }
  }
}

TEST_F(PoolingManagerTest, AStartUpCountSetInCodeIsBroughtWithinTheBound) {
  engine::LogCapture log;
  // Asks for 1000 + 5 = 1005. A count set in code is cut to 1000 with a log line, whereas the same
  // excess in a content file makes the load fail.
  Declare("Currency", Managers::PoolingManager::kMaxObjectCount + 5);
  Start();
  EXPECT_EQ(pools->QueuedCount(PoolID::Currency), Managers::PoolingManager::kMaxObjectCount);
  EXPECT_TRUE(log.Contains("pool 'Currency' (0) declares 1005 objects; 1000 are made"));
}

TEST_F(PoolingManagerTest, DestroyedObjectsAreSkipped) {
  Declare("Currency", 2);
  Start();
  std::vector<GameObject*> taken = Take(PoolID::Currency, 2);
  taken[0]->SetActive(false);
  taken[1]->SetActive(false);
  // taken[0] is at the front of the queue when it is destroyed, so the next request has to pass
  // over it and give taken[1].
  world.DestroyImmediate(taken[0]);
  EXPECT_EQ(pools->QueuedCount(PoolID::Currency), 1);
  EXPECT_EQ(pools->GetGameObjectById(PoolID::Currency), taken[1]);
  // An object moved under something that is then destroyed is gone from the record too.
  GameObject* counter = world.CreateObject("Counter");
  // taken[1] is in use here, and the move puts it on the record of changed parents. Destroying the
  // counter destroys it as well.
  taken[1]->transform()->SetParent(counter->transform());
  world.DestroyImmediate(counter);
  // The reset goes through the recorded moves, so it would touch a destroyed object if the entry
  // were still there.
  Managers::Events::EventRunner::LevelFinish();
  EXPECT_TRUE(pools->ParentsChanged().empty());
  // Zero because taken[1] was handed out before it was destroyed and never returned.
  EXPECT_EQ(pools->QueuedCount(PoolID::Currency), 0);
}

// Runs the same test once for each event type in the suite below, to show that restarting and
// finishing a level reset the pools alike.
class PoolResetTest : public PoolingManagerTest,
                      public ::testing::WithParamInterface<EventTypes> {};

TEST_P(PoolResetTest, BringsObjectsBackAndDeactivatesTheActiveOnes) {
  Declare("Currency", 0);
  Start();
  GameObject* hud = world.CreateObject("GamePanel");
  GameObject* shown = pools->GetGameObjectById(PoolID::Currency);
  GameObject* hidden = pools->GetGameObjectById(PoolID::Currency);
  // Stays active under the pool parent, so no move is recorded for it. The reset has to find it by
  // other means than ParentsChanged.
  GameObject* untouched = pools->GetGameObjectById(PoolID::Currency);
  shown->transform()->SetParent(hud->transform());
  hidden->transform()->SetParent(hud->transform());
  hidden->SetActive(false);
  // Only hidden is queued so far, although it still hangs under the panel. The reset has to move
  // it back without queueing it a second time.
  EXPECT_EQ(pools->QueuedCount(PoolID::Currency), 1);
  bus().InvokeEvent(GetParam(), nullptr);
  for (GameObject* object : {shown, hidden, untouched}) {
    EXPECT_EQ(object->transform()->parent(), parent->transform()) << object->name();
    EXPECT_FALSE(object->activeSelf()) << object->name();
  }
  // One already queued plus the two that the reset deactivates makes 3.
  EXPECT_EQ(pools->QueuedCount(PoolID::Currency), 3);
  EXPECT_TRUE(pools->ParentsChanged().empty());
}

INSTANTIATE_TEST_SUITE_P(LevelEnds, PoolResetTest,
                         ::testing::Values(EventTypes::LevelRestart, EventTypes::LevelFinish));

TEST_F(PoolingManagerTest, EveryMoveAwayIsRecordedOnce) {
  Declare("Currency", 1);
  Start();
  GameObject* object = pools->GetGameObjectById(PoolID::Currency);
  GameObject* other = world.CreateObject("Counter");
  object->transform()->SetParent(other->transform());
  // Moving back under the pool parent adds no entry and removes none. Away, back and away again
  // therefore leaves two entries for the same element.
  object->transform()->SetParent(parent->transform());
  object->transform()->SetParent(other->transform());
  PoolElement* element = object->GetComponent<PoolElement>();
  EXPECT_EQ(pools->ParentsChanged(), (std::vector<PoolElement*>{element, element}));
}

TEST_F(PoolingManagerTest, AfterQuitDeactivationsQueueNothing) {
  Declare("Currency", 1);
  Start();
  GameObject* object = pools->GetGameObjectById(PoolID::Currency);
  world.Quit();
  // Before the quit this deactivation would have queued the object and made the count 1.
  object->SetActive(false);
  EXPECT_EQ(pools->QueuedCount(PoolID::Currency), 0);
}

TEST_F(PoolingManagerTest, AnObjectSwitchedOffThroughItsParentIsQueuedSwitchedOff) {
  Declare("Currency", 1);
  Start();
  GameObject* object = pools->GetGameObjectById(PoolID::Currency);
  GameObject* counter = world.CreateObject("Counter");
  object->transform()->SetParent(counter->transform());
  // Switches the object off only through its parent. It is queued all the same, so its own active
  // flag has to be cleared too, or it would reappear with the counter while waiting in the queue.
  counter->SetActive(false);
  EXPECT_EQ(pools->QueuedCount(PoolID::Currency), 1);
  counter->SetActive(true);  // the stale object does not show up again with its counter
  EXPECT_FALSE(object->activeInHierarchy());
}

TEST_F(PoolingManagerTest, ParticleRequestsStandWhereTheReferenceStands) {
  Declare("Currency", 1);
  Start();
  GameObject* car = world.CreateObject("Car");
  car->transform()->SetPosition(Vector3(10, 0, 0));
  GameObject* anchor = world.CreateObject("EmojiPos");
  anchor->transform()->SetParent(car->transform(), false);
  // An offset of (0, 2, 0) under a car at (10, 0, 0) puts the anchor at (10, 2, 0) in the world.
  anchor->transform()->SetLocalPosition(Vector3(0, 2, 0));
  GameObject* effect =
      pools->GetParticleById(PoolID::Currency, Vector3(5, 5, 5), Vector3(6, 6, 6), anchor);
  // The effect becomes a sibling of the anchor: it hangs under the car and takes the anchor's
  // place. The position argument (5, 5, 5) gives way to the reference, while the scale argument
  // (6, 6, 6) is applied.
  EXPECT_EQ(effect->transform()->parent(), car->transform());
  EXPECT_EQ(effect->transform()->position(), Vector3(10, 2, 0));
  EXPECT_EQ(effect->transform()->localScale(), Vector3(6, 6, 6));
  EXPECT_TRUE(effect->GetComponent<engine::ParticleSystem>()->isPlaying());
  EXPECT_EQ(pools->ParentsChanged().size(), 1u);
  effect->SetActive(false);
  // The only object returns still scaled to 6 from its last use. This form takes no scale, so it
  // has to set the scale back to one.
  GameObject* again = pools->GetParticleById(PoolID::Currency, anchor->transform());
  EXPECT_EQ(again, effect);
  EXPECT_EQ(again->transform()->position(), Vector3(10, 2, 0));
  EXPECT_EQ(again->transform()->localScale(), Vector3::one());
}

// Which declaration a pool grows from when its queue is empty.
struct GrowCase {
  const char* what;
  std::vector<const char*> names;  // declarations in order, all of template Star, count 0
  PoolID request;
  bool made;
  const char* log;  // a line the request logs, or "" for none
};

TEST_F(PoolingManagerTest, AnEmptyPoolGrowsFromTheDeclarationNamedAfterItsMember) {
  const GrowCase cases[] = {
      {"by name, at another index", {"Happy"}, PoolID::Happy, true, ""},
      {"by name, first of two", {"Happy1", "Happy1"}, PoolID::Happy1, true, ""},
      {"by index when no name matches",
       {"Coins"},
       PoolID::Currency,
       true,
       "no pool declaration is named 'Currency'; pool 'Currency' (0) grows from the "
       "declaration at index 0"},
      {"none by name or index",
       {"Happy"},
       PoolID::Agnry,
       false,
       "pool 'Agnry' (3) cannot grow: no declaration is named 'Agnry' and none is at its index"},
      {"not a member", {"Happy"}, static_cast<PoolID>(42), false, "pool '42' (42) cannot grow"},
  };
  for (const GrowCase& c : cases) {
    SCOPED_TRACE(c.what);
    data->poolObjects.clear();
    for (const char* name : c.names) Declare(name, 0, true, "Star");
    // A new manager for each case begins with empty queues. Start is not called, so the first
    // request has to grow the pool from nothing.
    Managers::PoolingManager* fresh = hub->gameObject()->AddComponent<Managers::PoolingManager>();
    fresh->poolingData = data.get();
    fresh->poolParent = parent;
    engine::LogCapture log;
    GameObject* object = fresh->GetGameObjectById(c.request);
    EXPECT_EQ(object != nullptr, c.made);
    if (object) {
      // The element carries the requested id, not one derived from the declaration's name: an
      // object grown from "Coins" belongs to Currency.
      EXPECT_EQ(object->GetComponent<PoolElement>()->PoolId(), c.request);
      object->SetActive(false);
      // The object has to return to the manager that made it, not to the fixture's own, which sits
      // on the same hub object.
      EXPECT_EQ(fresh->QueuedCount(c.request), 1);
    }
    if (c.log[0]) {
      EXPECT_TRUE(log.Contains(c.log)) << (log.Lines().empty() ? "" : log.Lines().front());
    } else {
      // Growing from a declaration with the matching name is normal and must log nothing.
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}

TEST_F(PoolingManagerTest, PoolIdTextIsTheMemberNameOrTheNumber) {
  EXPECT_EQ(PoolIdText(PoolID::Agnry), "Agnry");
  EXPECT_EQ(PoolIdText(PoolID::Happy2), "Happy2");
  // Values past the last member and below zero both print as numbers, so an id has to be checked
  // at both ends before it is used as an index.
  EXPECT_EQ(PoolIdText(static_cast<PoolID>(9)), "9");
  EXPECT_EQ(PoolIdText(static_cast<PoolID>(-1)), "-1");
}

}  // namespace
}  // namespace Vandrel::Testing
