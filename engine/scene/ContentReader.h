#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include "engine/core/ContentJson.h"

#include "engine/core/FieldReader.h"

namespace engine {

class AssetDatabase;

// Reads the fields of one content file: a scene, a template (each placed instance has its
// own reader) or a data asset. Objects and components of scenes and templates are named by
// local ids ("id": 7) that references inside the same file use; data assets and templates
// are named by content path and loaded through the world's AssetDatabase; resources go
// through the registered resource loaders.
class ContentReader : public FieldReader {
 public:
  // `file` is the display name; `localIds` is false for data assets, which have no objects.
  ContentReader(AssetDatabase& assets, std::string file, bool localIds);
  ~ContentReader() override;

  // Names an object or component by the id at the current place; false (reported) when the
  // id is not an integer or is already taken in this file.
  bool Define(const ContentJson& id, Object* object);
  // The object or component with this local id, or nullptr.
  Object* Find(std::int64_t id) const;

  // A local id (number), a data asset or template path (string) or null.
  bool ReadReference(const ContentJson& value, const TypeInfo& want, Object*& out) override;
  // A resource path (string) or null.
  bool ReadResource(const ContentJson& value, const std::type_info& type,
                    std::shared_ptr<void>& out) override;
  // Components and objects know their type; assets are asked of the database.
  const TypeInfo* TypeOfObject(const Object* object) const override;

 private:
  bool ReadLocal(const ContentJson& value, const TypeInfo& want, Object*& out);
  bool ReadAsset(const ContentJson& value, const TypeInfo& want, Object*& out);

  AssetDatabase* assets_;
  bool localIds_;
  std::unordered_map<std::int64_t, Object*> ids_;
};

}  // namespace engine
