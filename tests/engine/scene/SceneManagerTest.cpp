/*
 * Checks when scene loads and unloads take effect, and in what order the objects' callbacks run.
 * The fixture writes small scenes whose Recorder components add lines such as "a.Awake" to a
 * shared journal; a test requests an operation, steps the world and takes the journal to compare.
 * Requests are queued and completed in a later frame, so the tests look both before and after a
 * step. Only UnloadScene acts at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

namespace engine::scenetest {
namespace {

using Lines = std::vector<std::string>;

// Waits for a scene operation in a routine, as the boot and level loaders do, and notes
// when it sees it done.
class Waiter : public Component {
 public:
  // The name is taken by value because the coroutine outlives the call: a reference could dangle
  // after the first wait. That wait also puts the request inside a stepped frame, so the journal
  // shows the frame of the request and the frame in which it is done.
  Routine LoadThenWait(std::string scene) {
    co_await NextFrame{};
    auto load = SceneManager::LoadSceneAsync(scene);
    Recorder::journal.push_back("requested in frame " + std::to_string(Time::frameCount()));
    while (!load->isDone()) co_await NextFrame{};
    Recorder::journal.push_back("done seen in frame " + std::to_string(Time::frameCount()));
  }
};

// Scenes A, B and C, each with one recorded object named after the scene in lower case.
class SceneManagerTest : public ContentTest {
 protected:
  SceneManagerTest() {
    // Each scene gets two objects, so that order within a scene can be checked: scene B holds "b"
    // and "b2".
    for (const char* name : {"A", "B", "C"}) {
      std::string object(1, static_cast<char>(name[0] - 'A' + 'a'));
      Write(std::string("scenes/") + name + ".scene.json",
            R"({"objects": [{"name": ")" + object + R"(", "components": [{"type": "Recorder"}]},
                            {"name": ")" +
                object + R"(2", "components": [{"type": "Recorder"}]}]})");
    }
  }
  // Loads scenes and steps until they are live, then forgets the journal.
  void Loaded(std::initializer_list<const char*> names) {
    for (const char* name : names) ASSERT_TRUE(SceneManager::LoadScene(name));
    world.Step();
    // Taking the journal drops the Awake, OnEnable and Start lines of the setup, so a test
    // compares only what it causes itself.
    Take();
  }
  int Recorders() { return static_cast<int>(world.FindObjectsOfType<Recorder>().size()); }
};

TEST_F(SceneManagerTest, AsyncLoadActivatesInALaterFrameBeforeItsWaiterSeesItDone) {
  auto* waiter = world.CreateObject("Loader")->AddComponent<Waiter>();
  waiter->StartRoutine(waiter->LoadThenWait("A"));
  world.Step();
  EXPECT_EQ(Take(), (Lines{"requested in frame 1"}));
  Scene* loading = SceneManager::GetSceneByName("A");
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(loading->isLoaded());
  EXPECT_EQ(Recorders(), 0) << "a loading scene's objects are found";
  world.Step();
  // Both objects are awake and enabled before either one starts, and the waiting routine resumes
  // after that in the same frame. Code that waits for a load can thus rely on Start having run.
  EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable", "a2.Awake", "a2.OnEnable", "a.Start",
                           "a2.Start", "done seen in frame 2"}));
  EXPECT_TRUE(loading->isLoaded());
  EXPECT_EQ(Recorders(), 2);
}

TEST_F(SceneManagerTest, LoadRequestedBeforeTheActivationPhaseStillWaitsAFrame) {
  std::shared_ptr<SceneOperation> load;
  // The hook runs in each frame, so the check on load keeps it to one request. Input comes before
  // the phase that activates scenes, yet the load must not finish in the frame that asked for it.
  world.AddHook(FramePhase::Input, [&] {
    if (!load) load = SceneManager::LoadSceneAsync("A");
  });
  world.Step();
  EXPECT_FALSE(load->isDone());
  EXPECT_TRUE(Take().empty());
  world.Step();
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(Recorders(), 2);
}

TEST_F(SceneManagerTest, PlainLoadTakesEffectInTheNextFrame) {
  // A scene can be given by its path without the .json ending as well as by its bare name.
  EXPECT_TRUE(SceneManager::LoadScene("scenes/B.scene"));
  EXPECT_TRUE(Take().empty());
  world.Step();
  EXPECT_EQ(Take(),
            (Lines{"b.Awake", "b.OnEnable", "b2.Awake", "b2.OnEnable", "b.Start", "b2.Start"}));
  EXPECT_EQ(SceneManager::GetSceneByPath("scenes/B.scene.json"), SceneManager::GetSceneByName("B"));
}

TEST_F(SceneManagerTest, AsyncUnloadDestroysInTheNextFrameButSparesMovedObjects) {
  Loaded({"A", "B"});
  GameObject* moved = Find<Recorder>("a2")->gameObject();
  // a2 now belongs to B, so unloading A must destroy only "a".
  SceneManager::MoveGameObjectToScene(moved, SceneManager::GetSceneByName("B"));
  auto unload = SceneManager::UnloadSceneAsync("A");
  // The scene leaves the list as soon as the unload is requested, though its objects live on until
  // the next step.
  EXPECT_EQ(SceneManager::GetSceneByName("A"), nullptr) << "a scene being unloaded is found";
  EXPECT_FALSE(unload->isDone());
  EXPECT_TRUE(Take().empty());
  world.Step();
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_TRUE(moved->alive());
  EXPECT_EQ(SceneManager::sceneCount(), 1);
}

TEST_F(SceneManagerTest, ImmediateUnloadDestroysAtOnce) {
  Loaded({"A"});
  EXPECT_TRUE(SceneManager::UnloadScene("A"));
  // Objects go in the reverse of their creation order, each one disabled and then destroyed before
  // the next.
  EXPECT_EQ(Take(), (Lines{"a2.OnDisable", "a2.OnDestroy", "a.OnDisable", "a.OnDestroy"}));
  EXPECT_FALSE(SceneManager::UnloadScene("A"));
  EXPECT_EQ(SceneManager::sceneCount(), 0);
}

TEST_F(SceneManagerTest, UnloadRequestedBeforeALoadFinishesNoLaterThanIt) {
  Loaded({"A"});
  auto unload = SceneManager::UnloadSceneAsync("A");
  auto load = SceneManager::LoadSceneAsync("B");
  world.Step();
  EXPECT_TRUE(unload->isDone() && load->isDone());
  Lines seen = Take();
  ASSERT_EQ(seen.size(), 10u);
  EXPECT_EQ(seen[0], "a2.OnDisable");
  EXPECT_EQ(seen[3], "a.OnDestroy");
  EXPECT_EQ(seen[4], "b.Awake");
}

TEST_F(SceneManagerTest, RequestsCompleteInTheOrderTheyWereMade) {
  auto load = SceneManager::LoadSceneAsync("C");
  // C is still loading here, and the unload is queued behind the load instead of being refused.
  // Both complete in one step, so the objects wake and are destroyed without reaching Start.
  auto unload = SceneManager::UnloadSceneAsync("C");
  EXPECT_FALSE(load->isDone());
  world.Step();
  EXPECT_TRUE(load->isDone() && unload->isDone());
  EXPECT_EQ(Take(), (Lines{"c.Awake", "c.OnEnable", "c2.Awake", "c2.OnEnable", "c2.OnDisable",
                           "c2.OnDestroy", "c.OnDisable", "c.OnDestroy"}));
}

TEST_F(SceneManagerTest, SingleLoadReplacesEveryOtherSceneAndBecomesActive) {
  Loaded({"A", "B"});
  ASSERT_TRUE(SceneManager::LoadScene("C", LoadSceneMode::Single));
  EXPECT_EQ(SceneManager::sceneCount(), 3);  // C is listed, not loaded yet
  world.Step();
  Lines seen = Take();
  // The old scenes are torn down, A's last object first, before the new scene's objects finish
  // starting.
  EXPECT_EQ(seen.front(), "a2.OnDisable");
  EXPECT_EQ(seen.back(), "c2.Start");
  EXPECT_EQ(SceneManager::sceneCount(), 1);
  EXPECT_EQ(SceneManager::GetActiveScene(), SceneManager::GetSceneByName("C"));
}

TEST_F(SceneManagerTest, SceneListAndActiveScene) {
  Loaded({"A", "B"});
  ASSERT_TRUE(SceneManager::LoadScene("C"));
  Scene* a = SceneManager::GetSceneAt(0);
  Scene* b = SceneManager::GetSceneAt(1);
  // C is still loading but already has its place in the list, after the scenes requested before
  // it.
  Scene* c = SceneManager::GetSceneAt(2);
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(a->name(), "A");
  EXPECT_EQ(b->path(), "scenes/B.scene");
  EXPECT_EQ(SceneManager::GetSceneAt(3), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene(), a) << "the first scene loaded is active";
  EXPECT_FALSE(SceneManager::SetActiveScene(c)) << "a scene still loading became active";
  EXPECT_TRUE(SceneManager::SetActiveScene(b));
  // New objects are put in the active scene, so after the switch this one belongs to B.
  EXPECT_EQ(GameObject::Create("made now")->scene(), b);
}

TEST_F(SceneManagerTest, UnknownScenesAreRefusedWithOneLine) {
  LogCapture log;
  auto load = SceneManager::LoadSceneAsync("Nowhere");
  auto unload = SceneManager::UnloadSceneAsync("Nowhere");
  // A refused request comes back already done and failed, without a step, so a routine waiting on
  // isDone does not wait for ever.
  EXPECT_TRUE(load->isDone() && load->failed());
  EXPECT_TRUE(unload->isDone() && unload->failed());
  EXPECT_EQ(log.Lines(), (Lines{"no scene named \"Nowhere\" under content/",
                                "Cannot unload scene Nowhere: it is not loaded"}));
  // A path that climbs out of the content folder with ".." is refused.
  EXPECT_FALSE(SceneManager::LoadScene("scenes/../../etc.scene"));
}

}  // namespace
}  // namespace engine::scenetest
