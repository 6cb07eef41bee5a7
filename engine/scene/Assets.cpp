#include "engine/scene/Assets.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Content.h"

namespace engine {
namespace {

// A content error: to the caller's `error` when given, else reported (see Content).
void Report(std::string message, std::string* error) {
  if (error) {
    *error = std::move(message);
  } else {
    Content::ReportError(message);
  }
}

// The checked form of `path` in the current world's database, or nullptr (reported).
AssetDatabase* Prepare(const std::string& path, std::string& normal, std::string* error) {
  World* world = World::Current();
  if (!world) {
    // Not a fault of the content: code that loads with no world running.
    std::string message = "No world is running: cannot load " + path;
    if (error) {
      *error = message;
    } else {
      Debug::Log(message);
    }
    return nullptr;
  }
  std::string reason;
  if (!Content::CheckPath(path, normal, reason)) {
    Report(reason, error);
    return nullptr;
  }
  if (!Content::Exists(normal)) {
    Report("no such content file " + Content::DisplayName(normal), error);
    return nullptr;
  }
  return &world->Service<AssetDatabase>();
}

}  // namespace

Asset* Assets::LoadAs(const std::string& path, const TypeInfo& want, std::string* error) {
  std::string normal;
  AssetDatabase* database = Prepare(path, normal, error);
  if (!database) return nullptr;
  std::string reason;
  Asset* asset = database->Load(normal, reason);
  if (!asset) {
    Report(reason, error);
    return nullptr;
  }
  if (!want.IsInstance(asset)) {
    const TypeInfo* type = database->TypeOfAsset(asset);
    Report(Content::DisplayName(normal) + " is a " + (type ? type->name : "?") + ", not a " +
               want.name,
           error);
    return nullptr;
  }
  return asset;
}

std::shared_ptr<void> Assets::LoadResourceAs(const std::string& path, const std::type_info& type,
                                             std::string* error) {
  std::string normal;
  AssetDatabase* database = Prepare(path, normal, error);
  if (!database) return nullptr;
  std::string reason;
  std::shared_ptr<void> resource = database->LoadResource(normal, type, reason);
  if (!resource) Report(reason, error);
  return resource;
}

}  // namespace engine
