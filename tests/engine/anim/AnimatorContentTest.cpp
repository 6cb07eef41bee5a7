#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/scene/Assets.h"
#include "scene/SceneTestSupport.h"

namespace engine::scenetest {
namespace {

// A controller file of one layer "Base" with the states Hidden and Shown, where `hidden`
// is the rest of the Hidden state's record and `layer` the rest of the layer's record.
std::string Controller(const std::string& hidden, const std::string& layer = "") {
  return R"({"type": "AnimatorController", "fields": {"layers": [{"name": "Base", )" + layer +
         R"("states": [{"name": "Hidden")" + hidden + R"(}, {"name": "Shown"}]}]}})";
}

// A transition or a default state that names a missing state is a content error that names
// the file; a controller whose names are all found loads.
TEST_F(ContentTest, AnAnimatorControllerNamingAMissingStateIsRefusedAtLoad) {
  struct Case {
    const char* what;
    std::string file;
    std::string error;  // "" when the controller loads
  };
  const std::string where = "content/anim/Panel.asset.json: ";
  const Case cases[] = {
      {"every name found",
       Controller(R"(, "transitions": [{"destination": "Shown", "hasExitTime": true}])",
                  R"("defaultState": "Hidden", "anyStateTransitions": [{"destination": "Hidden",
                     "hasExitTime": true}], )"),
       ""},
      {"a transition to a missing state",
       Controller(R"(, "transitions": [{"destination": "Shwn", "hasExitTime": true}])"),
       R"(layers[0] ("Base"): state "Hidden" leads to "Shwn", which is not a state of the layer)"},
      {"an any-state transition to a missing state",
       Controller("", R"("anyStateTransitions": [{"destination": "Open"}], )"),
       R"(layers[0] ("Base"): an any-state transition leads to "Open", which is not a state)"},
      {"a missing default state", Controller("", R"("defaultState": "Closed", )"),
       R"(layers[0] ("Base"): defaultState "Closed", which is not a state of the layer)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World fresh;
    Write("anim/Panel.asset.json", c.file);
    LogCapture log;
    AnimatorController* controller = Assets::Load<AnimatorController>("anim/Panel.asset.json");
    if (c.error.empty()) {
      EXPECT_NE(controller, nullptr) << ::testing::PrintToString(log.Lines());
      continue;
    }
    EXPECT_EQ(controller, nullptr);
    ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(log.Lines()[0].rfind(where, 0), 0u) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find(c.error), std::string::npos) << log.Lines()[0];
  }
}

}  // namespace
}  // namespace engine::scenetest
