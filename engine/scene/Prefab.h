#pragma once

#include <memory>
#include <string>
#include <vector>
#include "engine/core/ContentJson.h"

#include "engine/core/Asset.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class AssetDatabase;
class GameObject;
class Transform;
struct TypeInfo;

// An object template (*.template.json): one authored subtree, loaded once per path and
// checked when loaded. Fields typed Handle<Prefab> refer to one by its content path;
// Instantiate (or SceneManager::Instantiate) places a new live copy of the subtree.
class Prefab : public Asset {
 public:
  // An empty template; AssetDatabase fills it from a file.
  Prefab();
  ~Prefab() override;

  // The template's content path, e.g. "templates/Car.template.json".
  const std::string& path() const { return path_; }
  // The template's root object record as authored.
  const ContentJson& root() const;

  // Places an instance named after the template's root plus "(Clone)": under `parent` with
  // the template's own local placement, or as a root of the active scene. Its components get
  // their creation and enable calls now and their first-frame calls in the next frame.
  // nullptr (logged) when the world is gone or the instance cannot be built.
  GameObject* Instantiate(Transform* parent = nullptr) const;
  // As above, at a world position and rotation.
  GameObject* Instantiate(const Vector3& position, const Quaternion& rotation,
                          Transform* parent = nullptr) const;
  // True when an instance carries a component of `type` (or of a type derived from it)
  // anywhere in its subtree, placed templates included; known once the template is loaded.
  bool Holds(const TypeInfo& type) const;

 private:
  friend class AssetDatabase;
  GameObject* Place(Transform* parent, const Vector3* position, const Quaternion* rotation) const;

  std::string path_;
  std::shared_ptr<const ContentJson> document_;
  std::vector<const TypeInfo*> componentTypes_;  // of an instance, found by the load's check
  AssetDatabase* database_ = nullptr;
};

}  // namespace engine
