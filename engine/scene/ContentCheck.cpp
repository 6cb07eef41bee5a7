/*
 * Finds errors in a content file by sending it down the loading path that its name selects.
 * CheckFile needs a current World, whose services load the scenes and assets; each branch reports
 * into one error string, and that string is the result. JsonFiles walks the content folder and
 * needs no world.
 */
#include "engine/scene/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Content.h"
#include "engine/scene/ResourceLoaders.h"
#include "engine/scene/SceneLoading.h"

namespace engine {
namespace {

bool EndsWith(const std::string& text, std::string_view end) {
  // The size test comes first: for "a.json" and ".scene.json" the start would be 6 - 11, which
  // wraps round, and compare would throw.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string ContentCheck::CheckFile(const std::string& file) {
  World* world = World::Current();
  if (!world) return "No world is running: cannot check " + file;
  AssetDatabase& database = world->Service<AssetDatabase>();  // registers the engine's types
  std::string error;
  if (EndsWith(file, ".scene.json")) {
    Scene* scene = world->Service<SceneLoading>().Build(file, error);
    if (scene) world->RemoveScene(scene);
  } else if (EndsWith(file, ".asset.json") || EndsWith(file, ".template.json")) {
    database.Load(file, error);
  } else if (const ResourceLoaders::Entry* loader = ResourceLoaders::ForFile(file)) {
    ResourceLoaders::LoadWith(*loader, file, error);
  } else {
    ContentJson document;
    Content::ReadJson(file, document, error);
  }
  return error;
}

std::vector<std::string> ContentCheck::JsonFiles() {
  std::vector<std::string> files;
  std::error_code error;
  std::filesystem::path root(Content::root());
  std::filesystem::recursive_directory_iterator walk(root, error), end;
  // With an error_code nothing throws: a root that cannot be opened gives an empty list, and a
  // failed step ends the walk with the files found so far.
  for (; !error && walk != end; walk.increment(error)) {
    if (!walk->is_regular_file(error)) continue;
    std::string file = walk->path().lexically_relative(root).generic_string();
    if (EndsWith(file, ".json")) files.push_back(file);
  }
  // Directory order is unspecified, so sorting makes the list the same on every run.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace engine
