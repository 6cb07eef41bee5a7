#pragma once

#include <memory>
#include <string>
#include <vector>
#include "engine/core/ContentJson.h"
#include "engine/core/FieldReader.h"

namespace engine {

class AssetDatabase;
class ContentReader;
class GameObject;
class Object;
class Prefab;
class Scene;
class Transform;
struct TypeInfo;

// Builds authored objects - scene roots, template instances and their subtrees - as objects
// that are not live yet (no callbacks), in two passes: first every object and component with
// its local id, then, once everything a reference may name exists, every component's fields.
// The caller makes the result live with World::Awaken, or calls Discard after an error,
// which removes everything silently because nothing has had a callback.
//
// An object record:
//   {"id": 1, "name": "Port", "tag": "Untagged", "layer": 0, "active": true,
//    "transform": {"position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1]},
//    "components": [{"type": "PortController", "id": 2, "enabled": true,
//                    "fields": {"speed": 2.5, "ship": 5}}],
//    "children": [ ...object records... ]}
// A template instance (the template's root record with changes):
//   {"template": "templates/Car.template.json", "id": 5, "name": "Car 1", "active": true,
//    "transform": {...}, "components": [...added...], "children": [...added...],
//    "overrides": [{"target": 3, "fields": {"speed": 4}},        // a component of the template
//                  {"target": 1, "active": false}]}              // an object of the template
// Override targets are the template's own ids; the values, like everything else in the
// placing record, refer to ids of the placing file.
class ObjectBuilder {
 public:
  // Builds into `scene` (nullptr: the active scene); objects under a parent join its scene.
  ObjectBuilder(AssetDatabase& assets, Scene* scene);
  ~ObjectBuilder();
  ObjectBuilder(const ObjectBuilder&) = delete;
  ObjectBuilder& operator=(const ObjectBuilder&) = delete;

  // Builds an object record read by `reader` (with its subtree) under `parent`, or as a root;
  // nullptr after an error.
  GameObject* Build(ContentReader& reader, const ContentJson& record, Transform* parent);
  // Builds an instance of a template under `parent`; `instance` is the placing record read by
  // `outer` (both nullptr when code instantiates the template).
  GameObject* BuildInstance(const Prefab& prefab, Transform* parent, ContentReader* outer,
                            const ContentJson* instance);
  // Sets the fields of everything built, in build order (a template's own values before the
  // placing file's overrides); false after an error.
  bool WireFields();
  // Removes everything built.
  void Discard();

  // The first error in full: file, JSON path, message.
  const std::string& error() const { return error_; }
  // The objects built at the top (scene roots, instances), in order.
  const std::vector<GameObject*>& tops() const { return tops_; }

 private:
  struct Pending {
    ContentReader* reader;
    Object* target;
    const TypeInfo* type;
    const ContentJson* fields;
    std::vector<FieldReader::Step> place;  // where the fields are, for messages
  };

  GameObject* MakeObject(ContentReader& reader, const ContentJson& record, Transform* parent);
  bool BuildComponent(ContentReader& reader, const ContentJson& record, GameObject& object);
  bool BuildParts(ContentReader& reader, const ContentJson& record, GameObject& object);
  bool ReadProperties(ContentReader& reader, const ContentJson& record, GameObject& object);
  bool ReadTransform(ContentReader& reader, const ContentJson& value, Transform& transform);
  bool ApplyOverrides(ContentReader& outer, ContentReader& inner, const ContentJson& list);
  // Takes the reader's error as the build's; returns nullptr.
  GameObject* Failed(ContentReader& reader);

  AssetDatabase* assets_;
  Scene* scene_;
  int depth_ = 0;
  std::vector<std::unique_ptr<ContentReader>> readers_;
  std::vector<Pending> pending_;
  std::vector<const Prefab*> building_;
  std::vector<GameObject*> tops_;
  std::string error_;
};

}  // namespace engine
