#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/WorldService.h"

namespace engine {

class Prefab;
class World;
struct TypeInfo;

// The world's loaded data assets (*.asset.json), templates (*.template.json) and resources:
// each is loaded on first use, then shared for the rest of the run; changes stay in memory
// and are never written back. Loads that belong together (one scene, one asset and what it
// refers to) run in a batch: when any part fails, everything the batch loaded is dropped,
// so nothing half-loaded stays behind. Reached through Assets (static) or
// World::Service<AssetDatabase>().
class AssetDatabase : public WorldService {
 public:
  // The database of `world`; made by World::Service.
  explicit AssetDatabase(World& world);
  ~AssetDatabase() override;

  // The world whose objects templates are placed into.
  World& world() const { return *world_; }

  // The data asset or template at a checked content path, loading it on first use;
  // nullptr with `error` set to the whole message on failure. An asset still loading (one
  // that refers back to itself) is handed out as it is.
  Asset* Load(const std::string& normal, std::string& error);
  // The registered type an asset was loaded as, or nullptr for an object not loaded here.
  const TypeInfo* TypeOfAsset(const Asset* asset) const;
  // The resource of C++ type `type` at a checked content path, loading it on first use.
  std::shared_ptr<void> LoadResource(const std::string& normal, const std::type_info& type,
                                     std::string& error);

  // Opens a batch; batches nest and the outermost EndBatch decides.
  void BeginBatch();
  // Closes a batch: `keep` false drops everything loaded since the outermost BeginBatch.
  void EndBatch(bool keep);

  // How many assets and templates are loaded.
  int assetCount() const { return static_cast<int>(assets_.size()); }

 private:
  struct Entry {
    std::unique_ptr<Asset> asset;
    const TypeInfo* type = nullptr;
  };

  Asset* LoadDataAsset(const std::string& normal, std::string& error);
  Asset* LoadTemplate(const std::string& normal, std::string& error);
  bool CheckTemplate(Prefab& prefab, std::string& error);
  Entry& Add(const std::string& normal, std::unique_ptr<Asset> asset, const TypeInfo& type);

  World* world_;
  std::unordered_map<std::string, Entry> assets_;
  std::unordered_map<const Asset*, const TypeInfo*> types_;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> resources_;
  std::vector<std::string> batch_;
  int batchDepth_ = 0;
  bool batchFailed_ = false;
};

}  // namespace engine
