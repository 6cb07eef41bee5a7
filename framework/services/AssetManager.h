#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Prefab.h"
#include "framework/services/DictionaryData.h"

// The asset registry: authored sprites, object templates, materials and textures fetched by
// a key instead of a direct reference. Keys are exact (case-sensitive) and unique within a
// kind; the four kinds are separate, so one key may name a sprite and a template at once.
class AssetManager : public engine::Asset {
 public:
  using SpriteEntry = Vandrel::Data::DictionaryData<std::shared_ptr<engine::Sprite>>;
  using PrefabEntry = Vandrel::Data::DictionaryData<engine::Handle<engine::Prefab>>;
  using MaterialEntry = Vandrel::Data::DictionaryData<std::shared_ptr<engine::Material>>;
  using TextureEntry = Vandrel::Data::DictionaryData<std::shared_ptr<engine::Texture2D>>;

  // Fills the four maps from the authored lists, in order; a repeated key within a kind
  // keeps the first entry and logs the key.
  void Initialize();
  // The asset stored under `key`, or nothing when the key is not there.
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& key) const;
  engine::Prefab* GetPrefab(const std::string& key) const;
  std::shared_ptr<engine::Material> GetMaterial(const std::string& key) const;
  std::shared_ptr<engine::Texture2D> GetTexture2D(const std::string& key) const;

  std::vector<SpriteEntry> spriteData;
  std::vector<PrefabEntry> prefabData;
  std::vector<MaterialEntry> materialData;
  std::vector<TextureEntry> textureData;

  std::map<std::string, std::shared_ptr<engine::Sprite>> sprites;
  std::map<std::string, engine::Handle<engine::Prefab>> gameObjects;
  std::map<std::string, std::shared_ptr<engine::Material>> materials;
  std::map<std::string, std::shared_ptr<engine::Texture2D>> textures;
};
