/*
 * Checks how JSON values in scene and asset files become typed fields of components, assets and
 * resources. Most tests write a small scene with one component, load it, step once and compare the
 * component's fields with what was written. The others load resources and assets directly to check
 * sharing, caching and error lines. The files go into the test's own content folder, so a test can
 * rewrite one and load it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "SceneTestSupport.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ResourceLoaders.h"
#include "engine/scene/SceneManager.h"

namespace engine::scenetest {
namespace {

// A resource kind of this test: a text file.
class Note : public Resource {
 public:
  std::string text;
};

class FieldKindsTest : public ContentTest {
 protected:
  // The loader fills in only the text. The path and name that a test reads from a Note later are
  // therefore set by the shared loading code, not here.
  FieldKindsTest() {
    ResourceLoaders::Register<Note>("Note", {".txt"},
                                    [](const std::string& file, std::string& error) {
                                      auto note = std::make_shared<Note>();
                                      note->text = ReadBytes(file);
                                      return note;
                                    });
  }
  // Loads a scene of one object with one component of `type` and the given fields.
  template <class T>
  T* Load(const std::string& type, const std::string& fields) {
    // Type and fields are spliced in as raw text, so fields must be a complete JSON object, braces
    // included.
    Write("scenes/Kinds.scene.json", R"({"objects": [{"name": "Thing", "components": [
                                        {"type": ")" +
                                         type + R"(", "fields": )" + fields + "}]}]}");
    EXPECT_TRUE(SceneManager::LoadScene("Kinds"));
    // The load takes effect in the next frame, so Find would have no object to return before this
    // step.
    world.Step();
    return Find<T>("Thing");
  }
};

TEST_F(FieldKindsTest, EveryValueKindReadsAsAuthored) {
  // JSON has no literal for infinity, so range is given as a string. The ease keys mix the short
  // form, [time, value], with the long one that also sets tangents. Three numbers for turn are
  // Euler angles in degrees.
  Mover* m = Load<Mover>("Mover", R"({
      "lanes": -3, "gear": 4, "speed": 2.5, "range": "Infinity", "loop": true, "label": "Ferry",
      "side": "Up", "offset": [1, 2], "goal": [1, 2, 3], "weights": [1, 2, 3, 4],
      "turn": [0, 90, 0], "tint": "#FF780080",
      "ease": [[0, 0], {"time": 1, "value": 2, "inTangent": 0, "outTangent": 0}],
      "stops": [0.5, 1], "sides": ["Up", "Down"],
      "wallet": {"amount": 10, "sign": "+", "history": [3]}})");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->lanes, -3);
  EXPECT_EQ(m->gear, 4);
  EXPECT_EQ(m->speed, 2.5f);
  EXPECT_TRUE(std::isinf(m->range));
  EXPECT_TRUE(m->loop);
  EXPECT_EQ(m->label, "Ferry");
  EXPECT_EQ(m->side, Side::Up);
  EXPECT_EQ(m->offset, Vector2(1, 2));
  EXPECT_EQ(m->goal, Vector3(1, 2, 3));
  EXPECT_EQ(m->weights, Vector4(1, 2, 3, 4));
  EXPECT_EQ(m->turn, Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(m->tint.ToHexRGBA(), "FF780080");
  EXPECT_EQ(m->ease.length(), 2);
  EXPECT_FLOAT_EQ(m->ease.Evaluate(1), 2);
  EXPECT_EQ(m->stops, (std::vector<float>{0.5f, 1}));
  EXPECT_EQ(m->sides, (std::vector<Side>{Side::Up, Side::Down}));
  EXPECT_EQ(m->wallet.amount, 10);
  EXPECT_EQ(m->wallet.sign, "+");
  EXPECT_EQ(m->wallet.history, (std::vector<int>{3}));
}

TEST_F(FieldKindsTest, ColoursAndRotationsHaveTheirOtherForms) {
  // Three colour numbers leave alpha at 1. Four numbers for a rotation are the quaternion x, y, z,
  // w: 0.7071068 is both the sine and the cosine of 45 degrees, which makes a turn of 90 about y.
  Mover* m = Load<Mover>("Mover", R"({"tint": [1, 0.5, 0], "turn": [0, 0.7071068, 0, 0.7071068]})");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->tint, Color(1, 0.5f, 0, 1));
  EXPECT_EQ(m->turn, Quaternion::Euler(0, 90, 0));
}

// A layer mask is authored as its bits or as a list of the layer table's names; an object's
// layer as its number or its name.
TEST_F(FieldKindsTest, LayerMasksAndLayersReadAsNumbersOrNames) {
  struct MaskCase {
    const char* authored;
    int bits;
  };
  // Names are turned into bits and joined: Car is layer 7 and Border layer 8, so 128 + 256 = 384,
  // the same mask as the number form. -1 and 4294967295 both mean all 32 bits set. Ship given
  // twice stays 1 << 9, so names are combined with or, not added.
  const MaskCase cases[] = {
      {"0", 0},
      {"384", (1 << 7) | (1 << 8)},
      {"-1", ~0},
      {"4294967295", ~0},
      {R"(["Car", "Border"])", (1 << 7) | (1 << 8)},
      {R"(["Grid"])", 1 << 6},
      {R"(["Ship", "Ship"])", 1 << 9},
      {"[]", 0},
  };
  // One object per mask, then two objects whose layers are given by name and by number.
  std::string objects;
  // Each entry ends in a comma, which is valid JSON only because the Deck and Pier objects follow.
  for (size_t i = 0; i < std::size(cases); ++i) {
    objects += R"({"name": "Mask)" + std::to_string(i) +
               R"(", "components": [{"type": "Mover", "fields": {"hits": )" + cases[i].authored +
               "}}]},";
  }
  objects += R"({"name": "Deck", "layer": "Grid", "components": [{"type": "Mover"}]},)";
  objects += R"({"name": "Pier", "layer": 11, "components": [{"type": "Mover"}]})";
  Write("scenes/Layers.scene.json", R"({"objects": [)" + objects + "]}");
  ASSERT_TRUE(SceneManager::LoadScene("Layers"));
  world.Step();
  for (size_t i = 0; i < std::size(cases); ++i) {
    // Names the authored mask in a failure, since the loop's checks share the same lines.
    SCOPED_TRACE(cases[i].authored);
    Mover* m = Find<Mover>("Mask" + std::to_string(i));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->hits.value, cases[i].bits);
  }
  ASSERT_NE(Find<Mover>("Deck"), nullptr);
  EXPECT_EQ(Find<Mover>("Deck")->gameObject()->layer(), 6);
  EXPECT_EQ(Find<Mover>("Pier")->gameObject()->layer(), 11);
}

TEST_F(FieldKindsTest, SubclassesInheritTheFieldsOfTheirRegisteredBase) {
  Truck* t = Load<Truck>("Truck", R"({"speed": 3, "axles": 4})");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->speed, 3.0f);
  EXPECT_EQ(t->axles, 4);
}

TEST_F(FieldKindsTest, NullReferencesAreEmptyAndResourcesAreShared) {
  // copy_file does not make missing parent folders, so audio must exist first.
  std::filesystem::create_directories(contentRoot + "/audio");
  std::filesystem::copy_file(std::string(FERRYPORT_CONTENT_DIR) + "/audio/Click.wav",
                             contentRoot + "/audio/Click.wav");
  Write("notes/Hello.txt", "hello");
  Mover* m = Load<Mover>("Mover", R"({"target": null, "data": null, "horn": "audio/Click.wav"})");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->target.get(), nullptr);
  EXPECT_EQ(m->data.get(), nullptr);
  ASSERT_NE(m->horn, nullptr);
  // The pointers must match: the field and a direct load share one clip.
  EXPECT_EQ(m->horn, Assets::LoadResource<AudioClip>("audio/Click.wav"));
  // The "./" is dropped before the lookup, so both spellings give one Note, whose path is the
  // plain form.
  auto note = Assets::LoadResource<Note>("notes/./Hello.txt");
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->text, "hello");
  EXPECT_EQ(note->path(), "notes/Hello.txt");
  EXPECT_EQ(note->name(), "Hello");
  EXPECT_EQ(note, Assets::LoadResource<Note>("notes/Hello.txt"));
}

TEST_F(FieldKindsTest, AssetLoadsReportTheirErrorOnceAndKeepNothing) {
  Write("data/Cars.asset.json",
        R"({"type": "CarData", "fields": {"next": "data/Bad.asset.json"}})");
  // A number is refused for an enum field, which wants a member's name. Cars refers to this file,
  // so the fault is met while loading Cars and its single line names both files, the inner one
  // first.
  Write("data/Bad.asset.json", R"({"type": "CarData", "fields": {"side": 1}})");
  LogCapture log;
  EXPECT_EQ(Assets::Load<CarData>("data/Cars.asset.json"), nullptr);
  EXPECT_EQ(log.Lines(),
            (std::vector<std::string>{
                "content/data/Bad.asset.json: /fields/side: expected a member name of Side "
                "(from content/data/Cars.asset.json: /fields/next)"}));
  // Neither asset may stay behind, not even the outer one whose own JSON is valid. That is what
  // lets the next load succeed in the same world once the inner file is rewritten.
  EXPECT_EQ(world.Service<AssetDatabase>().assetCount(), 0);
  Write("data/Bad.asset.json", R"({"type": "CarData", "fields": {"side": "Up"}})");
  EXPECT_NE(Assets::Load<CarData>("data/Cars.asset.json"), nullptr) << "a failure was cached";
  // By now the asset is loaded as a CarData, so asking for it as a Prefab gives null and a line
  // naming both types.
  EXPECT_EQ(Assets::Load<Prefab>("data/Cars.asset.json"), nullptr);
  EXPECT_EQ(log.Lines().back(), "content/data/Cars.asset.json is a CarData, not a Prefab");
}

}  // namespace
}  // namespace engine::scenetest
