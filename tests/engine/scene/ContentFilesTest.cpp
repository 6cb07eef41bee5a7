#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/ContentCheck.h"

namespace engine::scenetest {
namespace {

// Loads every JSON file of a content folder the way the game would and reports each failure
// with its message. The test types stand in for the game's registered types; the game's own
// content is checked by the end-to-end suite, which registers every layer's types.
void CheckEveryFile(const std::string& folder) {
  Content::SetRoot(folder);
  std::vector<std::string> files = ContentCheck::JsonFiles();
  for (const std::string& file : files) {
    World world;
    std::string error = ContentCheck::CheckFile(file);
    EXPECT_EQ(error, "") << file;
  }
}

class ContentFilesTest : public ContentTest {};

TEST_F(ContentFilesTest, EveryFixtureLoads) {
  CheckEveryFile(FixturesFolder());
  EXPECT_GE(ContentCheck::JsonFiles().size(), 4u);
}

TEST_F(ContentFilesTest, ResourceFilesAreCheckedThroughTheirLoaders) {
  Write("meshes/Box.mesh.json", R"({"primitive": "Box"})");
  Write("materials/Deck.material.json", R"({"shader": "Unlit/Color", "renderQueue": 3000})");
  Write("data/Notes.json", R"({"any": "thing"})");
  EXPECT_EQ(ContentCheck::CheckFile("meshes/Box.mesh.json"),
            "cannot load Mesh content/meshes/Box.mesh.json: /primitive: unknown member \"Box\" "
            "of PrimitiveType (Cube, Quad, Plane, Cylinder, Sphere, Cone)");
  EXPECT_EQ(ContentCheck::CheckFile("materials/Deck.material.json"), "");
  EXPECT_EQ(ContentCheck::CheckFile("data/Notes.json"), "");
}

}  // namespace
}  // namespace engine::scenetest
