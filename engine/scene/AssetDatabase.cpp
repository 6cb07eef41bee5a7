/*
 * Loads data assets and templates from JSON on first request and keeps them by path, with types_
 * as a side index from asset pointer to registered type. Load wraps the work in a batch; an asset
 * that refers to others leads back into Load, which nests the batches. Both loaders register the
 * new asset through Add before it is filled or checked, and when the outermost batch closes after
 * a failure, the paths noted in batch_ are taken out again. Resources have a cache of their own
 * that batches do not touch.
 */
#include "engine/scene/AssetDatabase.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

#include "engine/scene/Content.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/ResourceLoaders.h"

namespace engine {
namespace {

bool EndsWith(const std::string& text, std::string_view end) {
  // The size test comes first because the subtraction would wrap around for a text shorter than
  // the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// "data/Cars.asset.json" -> "Cars": the name a loaded asset carries.
std::string StemOf(const std::string& normal) {
  std::size_t slash = normal.rfind('/');
  std::string name = slash == std::string::npos ? normal : normal.substr(slash + 1);
  // Cuts at the first dot, so "a.b.asset.json" gives "a".
  std::size_t dot = name.find('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

AssetDatabase::AssetDatabase(World& world) : world_(&world) {}

AssetDatabase::~AssetDatabase() = default;

Asset* AssetDatabase::Load(const std::string& normal, std::string& error) {
  auto found = assets_.find(normal);
  // This lookup also ends reference cycles: an asset met again while its fields are being read is
  // already registered and is returned from here.
  if (found != assets_.end()) return found->second.asset.get();
  BeginBatch();
  Asset* asset = nullptr;
  if (EndsWith(normal, ".asset.json")) {
    asset = LoadDataAsset(normal, error);
  } else if (EndsWith(normal, ".template.json")) {
    asset = LoadTemplate(normal, error);
  } else {
    error = Content::DisplayName(normal) +
            ": not a data asset (*.asset.json) or an object template (*.template.json)";
  }
  EndBatch(asset != nullptr);
  return asset;
}

const TypeInfo* AssetDatabase::TypeOfAsset(const Asset* asset) const {
  auto found = types_.find(asset);
  return found == types_.end() ? nullptr : found->second;
}

std::shared_ptr<void> AssetDatabase::LoadResource(const std::string& normal,
                                                  const std::type_info& type, std::string& error) {
  // The C++ type is part of the key, so one file can be held as two kinds of resource. A failed
  // load is not stored, and the next request tries again.
  auto key = std::make_pair(std::type_index(type), normal);
  auto found = resources_.find(key);
  if (found != resources_.end()) return found->second;
  std::shared_ptr<void> made = ResourceLoaders::Load(type, normal, error);
  if (made) resources_.emplace(std::move(key), made);
  return made;
}

void AssetDatabase::BeginBatch() {
  batchDepth_++;
}

// A failure sticks until the outermost batch closes: after an inner EndBatch(false), an outer
// EndBatch(true) still drops everything noted in batch_. Dropping destroys the assets, so pointers
// Load gave out during that batch must not be used afterwards.
void AssetDatabase::EndBatch(bool keep) {
  if (!keep) batchFailed_ = true;
  if (--batchDepth_ > 0) return;
  if (batchFailed_) {
    // Newest first, so an asset goes before the ones it was loading when it failed.
    for (auto path = batch_.rbegin(); path != batch_.rend(); ++path) {
      auto entry = assets_.find(*path);
      if (entry == assets_.end()) continue;
      // Goes first, because its key is read from the entry the next line destroys.
      types_.erase(entry->second.asset.get());
      assets_.erase(entry);
    }
  }
  batch_.clear();
  batchFailed_ = false;
}

// Must run inside a batch, with a path not yet in assets_. The returned reference stays valid
// while nested loads add more entries, since an unordered_map does not move its elements when it
// grows.
AssetDatabase::Entry& AssetDatabase::Add(const std::string& normal, std::unique_ptr<Asset> asset,
                                         const TypeInfo& type) {
  asset->SetName(StemOf(normal));
  types_[asset.get()] = &type;
  Entry& entry = assets_[normal];
  entry.asset = std::move(asset);
  entry.type = &type;
  batch_.push_back(normal);
  return entry;
}

Asset* AssetDatabase::LoadDataAsset(const std::string& normal, std::string& error) {
  ContentJson document;
  if (!Content::ReadJson(normal, document, error)) return nullptr;
  ContentReader reader(*this, Content::DisplayName(normal), false);
  if (!document.is_object()) {
    reader.Fail("expected an object with \"type\" and \"fields\"");
    error = reader.error();
    return nullptr;
  }
  // The first unknown key fails the load, so a misspelled "fields" is reported rather than passed
  // over.
  for (const auto& [key, value] : document.items()) {
    if (key == "type" || key == "fields") continue;
    FieldReader::PathScope at(reader, key);
    reader.Fail("unknown key \"" + key + "\" (a data asset has \"type\" and \"fields\")");
    error = reader.error();
    return nullptr;
  }
  const TypeInfo* type = nullptr;
  {
    FieldReader::PathScope at(reader, "type");
    std::string name;
    if (!document.contains("type")) {
      reader.Fail("missing: a data asset names its type");
    } else if (reader.ReadString(document["type"], name)) {
      type = TypeRegistry::Find(name);
      if (!type) {
        reader.Fail("unknown type \"" + name + "\"");
      } else if (!type->createAsset || type == &TypeOf<Prefab>()) {
        // Templates have their own file form and loader, so Prefab is refused here. Clearing type
        // sends this case through the same exit as a missing or unknown one.
        reader.Fail(name + " is not a data asset type");
        type = nullptr;
      }
    }
  }
  if (!type) {
    error = reader.error();
    return nullptr;
  }
  Entry& entry = Add(normal, type->createAsset(), *type);
  auto fields = document.find("fields");
  if (fields != document.end()) {
    FieldReader::PathScope at(reader, "fields");
    // On failure the half-read entry stays in assets_ until Load's EndBatch(false) marks the batch
    // for dropping and the outermost one removes it.
    if (!reader.ReadFields(*fields, *type, *entry.asset)) {
      error = reader.error();
      return nullptr;
    }
  }
  return entry.asset.get();
}

Asset* AssetDatabase::LoadTemplate(const std::string& normal, std::string& error) {
  auto document = std::make_shared<ContentJson>();
  if (!Content::ReadJson(normal, *document, error)) return nullptr;
  auto prefab = std::make_unique<Prefab>();
  prefab->path_ = normal;
  prefab->document_ = std::move(document);
  prefab->database_ = this;
  Entry& entry = Add(normal, std::move(prefab), TypeOf<Prefab>());
  // Add took over the pointer, so the template is reached through its entry from here on.
  auto* added = static_cast<Prefab*>(entry.asset.get());
  if (!CheckTemplate(*added, error)) return nullptr;
  return added;
}

bool AssetDatabase::CheckTemplate(Prefab& prefab, std::string& error) {
  // A trial build into a scene no search sees; nothing made here ever goes live. It also
  // tells which component types an instance carries.
  Scene* scratch = world_->CreateScene("(template check)");
  scratch->SetLoaded(false);
  ObjectBuilder builder(*this, scratch);
  GameObject* root = builder.BuildInstance(prefab, nullptr, nullptr, nullptr);
  bool ok = root && builder.WireFields();
  if (!ok) error = builder.error();
  if (ok) {
    // The types have to be collected before Discard. Each is listed once, in the order first met.
    for (const Component* component : root->GetComponentsInChildren<Component>(true)) {
      const TypeInfo* type = &component->type();
      auto& types = prefab.componentTypes_;
      if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
  }
  // Both cleanup steps run whether or not the build succeeded; the error text was copied out
  // above.
  builder.Discard();
  world_->RemoveScene(scratch);
  return ok;
}

}  // namespace engine
