/*
 * Turns JSON content files into materials and meshes, reporting failure as a null result plus an
 * error text. Both loaders go through Open, which maps the file to a content path and parses it.
 * LoadMaterial then checks the keys and fills a new Material through a ContentReader, while
 * LoadMesh reads one enum value and asks Mesh for that shape. The helpers return false at the
 * first problem and leave the message in the reader, from which the loaders take it without the
 * file name.
 */
#include "engine/render/RenderFiles.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/Content.h"
#include "engine/scene/ContentReader.h"

namespace engine {
namespace {

using json = ContentJson;
using PathScope = FieldReader::PathScope;

// A new key must be added here, in the message of ReadMaterial and in the function that reads it;
// otherwise ReadMaterial rejects the file.
constexpr std::string_view kKeys[] = {"shader", "colors", "floats", "mainTexture", "renderQueue"};

// "Deck" for ".../materials/Deck.material.json".
std::string StemOf(const std::string& file) {
  std::size_t slash = file.rfind('/');
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  // Cutting at the first dot, not the last, drops both parts of ".material.json". A name without a
  // dot is kept whole.
  return name.substr(0, name.find('.'));
}

// The message without the file's name in front (the resource loader names the file).
std::string WithoutFile(const std::string& message, const std::string& file) {
  // The prefix is removed only when the message starts with it, so other messages pass through
  // unchanged.
  const std::string prefix = file + ": ";
  return message.compare(0, prefix.size(), prefix) == 0 ? message.substr(prefix.size()) : message;
}

std::string ShaderList() {
  std::string list;
  for (std::string_view name : Material::shaderNames()) {
    if (!list.empty()) list += ", ";
    list += name;
  }
  return list;
}

// A missing key counts as success and leaves the material's shader as it was. An unknown name
// fails with the list of valid ones, before SetShader is called.
bool ReadShader(const json& document, Material& material, FieldReader& reader) {
  auto shader = document.find("shader");
  if (shader == document.end()) return true;
  PathScope at(reader, "shader");
  std::string name;
  if (!reader.ReadString(*shader, name)) return false;
  const auto& known = Material::shaderNames();
  if (std::find(known.begin(), known.end(), name) == known.end()) {
    return reader.Fail("unknown shader \"" + name + "\" (" + ShaderList() + ")");
  }
  material.SetShader(std::move(name));
  return true;
}

// A JSON object of properties by name, each read by `read`.
template <class Read>
bool ReadNamed(const json& document, const char* key, FieldReader& reader, Read read) {
  // An absent key is fine, but a present one must hold an object, so null is refused.
  auto found = document.find(key);
  if (found == document.end()) return true;
  PathScope at(reader, key);
  if (!found->is_object()) return reader.Fail("expected an object of properties by name");
  for (const auto& [name, value] : found->items()) {
    // This scope nests inside the one for the key, so an error names the single property, such as
    // "_Color" under "colors".
    PathScope property(reader, name);
    if (!read(name, value)) return false;
  }
  return true;
}

bool ReadProperties(const json& document, Material& material, ContentReader& reader) {
  bool ok = ReadNamed(document, "colors", reader, [&](const std::string& name, const json& value) {
    Color color;
    if (!reader.ReadColor(value, color)) return false;
    material.SetColor(name, color);
    return true;
  });
  // The && skips the floats once a colour has failed, which keeps the first error as the one
  // reported.
  ok = ok && ReadNamed(document, "floats", reader, [&](const std::string& name, const json& value) {
         double number = 0;
         if (!reader.ReadReal(value, number)) return false;
         material.SetFloat(name, static_cast<float>(number));
         return true;
       });
  if (!ok) return false;
  if (auto texture = document.find("mainTexture"); texture != document.end()) {
    PathScope at(reader, "mainTexture");
    std::shared_ptr<void> loaded;
    if (!reader.ReadResource(*texture, typeid(Texture2D), loaded)) return false;
    // The cast from void is unchecked and relies on the Texture2D type requested from ReadResource
    // above; the two must change together.
    material.SetMainTexture(std::static_pointer_cast<Texture2D>(loaded));
  }
  if (auto queue = document.find("renderQueue"); queue != document.end()) {
    PathScope at(reader, "renderQueue");
    std::int64_t value = 0;
    // Values outside 0 to 5000 are refused rather than clamped.
    if (!reader.ReadInt(*queue, value, 0, 5000)) return false;
    material.SetRenderQueue(static_cast<int>(value));
  }
  return true;
}

bool ReadMaterial(const json& document, Material& material, ContentReader& reader) {
  if (!document.is_object()) return reader.Fail("expected an object of material settings");
  // Every key is checked before any setting is applied, so a misspelt key such as "color" is an
  // error instead of being ignored.
  for (const auto& [key, value] : document.items()) {
    if (std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys)) continue;
    PathScope at(reader, key);
    return reader.Fail("unknown key \"" + key +
                       "\" of a material (shader, colors, floats, mainTexture, renderQueue)");
  }
  return ReadShader(document, material, reader) && ReadProperties(document, material, reader);
}

// The content path and the JSON document of a loader's file; false with `error` set when it
// is not a readable content file.
bool Open(const std::string& file, std::string& normal, ContentJson& document, std::string& error) {
  normal = Content::PathOf(file);
  if (normal.empty()) {
    error = "not a file in the content folder";
    return false;
  }
  if (Content::ReadJson(normal, document, error)) return true;
  error = WithoutFile(error, Content::DisplayName(normal));
  return false;
}

}  // namespace

std::shared_ptr<Material> RenderFiles::LoadMaterial(const std::string& file, std::string& error) {
  // The world is needed for its AssetDatabase, which the ContentReader takes. LoadMesh needs no
  // such service and works without a world.
  World* world = World::Current();
  if (!world) {
    error = "no world is running";
    return nullptr;
  }
  std::string normal;
  ContentJson document;
  if (!Open(file, normal, document, error)) return nullptr;
  auto material = std::make_shared<Material>();
  material->SetName(StemOf(normal));
  const std::string display = Content::DisplayName(normal);
  ContentReader reader(world->Service<AssetDatabase>(), display, false);
  if (!ReadMaterial(document, *material, reader)) {
    error = WithoutFile(reader.error(), display);
    // The half-filled material is dropped here, so the caller gets either a complete one or null.
    return nullptr;
  }
  return material;
}

std::shared_ptr<Mesh> RenderFiles::LoadMesh(const std::string& file, std::string& error) {
  std::string normal;
  ContentJson document;
  if (!Open(file, normal, document, error)) return nullptr;
  const std::string display = Content::DisplayName(normal);
  FieldReader reader(display);
  auto primitive = document.is_object() ? document.find("primitive") : document.end();
  // The size test makes "primitive" the sole key: {"primitive": "Cube", "size": 2} is refused.
  if (primitive == document.end() || document.size() != 1) {
    error = "/: expected {\"primitive\": the name of a built-in shape}";
    return nullptr;
  }
  // Opened before the read so that a bad shape name is reported under "primitive".
  FieldReader::PathScope at(reader, "primitive");
  std::int64_t shape = 0;
  if (!reader.ReadEnum(*primitive, TypeOf<PrimitiveType>(), shape)) {
    error = WithoutFile(reader.error(), display);
    return nullptr;
  }
  return Mesh::Primitive(static_cast<PrimitiveType>(shape));
}

}  // namespace engine
