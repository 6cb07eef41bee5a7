/*
 * Turns the authored key and value lists into maps and answers lookups from them. Initialize has
 * to run first, since until then the maps are empty and every getter returns nothing.
 */
#include "framework/services/AssetManager.h"

#include "engine/core/Debug.h"

namespace {

// Adds every entry under its key; a key already there keeps its first entry.
template <class Entry, class Map>
void Fill(const std::vector<Entry>& entries, Map& map, const char* list) {
  for (const Entry& entry : entries) {
    // emplace leaves an existing key untouched and reports false, so list order decides which
    // duplicate wins.
    if (!map.emplace(entry.key, entry.value).second) {
      engine::Debug::Log(std::string("AssetManager.Initialize: ") + list + " repeats the key \"" +
                         entry.key + "\"; the first entry is kept");
    }
  }
}

// The value under `key`, or an empty one.
template <class Map>
typename Map::mapped_type Find(const Map& map, const std::string& key) {
  auto found = map.find(key);
  // A miss returns a default-made value and, unlike operator[], adds no entry to the map.
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace

void AssetManager::Initialize() {
  Fill(spriteData, sprites, "spriteData");
  Fill(prefabData, gameObjects, "prefabData");
  Fill(materialData, materials, "materialData");
  Fill(textureData, textures, "textureData");
}

std::shared_ptr<engine::Sprite> AssetManager::GetSprite(const std::string& key) const {
  return Find(sprites, key);
}

engine::Prefab* AssetManager::GetPrefab(const std::string& key) const {
  return Find(gameObjects, key).get();
}

std::shared_ptr<engine::Material> AssetManager::GetMaterial(const std::string& key) const {
  return Find(materials, key);
}

std::shared_ptr<engine::Texture2D> AssetManager::GetTexture2D(const std::string& key) const {
  return Find(textures, key);
}
