/*
 * Turns the ids and paths written in a content file into pointers to objects, assets and
 * resources. Define fills a table of local ids while objects are built, and ReadReference looks
 * numbers up in it, so an object must be defined before a field that refers to it is read. Strings
 * go to the asset database, which may load another file. A failed read returns false and leaves
 * the output pointer null.
 */
#include "engine/scene/ContentReader.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Content.h"

namespace engine {
namespace {

constexpr std::int64_t kMinId = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaxId = std::numeric_limits<std::int64_t>::max();

bool IsSceneType(const TypeInfo& type) {
  // Types are compared by address here and in ReadLocal, which relies on TypeOf giving the same
  // TypeInfo for a type each time.
  return type.isComponent || &type == &TypeOf<GameObject>();
}

std::string Describe(const Object* object) {
  if (auto* component = dynamic_cast<const Component*>(object)) {
    return component->type().name + " on \"" + component->gameObject()->name() + "\"";
  }
  return "object \"" + object->name() + "\"";
}

}  // namespace

// The database is kept as a pointer and must outlive the reader.
ContentReader::ContentReader(AssetDatabase& assets, std::string file, bool localIds)
    : FieldReader(std::move(file)), assets_(&assets), localIds_(localIds) {}

ContentReader::~ContentReader() = default;

bool ContentReader::Define(const ContentJson& id, Object* object) {
  PathScope at(*this, "id");
  std::int64_t number = 0;
  if (!ReadInt(id, number, kMinId, kMaxId)) return false;
  // emplace does not replace an entry, so after a duplicate the id still names the first object.
  if (!ids_.emplace(number, object).second) {
    return Fail("id " + std::to_string(number) + " is used twice in this file");
  }
  return true;
}

Object* ContentReader::Find(std::int64_t id) const {
  auto found = ids_.find(id);
  return found == ids_.end() ? nullptr : found->second;
}

// The JSON kind of the value chooses the lookup: 7 is a local id, "templates/Car.template.json" is
// a path, and null is a valid empty reference. A caller that needs an object must refuse null
// itself.
bool ContentReader::ReadReference(const ContentJson& value, const TypeInfo& want, Object*& out) {
  out = nullptr;
  if (value.is_null()) return true;
  if (value.is_number()) return ReadLocal(value, want, out);
  if (value.is_string()) return ReadAsset(value, want, out);
  if (IsSceneType(want)) return Fail("expected the id of an object or component in this file");
  return Fail("expected a content path or the id of an object in this file");
}

bool ContentReader::ReadLocal(const ContentJson& value, const TypeInfo& want, Object*& out) {
  if (!localIds_) return Fail("a data asset cannot refer to scene objects");
  if (want.isAsset) return Fail("expected the content path of a " + want.name);
  std::int64_t id = 0;
  if (!ReadInt(value, id, kMinId, kMaxId)) return false;
  Object* found = Find(id);
  if (!found) return Fail("no object or component with id " + std::to_string(id) + " here");
  // An id may name either an object or one of its components, and is converted to what the field
  // wants. A GameObject field given a component's id gets the object that owns it. A component
  // field given an object's id gets the first component of that type in the object's order; if id
  // 7 is an object with two AudioSources, the first is taken.
  if (&want == &TypeOf<GameObject>()) {
    if (auto* component = dynamic_cast<Component*>(found)) found = component->gameObject();
  } else if (auto* object = dynamic_cast<GameObject*>(found); object && !want.IsInstance(found)) {
    found = nullptr;
    for (const auto& component : object->components()) {
      if (!want.IsInstance(component.get())) continue;
      found = component.get();
      break;
    }
    if (!found)
      return Fail(Describe(object) + " (id " + std::to_string(id) + ") has no " + want.name);
  }
  // Catches what the conversion leaves alone, such as the id of a component of another type.
  if (!want.IsInstance(found)) {
    return Fail("id " + std::to_string(id) + " is " + Describe(found) + ", not a " + want.name);
  }
  out = found;
  return true;
}

bool ContentReader::ReadAsset(const ContentJson& value, const TypeInfo& want, Object*& out) {
  if (IsSceneType(want)) {
    return Fail("expected the id of an object or component in this file (" + want.name +
                " is not an asset)");
  }
  const std::string& path = value.get_ref<const std::string&>();
  std::string normal;
  std::string error;
  // The lookups below use the normalised path, not the text as written.
  if (!Content::CheckPath(path, normal, error)) return Fail(error);
  if (!Content::Exists(normal)) return Fail("no such content file " + Content::DisplayName(normal));
  Asset* asset = assets_->Load(normal, error);
  if (!asset) return FailFrom(error);
  // The file may load well and still hold the wrong type, so the type is checked after loading.
  if (!want.IsInstance(asset)) {
    const TypeInfo* type = assets_->TypeOfAsset(asset);
    return Fail(Content::DisplayName(normal) + " is a " + (type ? type->name : "?") + ", not a " +
                want.name);
  }
  out = asset;
  return true;
}

// The pointer is untyped, so the wanted C++ type travels beside it as a type_info and is passed on
// to the database.
bool ContentReader::ReadResource(const ContentJson& value, const std::type_info& type,
                                 std::shared_ptr<void>& out) {
  out.reset();
  if (value.is_null()) return true;
  if (!value.is_string()) return Fail("expected the content path of a resource");
  std::string normal;
  std::string error;
  if (!Content::CheckPath(value.get_ref<const std::string&>(), normal, error)) return Fail(error);
  if (!Content::Exists(normal)) return Fail("no such content file " + Content::DisplayName(normal));
  out = assets_->LoadResource(normal, type, error);
  return out ? true : Fail(error);
}

// A component is asked for its own type, so the result is the actual type and not the base. An
// object of none of the three kinds gives nullptr.
const TypeInfo* ContentReader::TypeOfObject(const Object* object) const {
  if (auto* component = dynamic_cast<const Component*>(object)) return &component->type();
  if (dynamic_cast<const GameObject*>(object)) return &TypeOf<GameObject>();
  if (auto* asset = dynamic_cast<const Asset*>(object)) return assets_->TypeOfAsset(asset);
  return nullptr;
}

}  // namespace engine
