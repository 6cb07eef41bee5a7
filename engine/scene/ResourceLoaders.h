#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/Resource.h"

namespace engine {

// The loaders that turn content files into resources, by C++ type and file extension. A
// module registers its loaders once at start-up, e.g. the renderer:
//   ResourceLoaders::Register<Sprite>("Sprite", {".png"},
//       [](const std::string& file, std::string& error) { return Sprite::Load(file, error); });
// Then a field `std::shared_ptr<Sprite> icon;` is authored as "icon": "sprites/Coin.png".
// A loader gets the file system path and returns the resource, or nullptr with `error` set
// to a short reason (the content loader adds the file and the JSON path).
class ResourceLoaders {
 public:
  // A type-erased loader.
  using Loader = std::function<std::shared_ptr<void>(const std::string& file, std::string& error)>;

  // One registered loader.
  struct Entry {
    std::type_index type;
    std::string kind;                     // e.g. "Sprite", for messages
    std::vector<std::string> extensions;  // e.g. {".png"}, lower case
    Loader load;
    void (*setPath)(void* resource, const std::string& path);  // for Resource types
  };

  // Registers (or replaces) the loader for resources of type T from files with these
  // extensions.
  template <class T>
  static void Register(std::string kind, std::vector<std::string> extensions,
                       std::function<std::shared_ptr<T>(const std::string&, std::string&)> load) {
    void (*setPath)(void*, const std::string&) = nullptr;
    if constexpr (std::is_base_of_v<Resource, T>) setPath = &SetResourcePath<T>;
    Add(Entry{std::type_index(typeid(T)), std::move(kind), std::move(extensions),
              [load = std::move(load)](const std::string& file, std::string& error) {
                return std::shared_ptr<void>(load(file, error));
              },
              setPath});
  }

  // The loader for type `type` that reads the extension of `path`; nullptr with `error` set
  // when none does.
  static const Entry* Find(const std::type_info& type, std::string_view path, std::string& error);
  // The first loader registered for the extension of `path`, whatever its type, or nullptr.
  static const Entry* ForFile(std::string_view path);
  // Loads a resource through its loader; `normal` is a checked content path.
  static std::shared_ptr<void> Load(const std::type_info& type, const std::string& normal,
                                    std::string& error);
  // Loads a checked content path through this loader; nullptr with `error` set (naming the
  // file) on failure.
  static std::shared_ptr<void> LoadWith(const Entry& entry, const std::string& normal,
                                        std::string& error);

 private:
  template <class T>
  static void SetResourcePath(void* resource, const std::string& path) {
    static_cast<Resource*>(static_cast<T*>(resource))->SetPath(path);
  }
  static void Add(Entry entry);
};

}  // namespace engine
