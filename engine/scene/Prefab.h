#pragma once

#include <memory>
#include <string>
#include <vector>
#include "engine/core/ContentJson.h"

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class AssetDatabase;
class Scene;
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

  // The template's root as authored, for reading its data without placing it (a car
  // template's car data and icon). Built once on first use, outside every scene: its
  // components hold their authored fields but never run (no creation, enable or per-frame
  // calls), and no search, physics or drawing sees them. Changing them changes nothing that
  // Instantiate makes. nullptr (logged) when the world is gone or it cannot be built.
  GameObject* authored() const;
  // A component of that root, or of the root and its subtree, as authored; nullptr when
  // there is none.
  template <class T>
  T* GetComponent() const {
    GameObject* root = authored();
    return root ? root->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* GetComponentInChildren() const {
    GameObject* root = authored();
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
  }

 private:
  friend class AssetDatabase;
  GameObject* Build(Scene* scene, Transform* parent) const;
  GameObject* Place(Transform* parent, const Vector3* position, const Quaternion* rotation) const;

  std::string path_;
  std::shared_ptr<const ContentJson> document_;
  std::vector<const TypeInfo*> componentTypes_;  // of an instance, found by the load's check
  AssetDatabase* database_ = nullptr;
  mutable Handle<GameObject> authored_;  // the copy authored() built
};

}  // namespace engine
