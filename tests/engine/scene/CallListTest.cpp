/*
 * Loads a scene in which one component holds a list of authored calls to a recording target, then
 * invokes the list and reads from the target what arrived. The fixture finds both components by
 * object name after the load. The tests shorten the list, add listeners or destroy the target
 * before invoking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/scene/SceneManager.h"

namespace engine::scenetest {
namespace {

class CallListTest : public ContentTest {
 protected:
  // A button-like Mover whose onArrive list is authored, and the Recorder it calls.
  void SetUp() override {
    Write("scenes/Calls.scene.json", R"({"objects": [
        {"id": 1, "name": "Target", "components": [{"type": "Recorder", "id": 2}]},
        {"name": "Button", "components": [{"type": "Mover", "fields": {"onArrive": [
            {"target": 2, "method": "TakeFloat", "argument": 3},
            {"target": 2, "method": "TakeText", "argument": "go"},
            {"target": 2, "method": "TakeInt"},
            {"target": 1, "method": "SetActive", "argument": false}]}}]}]})");
    ASSERT_TRUE(SceneManager::LoadScene("Calls"));
    world.Step();
    button = Find<Mover>("Button");
    target = Find<Recorder>("Target");
    ASSERT_TRUE(button && target);
  }
  Mover* button = nullptr;
  Recorder* target = nullptr;
};

TEST_F(CallListTest, AuthoredCallsTakeTheArgumentKindOfTheirMethod) {
  // Set to 5 so that the 0 expected below proves TakeInt ran with a default, not that it was never
  // called.
  target->lastInt = 5;
  button->onArrive.Invoke();
  EXPECT_EQ(target->lastFloat, 3.0f) << "a whole number for a float method";
  EXPECT_EQ(target->lastText, "go");
  EXPECT_EQ(target->lastInt, 0) << "a missing argument is the kind's default";
  EXPECT_FALSE(target->gameObject()->activeSelf());
}

TEST_F(CallListTest, ListenersRunAfterTheAuthoredCallsAndStayWithTheirList) {
  std::vector<std::string> order;
  // Leaves only the TakeFloat call with argument 3, so a listener that sees 3.000000 must have run
  // after it.
  button->onArrive.calls.resize(1);
  button->onArrive.AddListener(
      [&] { order.push_back("listener saw " + std::to_string(target->lastFloat)); });
  int second = button->onArrive.AddListener([&] { order.push_back("second"); });
  button->onArrive.RemoveListener(second);
  button->onArrive.Invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"listener saw 3.000000"}));
  // A copy takes the authored calls but none of the listeners.
  CallList copy = button->onArrive;
  EXPECT_EQ(copy.calls.size(), 1u);
  EXPECT_EQ(copy.listenerCount(), 0);
}

TEST_F(CallListTest, CallsToADestroyedTargetAreSkipped) {
  world.DestroyImmediate(target->gameObject());
  // A single call reports with false that its target is gone.
  EXPECT_FALSE(button->onArrive.calls[0].Invoke());
  button->onArrive.Invoke();  // must not touch the destroyed target
}

}  // namespace
}  // namespace engine::scenetest
