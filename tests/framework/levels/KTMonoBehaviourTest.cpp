/*
 * Checks the static set-up pass over KTMonoBehaviour instances: its order by priority and its
 * optional log. Each hook appends its object's name to a shared list, which then shows the order
 * of the calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "framework/levels/KTMonoBehaviour.h"

namespace Vandrel::Managers::Game {
namespace {

// Shared by all hooks, so a test must clear it before the pass it wants to observe.
std::vector<std::string> g_setUp;

struct Hook : KTMonoBehaviour {
  void OnSceneLoadComplete() override { g_setUp.push_back(name()); }
};

TEST(KTMonoBehaviourTest, SetsUpEveryInstanceByPriorityKeepingDiscoveryOrderForTies) {
  engine::World world;
  struct Case {
    const char* name;
    int priority;
    bool active;
  };
  // The inactive "five b" must still be set up, and after "five a", because equal priorities keep
  // the order in which they were found.
  for (Case c : {Case{"five a", 5, true}, Case{"minus one", -1, true}, Case{"five b", 5, false},
                 Case{"zero", 0, true}}) {
    engine::GameObject* object = world.CreateObject(c.name);
    object->AddComponent<Hook>()->priorityLevel = c.priority;
    object->SetActive(c.active);
  }
  engine::Scene* other = world.CreateScene("Level");
  // Priority 1 in another scene must land between 0 and 5, which shows that scenes are sorted
  // together.
  world.CreateObject("other scene", other)->AddComponent<Hook>()->priorityLevel = 1;
  g_setUp.clear();
  KTMonoBehaviour::Initialize();
  EXPECT_EQ(g_setUp,
            (std::vector<std::string>{"minus one", "zero", "other scene", "five a", "five b"}));
  EXPECT_EQ(KTMonoBehaviour::SetUpOrder().size(), 5u);
}

TEST(KTMonoBehaviourTest, LogsEachSetUpWhenAskedTo) {
  engine::World world;
  world.CreateObject("Port")->AddComponent<Hook>()->priorityLevel = 2;
  engine::Debug::SetStderr(false);
  engine::LogCapture log;
  KTMonoBehaviour::setLog(true);
  KTMonoBehaviour::Initialize();
  // The switch is static and would otherwise stay on for later tests.
  KTMonoBehaviour::setLog(false);
  EXPECT_TRUE(log.Contains("Initializing :... Port ("));
  EXPECT_TRUE(log.Contains(")-Priority:2"));
  engine::Debug::SetStderr(true);
}

}  // namespace
}  // namespace Vandrel::Managers::Game
