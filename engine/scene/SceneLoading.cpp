/*
 * Loads and unloads scenes in two steps. Load builds the whole scene at once but leaves it asleep
 * and marked as not loaded; Unload only marks the scene. Both queue a request, and Activate, run
 * by a frame hook, finishes it in a later frame. The operation carries the scene's handle rather
 * than a pointer, because the scene may be removed before its turn. Failures skip the queue and
 * return an operation that is already done and carries the error.
 */
#include "engine/scene/SceneLoading.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Content.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneList.h"

namespace engine {

SceneLoading::SceneLoading(World& world) : world_(&world) {
  // The hook captures this, so the object must keep its address while the hook is registered.
  hook_ = FrameHook(world, FramePhase::SceneActivation, HookOrder::kSceneLoading,
                    [this] { Activate(); });
}

std::shared_ptr<SceneOperation> SceneLoading::Load(const std::string& nameOrPath,
                                                   LoadSceneMode mode) {
  std::string file;
  std::string error;
  if (!SceneList::Resolve(nameOrPath, file, error)) return Failed(nameOrPath, error, true);
  Scene* scene = Build(file, error);
  if (!scene) return Failed(SceneList::NameOf(file), error, true);
  auto operation = std::make_shared<SceneOperation>();
  operation->sceneHandle_ = scene->handle();
  operation->sceneName_ = scene->name();
  queue_.push_back(Request{operation, true, mode, world_->clocks().frameCount});
  return operation;
}

std::shared_ptr<SceneOperation> SceneLoading::Unload(Scene* scene, const std::string& asked) {
  // The unloading flag also refuses a second request for a scene already queued for removal.
  if (!scene || scene->unloading() || !FindByHandle(scene->handle())) {
    std::string name = scene ? scene->name() : asked;
    return Failed(name, "Cannot unload scene " + name + ": it is not loaded", false);
  }
  scene->SetUnloading(true);
  auto operation = std::make_shared<SceneOperation>();
  operation->sceneHandle_ = scene->handle();
  operation->sceneName_ = scene->name();
  queue_.push_back(Request{operation, false, LoadSceneMode::Additive, world_->clocks().frameCount});
  return operation;
}

Scene* SceneLoading::Build(const std::string& file, std::string& error) {
  ContentJson document;
  if (!Content::ReadJson(file, document, error)) return nullptr;
  AssetDatabase& assets = world_->Service<AssetDatabase>();
  ContentReader reader(assets, Content::DisplayName(file), true);
  const ContentJson* objects = nullptr;
  // The document's outline is checked before a scene exists, so these failures have nothing to
  // undo. A document without "objects" gives an empty scene.
  if (!document.is_object()) {
    reader.Fail("expected a scene {\"objects\": [...]}");
  } else {
    for (const auto& [key, value] : document.items()) {
      if (key == "objects") continue;
      FieldReader::PathScope at(reader, key);
      reader.Fail("unknown key \"" + key + "\" of a scene");
      break;
    }
    auto found = document.find("objects");
    if (found != document.end()) objects = &*found;
    if (!reader.failed() && objects && !objects->is_array()) {
      FieldReader::PathScope at(reader, "objects");
      reader.Fail("expected an array of object records");
    }
  }
  if (reader.failed()) {
    error = reader.error();
    return nullptr;
  }
  Scene* scene = world_->CreateScene(SceneList::NameOf(file), SceneList::PathOf(file));
  scene->SetLoaded(false);
  assets.BeginBatch();
  ObjectBuilder builder(assets, scene);
  bool ok = true;
  if (objects) {
    FieldReader::PathScope at(reader, "objects");
    for (std::size_t i = 0; ok && i < objects->size(); ++i) {
      FieldReader::PathScope item(reader, i);
      ok = builder.Build(reader, (*objects)[i], nullptr) != nullptr;
    }
  }
  // Wiring waits until the loop has built every record, so a field can refer to an object further
  // down the file.
  ok = ok && builder.WireFields();
  assets.EndBatch(ok);
  if (!ok) {
    // The error is read before Discard, and the objects go before the scene that holds them.
    error = builder.error();
    builder.Discard();
    world_->RemoveScene(scene);
    return nullptr;
  }
  return scene;
}

void SceneLoading::Activate() {
  const std::int64_t frame = world_->clocks().frameCount;
  // Requests are queued in frame order, so testing the front is enough. One queued in frame 10
  // runs in frame 11 at the earliest, and one added by a waking component waits too, so the loop
  // ends.
  while (!queue_.empty() && queue_.front().frame < frame) {
    // Taken off the queue first, since Finish can run code that queues more.
    Request request = std::move(queue_.front());
    queue_.pop_front();
    Finish(request);
  }
}

void SceneLoading::Finish(const Request& request) {
  SceneOperation& operation = *request.operation;
  Scene* scene = FindByHandle(operation.sceneHandle_);
  operation.done_ = true;
  if (!scene) return;  // unloaded at once before its turn came
  if (!request.load) {
    world_->RemoveScene(scene);
    return;
  }
  if (request.mode == LoadSceneMode::Single) {
    // Copied because RemoveScene changes the world's list during the loop.
    std::vector<Scene*> others = world_->scenes();
    for (Scene* other : others) {
      if (other != scene) world_->RemoveScene(other);
    }
  }
  scene->SetLoaded(true);
  if (request.mode == LoadSceneMode::Single) world_->SetActiveScene(scene);
  std::vector<GameObject*> roots = scene->GetRootGameObjects();
  for (GameObject* root : roots) {
    // Waking one root can destroy a later one or move it to another scene.
    if (root->alive() && root->scene() == scene) world_->Awaken(root);
  }
}

Scene* SceneLoading::FindByHandle(int handle) const {
  for (Scene* scene : world_->scenes()) {
    if (scene->handle() == handle) return scene;
  }
  return nullptr;
}

std::shared_ptr<SceneOperation> SceneLoading::Failed(std::string sceneName, std::string error,
                                                     bool contentError) {
  if (contentError) {
    Content::ReportError(error);
  } else {
    Debug::Log(error);
  }
  auto operation = std::make_shared<SceneOperation>();
  operation->done_ = true;
  operation->sceneName_ = std::move(sceneName);
  operation->error_ = std::move(error);
  return operation;
}

}  // namespace engine
