// Speed of content loading: a scene of 1,000 objects with 3 components each (100 roots of
// 9 children, every component with authored fields, a third of them references), from the
// file to live objects that have had their creation, enable and first-frame calls. Target:
// at most 20 ms. Also: parsing alone, building alone, and placing a template instance.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/core/World.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Content.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneLoading.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace engine;

enum class Lane { Left, Middle, Right };

// Three components of the sizes gameplay components have.
class Spinner : public Component {
 public:
  float speed = 0;
  Vector3 axis;
  bool local = false;
  void Awake() override {}
};

class Label : public Component {
 public:
  std::string text;
  int count = 0;
  Lane lane = Lane::Left;
  std::vector<float> stops;
};

class Link : public Component {
 public:
  Handle<GameObject> target;
  Handle<Spinner> spinner;
  Color tint;
};

void RegisterBenchTypes() {
  RegisterEnum<Lane>("Lane")
      .Value("Left", Lane::Left)
      .Value("Middle", Lane::Middle)
      .Value("Right", Lane::Right);
  RegisterType<Spinner>("Spinner")
      .Field("speed", &Spinner::speed)
      .Field("axis", &Spinner::axis)
      .Field("local", &Spinner::local);
  RegisterType<Label>("Label")
      .Field("text", &Label::text)
      .Field("count", &Label::count)
      .Field("lane", &Label::lane)
      .Field("stops", &Label::stops);
  RegisterType<Link>("Link")
      .Field("target", &Link::target)
      .Field("spinner", &Link::spinner)
      .Field("tint", &Link::tint);
}

nlohmann::json ObjectRecord(int id) {
  using nlohmann::json;
  const char* lanes[] = {"Left", "Middle", "Right"};
  json spinner = {{"type", "Spinner"},
                  {"fields", {{"speed", id * 0.5}, {"axis", {0, 1, 0}}, {"local", id % 2 == 0}}}};
  json label = {{"type", "Label"},
                {"fields",
                 {{"text", "Object " + std::to_string(id)},
                  {"count", id},
                  {"lane", lanes[id % 3]},
                  {"stops", {0.25, 0.5, 1.0}}}}};
  json link = {{"type", "Link"},
               {"fields",
                {{"target", id % 3 == 0 ? json(id == 1 ? 1 : id - 1) : json(nullptr)},
                 {"spinner", id},
                 {"tint", "#FF7800"}}}};
  spinner["id"] = id;  // links name the object, or its spinner through the object's id
  return json{{"id", id},
              {"name", "Object " + std::to_string(id)},
              {"transform", {{"position", {id, 0, id * 0.5}}, {"rotation", {0, id % 360, 0}}}},
              {"components", {std::move(spinner), std::move(label), std::move(link)}}};
}

// 100 roots of 9 children: 1,000 objects, 3,000 components.
std::string BigScene() {
  nlohmann::json objects = nlohmann::json::array();
  int id = 1;
  for (int root = 0; root < 100; ++root) {
    nlohmann::json record = ObjectRecord(id++);
    record["components"][0]["id"] = 100000 + id;
    record["children"] = nlohmann::json::array();
    for (int child = 0; child < 9; ++child) {
      nlohmann::json below = ObjectRecord(id++);
      below["components"][0]["id"] = 100000 + id;
      record["children"].push_back(std::move(below));
    }
    objects.push_back(std::move(record));
  }
  return nlohmann::json{{"objects", std::move(objects)}}.dump(1);
}

// A small template like a car: a root and four children, two components each.
std::string CarTemplate() {
  nlohmann::json root = ObjectRecord(1);
  root["components"].erase(1);
  root["children"] = nlohmann::json::array();
  for (int i = 2; i <= 5; ++i) {
    nlohmann::json wheel = ObjectRecord(i);
    wheel["components"].erase(1);
    root["children"].push_back(std::move(wheel));
  }
  for (auto& component : root["components"]) component.erase("id");
  for (auto& child : root["children"]) {
    for (auto& component : child["components"]) component.erase("id");
  }
  return root.dump(1);
}

// A content folder with the benchmark's files, removed at the end.
class BenchContent {
 public:
  BenchContent() {
    std::string pattern = std::filesystem::temp_directory_path() / "ferryport-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) return;
    path_ = pattern + "/content";
    std::filesystem::create_directories(path_ + "/scenes");
    std::filesystem::create_directories(path_ + "/templates");
    std::ofstream(path_ + "/scenes/Big.scene.json") << BigScene();
    std::ofstream(path_ + "/templates/Car.template.json") << CarTemplate();
    Content::SetRoot(path_);
    RegisterEngineTypes();
    RegisterBenchTypes();
  }
  ~BenchContent() {
    std::error_code error;
    if (!path_.empty())
      std::filesystem::remove_all(std::filesystem::path(path_).parent_path(), error);
  }
  bool ok() const { return !path_.empty(); }

 private:
  std::string path_;
};

// From the request to live objects: build, activation in the next frame, first-frame calls.
void BM_LoadScene1000x3(benchmark::State& state) {
  BenchContent content;
  World world;
  for (auto _ : state) {
    auto load = SceneManager::LoadSceneAsync("Big");
    world.Step();
    if (!load->isDone() || load->failed()) {
      state.SkipWithError("the scene did not load");
      break;
    }
    state.PauseTiming();
    SceneManager::UnloadScene("Big");
    world.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadScene1000x3)->Unit(benchmark::kMillisecond);

// Reading and parsing the file alone.
void BM_ParseScene1000x3(benchmark::State& state) {
  BenchContent content;
  for (auto _ : state) {
    ContentJson document;
    std::string error;
    if (!Content::ReadJson("scenes/Big.scene.json", document, error)) {
      state.SkipWithError(error.c_str());
      break;
    }
    benchmark::DoNotOptimize(document);
  }
}
BENCHMARK(BM_ParseScene1000x3)->Unit(benchmark::kMillisecond);

// Parsing and building the objects, without making them live.
void BM_BuildScene1000x3(benchmark::State& state) {
  BenchContent content;
  World world;
  SceneLoading& loading = world.Service<SceneLoading>();
  for (auto _ : state) {
    std::string error;
    Scene* scene = loading.Build("scenes/Big.scene.json", error);
    if (!scene) {
      state.SkipWithError(error.c_str());
      break;
    }
    state.PauseTiming();
    world.RemoveScene(scene);
    world.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildScene1000x3)->Unit(benchmark::kMillisecond);

// Placing one live instance of a five-object template (what a pool does when it grows).
void BM_InstantiateTemplate(benchmark::State& state) {
  BenchContent content;
  World world;
  Prefab* car = Assets::Load<Prefab>("templates/Car.template.json");
  if (!car) {
    state.SkipWithError("the template did not load");
    return;
  }
  int placed = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(car->Instantiate(Vector3(1, 0, 1), Quaternion::identity()));
    if (++placed % 1000 == 0) {
      state.PauseTiming();
      world.RemoveScene(world.activeScene());
      world.Step();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
