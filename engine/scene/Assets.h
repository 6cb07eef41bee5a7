#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/TypeInfo.h"

namespace engine {

class Prefab;

// Loads data assets, templates and resources of the current world by content path, once
// each; later calls with the same path return the same object. Failures log one line naming
// the file (and the JSON path inside it) and return nullptr.
//   auto* cars = Assets::Load<CarScriptables>("data/Cars.asset.json");
//   Prefab* car = Assets::Load<Prefab>("templates/Car.template.json");
class Assets {
 public:
  // The asset at `path` if it is a T, else nullptr (logged).
  template <class T>
  static T* Load(const std::string& path) {
    return static_cast<T*>(LoadAs(path, TypeOf<T>()));
  }
  // The resource of type T at `path` (through its registered loader), else nullptr (logged).
  template <class T>
  static std::shared_ptr<T> LoadResource(const std::string& path) {
    return std::static_pointer_cast<T>(LoadResourceAs(path, typeid(T)));
  }

  // The untyped forms of the two above; `error` (when given) receives the message instead
  // of the log.
  static Asset* LoadAs(const std::string& path, const TypeInfo& want, std::string* error = nullptr);
  static std::shared_ptr<void> LoadResourceAs(const std::string& path, const std::type_info& type,
                                              std::string* error = nullptr);
};

}  // namespace engine
