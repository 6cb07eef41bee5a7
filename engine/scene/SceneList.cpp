/*
 * Maps scene names to content files and turns names and paths into one another. Scan fills a
 * shared index, All refreshes it when the content root's version differs, and Resolve reads it
 * only for bare names; paths are checked against the content folder directly. The reference that
 * All returns is the index itself, so a later Scan changes what it holds.
 */
#include "engine/scene/SceneList.h"

#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/scene/Content.h"

namespace engine {
namespace {

constexpr std::string_view kFileEnd = ".scene.json";
constexpr std::string_view kPathEnd = ".scene";

struct Index {
  int rootVersion = 0;
  std::map<std::string, std::string> files;  // name -> content file
};

Index& TheIndex() {
  static Index index;
  return index;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

void SceneList::Scan() {
  Index& index = TheIndex();
  index.files.clear();
  index.rootVersion = Content::rootVersion();
  // The error_code forms keep a missing or unreadable folder from throwing; the walk just ends
  // early.
  std::error_code error;
  std::filesystem::path root(Content::root());
  std::filesystem::recursive_directory_iterator walk(root, error), end;
  // Sorting by path fixes which duplicate wins, whatever order the folder walk gives:
  // a/Main.scene.json beats b/Main.scene.json.
  std::map<std::string, std::string> found;  // content file -> name, sorted by path
  for (; !error && walk != end; walk.increment(error)) {
    if (!walk->is_regular_file(error)) continue;
    std::string file = walk->path().lexically_relative(root).generic_string();
    if (EndsWith(file, kFileEnd)) found.emplace(file, NameOf(file));
  }
  for (const auto& [file, name] : found) {
    auto [at, added] = index.files.emplace(name, file);
    if (!added) {
      Debug::Log("Two scenes are named " + name + ": " + Content::DisplayName(at->second) +
                 " and " + Content::DisplayName(file) + "; loading by name uses the first");
    }
  }
}

const std::map<std::string, std::string>& SceneList::All() {
  if (TheIndex().rootVersion != Content::rootVersion()) Scan();
  return TheIndex().files;
}

std::string SceneList::PathOf(std::string_view fileOrPath) {
  std::string path(fileOrPath);
  // 5 is the length of ".json": "scenes/X.scene.json" becomes "scenes/X.scene".
  if (EndsWith(path, kFileEnd)) path.resize(path.size() - 5);
  return path;
}

std::string SceneList::NameOf(std::string_view fileOrPath) {
  std::string path = PathOf(fileOrPath);
  std::size_t slash = path.rfind('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (EndsWith(name, kPathEnd)) name.resize(name.size() - kPathEnd.size());
  return name;
}

bool SceneList::Resolve(std::string_view nameOrPath, std::string& file, std::string& error) {
  // A slash or a scene ending marks a path, so "X.scene" means a file directly in the content
  // root, not a name to look up.
  bool isPath = nameOrPath.find('/') != std::string_view::npos || EndsWith(nameOrPath, kPathEnd) ||
                EndsWith(nameOrPath, kFileEnd);
  if (isPath) {
    std::string wanted(nameOrPath);
    if (EndsWith(wanted, kPathEnd)) wanted += ".json";
    if (!EndsWith(wanted, kFileEnd)) {
      error = "\"" + wanted + "\" is not a scene path (*.scene or *.scene.json)";
      return false;
    }
    if (!Content::CheckPath(wanted, file, error)) return false;
    if (!Content::Exists(file)) {
      error = "no scene file " + Content::DisplayName(file);
      return false;
    }
    return true;
  }
  const auto& files = All();
  auto found = files.find(std::string(nameOrPath));
  if (found == files.end()) {
    Scan();  // a scene written since the last scan
    // Scan clears the map, which makes the old iterator invalid, so the name must be looked up
    // again.
    found = TheIndex().files.find(std::string(nameOrPath));
  }
  if (found == TheIndex().files.end()) {
    error = "no scene named \"" + std::string(nameOrPath) + "\" under " + Content::DisplayName("");
    return false;
  }
  file = found->second;
  return true;
}

}  // namespace engine
