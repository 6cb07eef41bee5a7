#pragma once

#include <string>
#include <vector>

namespace engine {

// Loads content files the way the game does, to find content errors before the game meets
// them: scenes are built and dropped again, data assets and templates are loaded into the
// current world's database, resource files of a registered loader (materials, meshes) are
// loaded through it, any other JSON file is parsed. Every type the files name must
// be registered first.
class ContentCheck {
 public:
  // The message of the first error in a content file (a checked content path), or "".
  static std::string CheckFile(const std::string& file);
  // Every *.json file under the content root, as content paths in sorted order.
  static std::vector<std::string> JsonFiles();
};

}  // namespace engine
