#pragma once

#include <functional>
#include <string>
#include <string_view>
#include "engine/core/ContentJson.h"

namespace engine {

// Where authored content lives and how content paths are checked. Content paths are relative
// to the content root ("scenes/ManagerScene.scene.json", "data/Cars.asset.json"); a path that
// would leave the root (absolute, "..", a drive or backslashes) is refused. The program sets
// the root to the folder ContentFolder finds; tests point it at the source tree's content or
// at fixtures.
//
// The files:
//   *.scene.json     {"objects": [object records]}            (ObjectBuilder.h: records)
//   *.template.json  one object record, the template's root
//   *.asset.json     {"type": "CarScriptables", "fields": {...}}  (a registered Asset type)
// Field values are described in TypeBuilder.h; references inside a scene or template use the
// file's local ids, references to assets, templates and resources use content paths.
class Content {
 public:
  // The folder content paths are relative to.
  static const std::string& root();
  // Points content at another folder (tests); caches keyed on the root start again.
  static void SetRoot(std::string folder);
  // Grows with every SetRoot, so lists built from the folder know when to rebuild.
  static int rootVersion();

  // Checks an authored path and gives its plain form (no "." parts or doubled slashes);
  // false with `error` set when it is empty or leaves the content folder.
  static bool CheckPath(std::string_view path, std::string& normal, std::string& error);
  // The file system path of a checked content path.
  static std::string FilePath(std::string_view normal);
  // The content path of a file system path FilePath gave (resource loaders get those), or ""
  // for a file outside the content folder.
  static std::string PathOf(std::string_view file);
  // How messages name a content file: the root folder's name, then the path
  // ("content/scenes/X.scene.json").
  static std::string DisplayName(std::string_view normal);
  // True when the checked path names an existing file.
  static bool Exists(std::string_view normal);
  // Reads and parses a content file; false with `error` naming the file on failure.
  static bool ReadJson(std::string_view normal, ContentJson& out, std::string& error);

  // Reports a content error met while the game loads something (a scene, a data asset, a
  // template, a resource): logs its one line, then hands it to the error handler.
  static void ReportError(const std::string& message);
  // Called with every reported content error after it is logged (none by default). The
  // program stops there: what would follow only comes of content that is not there.
  static void SetErrorHandler(std::function<void(const std::string&)> handler);
};

}  // namespace engine
