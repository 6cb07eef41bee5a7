/*
 * Feeds broken scenes, assets, templates and resources to the scene loader and checks the exact
 * line it reports, down to the path of the faulty JSON value. A table holds one entry per mistake,
 * and one parameterized test writes the entry's files, loads the scene and checks that the error
 * appears once and that no scene, asset or object is left. A last test checks which failures are
 * passed on to the content error handler.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneManager.h"

namespace engine::scenetest {
namespace {

// A content error: the files to write, the object record that goes wrong (placed after a
// healthy first object, so something is always built before the error), and the one line
// the load must report.
struct ErrorCase {
  // Becomes the last part of the test's name, so it must be unique in the table and, as gtest
  // demands, hold only letters, digits or underscores.
  const char* name;
  std::string badObject;  // the second object of scenes/Bad.scene.json; "" for rawScene
  // The whole logged line: the file, the path of the faulty value inside it, then the reason.
  std::string message;
  // Path and text of each extra file. Paths leave out the content/ that the messages show in front
  // of them.
  std::vector<std::pair<std::string, std::string>> files = {};
  std::string rawScene = "";  // the whole scene file instead
  bool prefixOnly = false;    // the message starts with `message`
};

// Ends in a colon and a space. Entries that need the bare file name, for the "(from ...)" part of
// a message, cut off those two characters.
const std::string kScene = "content/scenes/Bad.scene.json: ";
// Indices count from 0, so objects/1 is the second object, the one that goes wrong.
const std::string kMover = "/objects/1/components/0/fields/";
const std::string kFirst = kMover;  // the fields of the second object's only component
// Ids belong to the file they stand in: an override with target 2 means this Mover, although id 2
// in the scene around it is the Recorder of the first object.
const std::string kCarTemplate = R"({"id": 1, "name": "Car", "components": [
    {"type": "Mover", "id": 2}]})";

// The second object with one component of `type` and these fields.
std::string WithComponent(const std::string& type, const std::string& fields) {
  // `fields` is pasted in as it is, so it must be a complete JSON object. Type Mover with
  // {"speed": "fast"} gives {"name": "Second", "components": [{"type": "Mover", "fields":
  // {"speed": "fast"}}]}, and the faulty value then sits at kMover + "speed".
  return R"({"name": "Second", "components": [{"type": ")" + type + R"(", "fields": )" + fields +
         "}]}";
}

std::string MoverWith(const std::string& fields) {
  return WithComponent("Mover", fields);
}

// An object whose children nest 101 levels below it, and where the builder stops.
ErrorCase TooDeep() {
  std::string record = R"({"name": "leaf"})";
  std::string path = "/objects/1";
  // Each pass wraps the record in one more parent, from the leaf outwards, so the leaf ends 101
  // levels below /objects/1.
  for (int level = 0; level < 101; ++level) record = R"({"children": [)" + record + "]}";
  // One step fewer than the nesting: the object at level 100 is still allowed, and the error is
  // reported on its "children" key, which would open level 101.
  for (int level = 0; level < 100; ++level) path += "/children/0";
  return {"ObjectsNestedTooDeep", record,
          kScene + path + "/children: objects nested deeper than 100 levels"};
}

// Where an error is reported depends on what was being read. A mistake inside a data asset or a
// template is placed in that file, with "(from ...)" naming the scene value that led there. A
// sprite, material or mesh that cannot be loaded is placed at the scene field that names it, and
// the resource's own error follows in the same line.
const std::vector<ErrorCase>& Cases() {
  // Built on the first call and kept. Several entries lean on the healthy first object, whose id
  // is 1 and whose Recorder has id 2: DuplicateId takes 1 again, and "buddy" fails with 1 because
  // that object has no Mover, and with 2 because that component is a Recorder. Range entries go
  // past the limit: 300 for a field that ends at 255, and 4294967296, one more than the largest
  // layer mask; masks may also be negative, down to -2147483648.
  static const std::vector<ErrorCase> cases = {
      TooDeep(),
      {"BadJson",
       "",
       "content/scenes/Bad.scene.json: bad JSON: parse error at line 1",
       {},
       R"({"objects": [)",
       true},
      {"UnknownSceneKey",
       "",
       kScene + "/objets: unknown key \"objets\" of a scene",
       {},
       R"({"objets": []})"},
      {"UnknownObjectKey", R"({"name": "Second", "compnents": []})",
       kScene + "/objects/1/compnents: unknown key \"compnents\" of an object"},
      {"UnknownType", R"({"components": [{"type": "Nope"}]})",
       kScene + "/objects/1/components/0/type: unknown type \"Nope\""},
      {"AssetTypeAsComponent", R"({"components": [{"type": "CarData"}]})",
       kScene + "/objects/1/components/0/type: CarData is not a component type"},
      {"TransformAsComponent", R"({"components": [{"type": "Transform"}]})",
       kScene + "/objects/1/components/0/type: every object has its Transform; set it under "
                "\"transform\""},
      {"UnknownField", MoverWith(R"({"sped": 1})"),
       kScene + kMover + "sped: unknown field \"sped\" of Mover"},
      {"NumberAsText", MoverWith(R"({"speed": "fast"})"),
       kScene + kMover + "speed: expected a number"},
      {"FractionForInteger", MoverWith(R"({"wallet": {"amount": 1.5}})"),
       kScene + kMover + "wallet/amount: expected an integer"},
      {"UnknownRecordField", MoverWith(R"({"wallet": {"cash": 1}})"),
       kScene + kMover + "wallet/cash: unknown field \"cash\" of Wallet"},
      {"BadListElement", MoverWith(R"({"stops": [1, "x"]})"),
       kScene + kMover + "stops/1: expected a number"},
      {"UnknownEnumMember", MoverWith(R"({"side": "Left"})"),
       kScene + kMover + "side: unknown member \"Left\" of Side (Down, Up)"},
      {"ShortVector", MoverWith(R"({"goal": [1, 2]})"),
       kScene + kMover + "goal: expected an array of 3 numbers"},
      {"ColourName", MoverWith(R"({"tint": "red"})"),
       kScene + kMover + "tint: expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]"},
      {"IntegerOutOfRange", MoverWith(R"({"gear": 300})"),
       kScene + kMover + "gear: 300 is out of range 0..255"},
      {"LayerOutOfRange", R"({"name": "Second", "layer": 40})",
       kScene + "/objects/1/layer: 40 is out of range 0..31"},
      {"UnknownLayerName", R"({"name": "Second", "layer": "Boats"})",
       kScene + "/objects/1/layer: no layer is named \"Boats\""},
      {"LayerOfTheWrongKind", R"({"name": "Second", "layer": true})",
       kScene + "/objects/1/layer: expected an integer"},
      {"UnknownNameInLayerMask", MoverWith(R"({"hits": ["Car", "Cars"]})"),
       kScene + kMover + "hits/1: no layer is named \"Cars\""},
      {"LayerMaskAsOneName", MoverWith(R"({"hits": "Car"})"),
       kScene + kMover + "hits: expected a layer mask: a number or a list of layer names"},
      {"LayerMaskOutOfRange", MoverWith(R"({"hits": 4294967296})"),
       kScene + kMover + "hits: 4294967296 is out of range -2147483648..4294967295"},
      {"DuplicateId", R"({"id": 1, "name": "Second"})",
       kScene + "/objects/1/id: id 1 is used twice in this file"},
      {"UnresolvedId", MoverWith(R"({"target": 99})"),
       kScene + kMover + "target: no object or component with id 99 here"},
      {"ObjectWithoutTheComponent", MoverWith(R"({"buddy": 1})"),
       kScene + kMover + "buddy: object \"First\" (id 1) has no Mover"},
      {"ComponentOfAnotherType", MoverWith(R"({"buddy": 2})"),
       kScene + kMover + "buddy: id 2 is Recorder on \"First\", not a Mover"},
      {"PathUpAndOut", MoverWith(R"({"data": "../secret.asset.json"})"),
       kScene + kMover + "data: path \"../secret.asset.json\" leaves content/"},
      {"AbsolutePath", MoverWith(R"({"data": "/etc/passwd"})"),
       kScene + kMover + "data: path \"/etc/passwd\" leaves content/"},
      {"MissingAsset", MoverWith(R"({"data": "data/Missing.asset.json"})"),
       kScene + kMover + "data: no such content file content/data/Missing.asset.json"},
      {"AssetOfAnotherType",
       MoverWith(R"({"data": "templates/Car.template.json"})"),
       kScene + kMover + "data: content/templates/Car.template.json is a Prefab, not a CarData",
       {{"templates/Car.template.json", kCarTemplate}}},
      {"ErrorInsideAsset",
       MoverWith(R"({"data": "data/Bad.asset.json"})"),
       "content/data/Bad.asset.json: /fields/speed: expected a number (from " +
           kScene.substr(0, kScene.size() - 2) + ": " + kMover + "data)",
       {{"data/Bad.asset.json", R"({"type": "CarData", "fields": {"speed": "x"}})"}}},
      {"UnknownAssetType",
       MoverWith(R"({"data": "data/Bad.asset.json"})"),
       "content/data/Bad.asset.json: /type: unknown type \"Nope\" (from " +
           kScene.substr(0, kScene.size() - 2) + ": " + kMover + "data)",
       {{"data/Bad.asset.json", R"({"type": "Nope"})"}}},
      {"ErrorInsideTemplate",
       R"({"template": "templates/Bad.template.json"})",
       "content/templates/Bad.template.json: /components/0/type: unknown type \"Nope\" (from " +
           kScene.substr(0, kScene.size() - 2) + ": /objects/1/template)",
       {{"templates/Bad.template.json", R"({"components": [{"type": "Nope"}]})"}}},
      {"TemplatePlacesItself",
       R"({"template": "templates/Loop.template.json"})",
       "content/templates/Loop.template.json: /children/0/template: template "
       "content/templates/Loop.template.json places an instance of itself (from " +
           kScene.substr(0, kScene.size() - 2) + ": /objects/1/template)",
       {{"templates/Loop.template.json",
         R"({"name": "Loop", "children": [{"template": "templates/Loop.template.json"}]})"}}},
      {"OverrideOfUnknownTarget",
       R"({"template": "templates/Car.template.json", "overrides": [{"target": 42}]})",
       kScene + "/objects/1/overrides/0/target: no object or component with id 42 in "
                "content/templates/Car.template.json",
       {{"templates/Car.template.json", kCarTemplate}}},
      {"OverrideOfTheWrongKind",
       R"({"template": "templates/Car.template.json",
           "overrides": [{"target": 2, "fields": {"speed": true}}]})",
       kScene + "/objects/1/overrides/0/fields/speed: expected a number",
       {{"templates/Car.template.json", kCarTemplate}}},
      {"CallOfUnknownMethod", MoverWith(R"({"onArrive": [{"target": 2, "method": "Nope"}]})"),
       kScene + kMover + "onArrive/0/method: no method Nope on Recorder"},
      {"CallArgumentOfTheWrongKind",
       MoverWith(R"({"onArrive": [{"target": 2, "method": "TakeInt", "argument": "x"}]})"),
       kScene + kMover + "onArrive/0/argument: expected an integer"},
      {"CallArgumentNotTaken",
       MoverWith(R"({"onArrive": [{"target": 2, "method": "Ping", "argument": 1}]})"),
       kScene + kMover + "onArrive/0/argument: Ping takes no argument"},
      {"ResourceOfTheWrongFormat",
       MoverWith(R"({"horn": "audio/Horn.ogg"})"),
       kScene + kMover +
           "horn: AudioClip resources are read from .wav files, not \"audio/Horn.ogg\"",
       {{"audio/Horn.ogg", "not a sound"}}},
      {"MissingSprite", WithComponent("Image", R"({"sprite": "sprites/Missing.png"})"),
       kScene + kFirst + "sprite: no such content file content/sprites/Missing.png"},
      {"UnreadableSprite",
       WithComponent("Image", R"({"sprite": "sprites/Broken.png"})"),
       kScene + kFirst +
           "sprite: cannot load Sprite content/sprites/Broken.png: unknown image type",
       {{"sprites/Broken.png", "not a picture"}}},
      {"UnknownShader",
       WithComponent("MeshRenderer", R"({"materials": ["materials/Glass.material.json"]})"),
       kScene + kFirst +
           "materials/0: cannot load Material content/materials/Glass.material.json: /shader: "
           "unknown shader \"Glass\" (Standard, Unlit/Color, Unlit/Texture, Gradient, "
           "Sprites/Default, Particles)",
       {{"materials/Glass.material.json", R"({"shader": "Glass"})"}}},
      {"MaterialColourOfTheWrongKind",
       WithComponent("MeshRenderer", R"({"materials": ["materials/Deck.material.json"]})"),
       kScene + kFirst +
           "materials/0: cannot load Material content/materials/Deck.material.json: "
           "/colors/_Color: expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]",
       {{"materials/Deck.material.json", R"({"colors": {"_Color": 3}})"}}},
      {"UnknownPrimitive",
       WithComponent("MeshFilter", R"({"mesh": "meshes/Box.mesh.json"})"),
       kScene + kFirst +
           "mesh: cannot load Mesh content/meshes/Box.mesh.json: /primitive: unknown member "
           "\"Box\" of PrimitiveType (Cube, Quad, Plane, Cylinder, Sphere, Cone)",
       {{"meshes/Box.mesh.json", R"({"primitive": "Box"})"}}},
  };
  return cases;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one ContentTest already has.
class ContentErrorTest : public ContentTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ContentErrorTest, FailsWithOneMessageAndLeavesNothingBehind) {
  const ErrorCase& c = GetParam();
  // The extra files must be in place before the load, or the entry would fail with a missing file
  // instead of its own error.
  for (const auto& [path, text] : c.files) Write(path, text);
  // A non-empty `rawScene` replaces everything. Otherwise the bad object is joined on after the
  // healthy one, which puts it at /objects/1, where the expected messages look for it.
  Write("scenes/Bad.scene.json", !c.rawScene.empty()
                                     ? c.rawScene
                                     : R"({"objects": [{"id": 1, "name": "First", "components": [
                                   {"type": "Recorder", "id": 2}]}, )" +
                                           c.badObject + "]}");
  // Compared with the count after the load, so scenes that the world already has do not matter.
  const size_t scenesBefore = world.scenes().size();

  // Has to exist before the load, since the error is logged during the next call.
  LogCapture log;
  auto load = SceneManager::LoadSceneAsync("Bad");

  // Stops the test here if the count is wrong, because the checks below read Lines()[0].
  ASSERT_EQ(log.Lines().size(), 1u) << testing::PrintToString(log.Lines());
  if (c.prefixOnly) {
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "starts with"; otherwise the result is npos.
    EXPECT_EQ(log.Lines()[0].rfind(c.message, 0), 0u) << log.Lines()[0];
  } else {
    EXPECT_EQ(log.Lines()[0], c.message);
  }
  // No frame has been stepped yet: a load that fails is finished by the time LoadSceneAsync
  // returns.
  EXPECT_TRUE(load->isDone());
  EXPECT_EQ(load->error(), log.Lines()[0]);
  EXPECT_EQ(SceneManager::GetSceneByName("Bad"), nullptr);
  EXPECT_EQ(world.scenes().size(), scenesBefore);
  // Covers assets that were read without trouble too, such as the car template in
  // OverrideOfTheWrongKind, where only the override is at fault.
  EXPECT_EQ(world.Service<AssetDatabase>().assetCount(), 0);
  // Gives anything left over from the failed load two frames in which its callbacks would run and
  // be recorded.
  world.StepFrames(2);
  EXPECT_TRUE(Take().empty()) << "a half-built object had a callback";
  // The first object's Recorder is healthy, so it would be the one still counted if the loader did
  // not clear away what it had built.
  EXPECT_EQ(Recorder::alive, 0);
}

// The generator turns each entry's `name` into the test's name, so a failing run shows the kind of
// mistake and not an index.
INSTANTIATE_TEST_SUITE_P(Content, ContentErrorTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every content error the game meets while it loads reaches the error handler, once, with its
// logged line; failures that are not the content's do not.
TEST_F(ContentTest, ContentErrorsAndOnlyThoseReachTheErrorHandler) {
  Write("scenes/Bad.scene.json",
        R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})");
  Write("data/Broken.asset.json", "{");
  std::vector<std::string> handled;
  // The handler writes to `handled` by reference, so it must not be called once that vector is
  // gone.
  Content::SetErrorHandler([&](const std::string& line) { handled.push_back(line); });
  struct Case {
    const char* what;
    std::function<void()> load;
    bool contentError;
  };
  const Case cases[] = {
      {"a scene with an unknown type", [] { SceneManager::LoadSceneAsync("Bad"); }, true},
      {"a scene that is not there", [] { SceneManager::LoadScene("Missing"); }, true},
      {"a data asset of bad JSON", [] { Assets::Load<CarData>("data/Broken.asset.json"); }, true},
      {"a load whose caller takes the error",
       [] {
         // The same broken file as in the entry before, but here the caller passes a string for
         // the error. The failure is then the caller's to deal with and does not go to the
         // handler.
         std::string error;
         Assets::LoadAs("data/Broken.asset.json", TypeOf<CarData>(), &error);
       },
       false},
      {"an unload of a scene not loaded", [] { SceneManager::UnloadSceneAsync("Missing"); }, false},
  };
  for (const Case& c : cases) {
    // A new capture for each case, together with the cleared `handled`, keeps the lines of one
    // load out of the next comparison.
    LogCapture log;
    handled.clear();
    c.load();
    if (c.contentError) {
      // Comparing the two lists whole checks both that the handler ran once and that it was given
      // the very line that was logged.
      ASSERT_EQ(log.Lines().size(), 1u) << c.what;
      EXPECT_EQ(handled, log.Lines()) << c.what;
    } else {
      // Only the handler is checked here; whether such a failure is logged is left open.
      EXPECT_TRUE(handled.empty()) << c.what;
    }
  }
  Content::SetErrorHandler(nullptr);
}

}  // namespace
}  // namespace engine::scenetest
