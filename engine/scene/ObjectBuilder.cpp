/*
 * Creates object trees from JSON, with Build and BuildInstance calling each other as templates
 * nest. Names, transforms and other plain properties are set at once, while each component's
 * fields are queued in pending_ for WireFields. The queue holds pointers to readers and JSON
 * records, so those passed to Build must live until WireFields has run. After a nullptr or false,
 * the caller can read error() and call Discard.
 */
#include "engine/scene/ObjectBuilder.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/FieldCodec.h"
#include "engine/core/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Content.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/Prefab.h"

namespace engine {
namespace {

using json = ContentJson;
using PathScope = FieldReader::PathScope;

// How deep children may nest in one build (the builder recurses once per level).
constexpr int kMaxDepth = 100;

constexpr std::string_view kObjectKeys[] = {"id",     "name",      "tag",        "layer",
                                            "active", "transform", "components", "children"};
constexpr std::string_view kInstanceKeys[] = {"template", "id",       "name",      "tag",
                                              "layer",    "active",   "transform", "components",
                                              "children", "overrides"};
constexpr std::string_view kComponentKeys[] = {"type", "id", "enabled", "fields"};
constexpr std::string_view kTransformKeys[] = {"position", "rotation", "scale"};
// Overrides change values and add nothing, so "id", "components" and "children" are absent here,
// and a component override takes no "enabled".
constexpr std::string_view kObjectOverrideKeys[] = {"target", "name",   "tag",
                                                    "layer",  "active", "transform"};
constexpr std::string_view kComponentOverrideKeys[] = {"target", "fields"};

// Refuses members a record of this kind does not have (a misspelt key would be lost).
template <std::size_t N>
bool CheckKeys(FieldReader& reader, const json& record, const std::string_view (&allowed)[N],
               const char* what) {
  for (const auto& [key, value] : record.items()) {
    if (std::find(std::begin(allowed), std::end(allowed), key) != std::end(allowed)) continue;
    // The scope puts the key itself into the reported place.
    PathScope at(reader, key);
    return reader.Fail("unknown key \"" + key + "\" of " + what);
  }
  return true;
}

}  // namespace

ObjectBuilder::ObjectBuilder(AssetDatabase& assets, Scene* scene)
    : assets_(&assets), scene_(scene) {}

// Defined here because the header only declares ContentReader, and destroying the unique_ptrs
// needs the full type.
ObjectBuilder::~ObjectBuilder() = default;

GameObject* ObjectBuilder::Build(ContentReader& reader, const json& record, Transform* parent) {
  if (!record.is_object()) {
    reader.Fail("expected an object record");
    Failed(reader);
    return nullptr;
  }
  auto templatePath = record.find("template");
  if (templatePath != record.end()) {
    Object* found = nullptr;
    {
      PathScope at(reader, "template");
      // ReadReference accepts null as an empty reference, which would leave found null for the
      // cast below.
      if (templatePath->is_null()) reader.Fail("expected the content path of a template");
      if (reader.failed() || !reader.ReadReference(*templatePath, TypeOf<Prefab>(), found)) {
        Failed(reader);
        return nullptr;
      }
    }
    return BuildInstance(*static_cast<Prefab*>(found), parent, &reader, &record);
  }
  GameObject* object = nullptr;
  // Keys are checked before anything is created. A record with "template" has its own key list,
  // checked in BuildInstance.
  if (CheckKeys(reader, record, kObjectKeys, "an object"))
    object = MakeObject(reader, record, parent);
  if (!object || !BuildParts(reader, record, *object)) {
    Failed(reader);
    return nullptr;
  }
  return object;
}

// The template is built first as if it stood alone, with its own reader, and the placing record is
// then applied on top. That gives two id tables: in a scene that places a template as id 5, the
// root may be 1 inside the template and 5 in the scene.
GameObject* ObjectBuilder::BuildInstance(const Prefab& prefab, Transform* parent,
                                         ContentReader* outer, const json* instance) {
  const std::string file = Content::DisplayName(prefab.path());
  // building_ holds the templates now being built, outermost first. If A places B and B places A,
  // it holds A and B when A comes up again, and the build stops instead of recursing without end.
  if (std::find(building_.begin(), building_.end(), &prefab) != building_.end()) {
    const std::string message = "template " + file + " places an instance of itself";
    if (!outer) {
      error_ = message;
      return nullptr;
    }
    PathScope at(*outer, "template");
    outer->Fail(message);
    Failed(*outer);
    return nullptr;
  }
  // Each instance gets a new reader, so two instances of one template do not clash over ids. The
  // readers are held by unique_ptr, so inner and the pointers in pending_ stay valid when the
  // vector grows.
  readers_.push_back(std::make_unique<ContentReader>(*assets_, file, true));
  ContentReader& inner = *readers_.back();
  building_.push_back(&prefab);
  GameObject* root = Build(inner, prefab.root(), parent);
  // Popped before the failure test, so the stack stays balanced, and before the placing record is
  // applied, so that record's "children" may place the same template again.
  building_.pop_back();
  if (!root) {
    // With no placing file the inner error is final. Otherwise it is handed to the outer reader,
    // so each enclosing level sees the failure.
    if (!outer) return Failed(inner);
    outer->FailFrom(inner.error());
    return Failed(*outer);
  }
  if (!instance) return root;
  // The same properties are read again from the placing record, so its values replace the
  // template's, and those it leaves out keep the template's.
  bool ok = CheckKeys(*outer, *instance, kInstanceKeys, "a template instance") &&
            ReadProperties(*outer, *instance, *root);
  auto id = instance->find("id");
  if (ok && id != instance->end()) ok = outer->Define(*id, root);
  ok = ok && BuildParts(*outer, *instance, *root);
  auto overrides = instance->find("overrides");
  // Overrides come last, so their fields are queued behind the template's own. If the template
  // sets speed 2.5 and the override 4, WireFields writes 2.5 and then 4.
  if (ok && overrides != instance->end()) ok = ApplyOverrides(*outer, inner, *overrides);
  return ok ? root : Failed(*outer);
}

bool ObjectBuilder::WireFields() {
  for (const Pending& pending : pending_) {
    // The reader has moved on since the fields were queued, so its place is restored for messages
    // to point at the right record.
    pending.reader->Resume(pending.place);
    // All ids are defined by now, so a field may refer to an object that comes later in the file.
    // Each entry uses the reader that queued it, so an override's ids are looked up in the placing
    // file.
    if (!pending.reader->ReadFields(*pending.fields, *pending.type, *pending.target)) {
      error_ = pending.reader->error();
      return false;
    }
  }
  pending_.clear();
  return true;
}

void ObjectBuilder::Discard() {
  World& world = assets_->world();
  // Destroying the tops is enough, because every deeper object was parented below one. error_ is
  // kept, so the message can still be read afterwards.
  for (GameObject* top : tops_) {
    if (top->alive()) world.DestroyImmediate(top);
  }
  tops_.clear();
  pending_.clear();
}

GameObject* ObjectBuilder::MakeObject(ContentReader& reader, const json& record,
                                      Transform* parent) {
  GameObject* object = assets_->world().CreateObject("GameObject", scene_, false);
  // Recorded before anything can fail, so Discard also finds a half-built object. A template's
  // root is built at the depth of its instance, so an instance placed as a child is not a top.
  if (depth_ == 0) tops_.push_back(object);
  if (parent) object->transform()->SetParent(parent, false);
  if (!ReadProperties(reader, record, *object)) return nullptr;
  auto id = record.find("id");
  if (id != record.end() && !reader.Define(*id, object)) return nullptr;
  return object;
}

bool ObjectBuilder::BuildParts(ContentReader& reader, const json& record, GameObject& object) {
  auto components = record.find("components");
  if (components != record.end()) {
    PathScope at(reader, "components");
    if (!components->is_array()) return reader.Fail("expected an array of components");
    for (std::size_t i = 0; i < components->size(); ++i) {
      PathScope item(reader, i);
      if (!BuildComponent(reader, (*components)[i], object)) return false;
    }
  }
  auto children = record.find("children");
  if (children != record.end()) {
    PathScope at(reader, "children");
    if (!children->is_array()) return reader.Fail("expected an array of object records");
    // Roots have depth 0 and their children depth 1. An object at depth 100 may exist but may not
    // have a "children" array, even an empty one. A template's root adds no depth; endless nesting
    // of templates is stopped by building_.
    if (depth_ >= kMaxDepth) {
      return reader.Fail("objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    for (std::size_t i = 0; i < children->size(); ++i) {
      PathScope item(reader, i);
      // depth_ is restored before the result is tested, so a failed child leaves it correct.
      ++depth_;
      GameObject* child = Build(reader, (*children)[i], object.transform());
      --depth_;
      if (!child) return false;
    }
  }
  return true;
}

bool ObjectBuilder::BuildComponent(ContentReader& reader, const json& record, GameObject& object) {
  if (!record.is_object()) return reader.Fail("expected a component record");
  if (!CheckKeys(reader, record, kComponentKeys, "a component")) return false;
  const TypeInfo* type = nullptr;
  {
    PathScope at(reader, "type");
    auto name = record.find("type");
    std::string typeName;
    if (name == record.end()) return reader.Fail("missing: a component names its type");
    if (!reader.ReadString(*name, typeName)) return false;
    type = TypeRegistry::Find(typeName);
    if (!type) return reader.Fail("unknown type \"" + typeName + "\"");
    if (type == &TypeOf<Transform>()) {
      return reader.Fail("every object has its Transform; set it under \"transform\"");
    }
    // Refuses data assets and plain structs, which are registered but are not components, and
    // component types that cannot be created.
    if (!type->isComponent || !type->create) {
      return reader.Fail(typeName + " is not a component type");
    }
  }
  Component* component = object.AddComponent(*type);
  auto enabled = record.find("enabled");
  if (enabled != record.end()) {
    PathScope at(reader, "enabled");
    bool on = true;
    if (!reader.ReadBool(*enabled, on)) return false;
    component->SetEnabled(on);
  }
  auto id = record.find("id");
  if (id != record.end() && !reader.Define(*id, component)) return false;
  auto fields = record.find("fields");
  if (fields != record.end()) {
    PathScope at(reader, "fields");
    // Queued inside the "fields" scope, so Here() records the place of the fields themselves.
    // References in them may name objects not built yet.
    pending_.push_back(Pending{&reader, component, type, &*fields, reader.Here()});
  }
  return true;
}

// Used for object records, template instances and object overrides alike. A missing key leaves the
// object's value as it is, and keys not handled here are passed over, since CheckKeys and the
// callers deal with them.
bool ObjectBuilder::ReadProperties(ContentReader& reader, const json& record, GameObject& object) {
  for (auto member = record.begin(); member != record.end(); ++member) {
    const std::string& key = member.key();
    const json& value = member.value();
    PathScope at(reader, key);
    if (key == "name") {
      std::string name;
      if (!reader.ReadString(value, name)) return false;
      object.SetName(std::move(name));
    } else if (key == "tag") {
      std::string tag;
      if (!reader.ReadString(value, tag)) return false;
      object.SetTag(std::move(tag));
    } else if (key == "layer") {
      int layer = 0;
      if (!LayerMask::ReadLayer(value, layer, reader)) return false;
      object.SetLayer(layer);
    } else if (key == "active") {
      bool active = true;
      if (!reader.ReadBool(value, active)) return false;
      object.SetActive(active);
    } else if (key == "transform") {
      if (!ReadTransform(reader, value, *object.transform())) return false;
    }
  }
  return true;
}

// Each part is optional and set separately: an instance that gives just "position": [2, 0, 0]
// keeps a template rotation of [0, 90, 0]. Values are local, so they are relative to the parent.
bool ObjectBuilder::ReadTransform(ContentReader& reader, const json& value, Transform& transform) {
  if (!value.is_object()) return reader.Fail("expected {\"position\", \"rotation\", \"scale\"}");
  if (!CheckKeys(reader, value, kTransformKeys, "a transform")) return false;
  auto position = value.find("position");
  if (position != value.end()) {
    PathScope at(reader, "position");
    Vector3 read;
    if (!FieldCodec<Vector3>::Read(*position, read, reader)) return false;
    transform.SetLocalPosition(read);
  }
  auto rotation = value.find("rotation");
  if (rotation != value.end()) {
    PathScope at(reader, "rotation");
    Quaternion read;
    if (!FieldCodec<Quaternion>::Read(*rotation, read, reader)) return false;
    transform.SetLocalRotation(read);
  }
  auto scale = value.find("scale");
  if (scale != value.end()) {
    PathScope at(reader, "scale");
    Vector3 read;
    if (!FieldCodec<Vector3>::Read(*scale, read, reader)) return false;
    transform.SetLocalScale(read);
  }
  return true;
}

// Two readers work together: outer reads the record and reports errors, inner resolves the target
// id. Inside a nested template only the instance's own id, given by the template that places it,
// can be a target, because deeper ids are in another reader.
bool ObjectBuilder::ApplyOverrides(ContentReader& outer, ContentReader& inner, const json& list) {
  PathScope at(outer, "overrides");
  if (!list.is_array()) return outer.Fail("expected an array of overrides");
  for (std::size_t i = 0; i < list.size(); ++i) {
    PathScope item(outer, i);
    const json& change = list[i];
    if (!change.is_object()) return outer.Fail("expected an override {\"target\": id, ...}");
    Object* target = nullptr;
    {
      PathScope targetAt(outer, "target");
      auto id = change.find("target");
      if (id == change.end()) return outer.Fail("missing: the id in the template to change");
      std::int64_t number = 0;
      if (!outer.ReadInt(*id, number, INT64_MIN, INT64_MAX)) return false;
      target = inner.Find(number);
      if (!target) {
        return outer.Fail("no object or component with id " + std::to_string(number) + " in " +
                          inner.file());
      }
    }
    if (auto* component = dynamic_cast<Component*>(target)) {
      if (!CheckKeys(outer, change, kComponentOverrideKeys, "a component override")) return false;
      auto fields = change.find("fields");
      // An override with a component target and no fields is accepted and changes nothing.
      if (fields == change.end()) continue;
      PathScope fieldsAt(outer, "fields");
      // Queued with outer, not inner, so that ids in the new values mean objects of the placing
      // file.
      pending_.push_back(Pending{&outer, component, &component->type(), &*fields, outer.Here()});
    } else {
      if (!CheckKeys(outer, change, kObjectOverrideKeys, "an object override")) return false;
      // The cast relies on ids being defined for components and GameObjects alone. Object
      // properties hold no references, so they are set at once, and a later override of the same
      // object wins.
      if (!ReadProperties(outer, change, *static_cast<GameObject*>(target))) return false;
    }
  }
  return true;
}

// Called again at each level as a failure passes upwards; error_ is then replaced by the error of
// the reader at that level, ending with the outermost.
GameObject* ObjectBuilder::Failed(ContentReader& reader) {
  error_ = reader.error();
  return nullptr;
}

}  // namespace engine
