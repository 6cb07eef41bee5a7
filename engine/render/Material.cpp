/*
 * Keeps a material's properties in short name and value lists that are searched in order, and maps
 * the shader name to a drawing program. SetShader adds the colours its program starts with but
 * keeps those already there, so switching shaders does not lose earlier settings. Reading a
 * missing name gives a fallback and adds nothing.
 */
#include "engine/render/Material.h"

#include <set>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// A shader name the renderer knows and the program it selects.
struct NamedShader {
  std::string_view name;
  ShaderKind kind;
};

constexpr NamedShader kShaders[] = {
    {"Standard", ShaderKind::Lit},
    {"Unlit/Color", ShaderKind::Unlit},
    {"Unlit/Texture", ShaderKind::Unlit},
    {"Gradient", ShaderKind::Gradient},
    {"Sprites/Default", ShaderKind::VertexColor},
    {"Particles", ShaderKind::VertexColor},
};

ShaderKind KindOf(const std::string& shader) {
  for (const NamedShader& known : kShaders) {
    if (known.name == shader) return known.kind;
  }
  // Shared by all materials for the life of the process, so each unknown name is logged once,
  // however many materials use it. No lock guards it.
  static std::set<std::string> reported;
  if (reported.insert(shader).second) {
    Debug::Log("Material: unknown shader '" + shader + "', drawn as Standard");
  }
  return ShaderKind::Lit;
}

// The pointer leads into the vector and may dangle once Put adds an entry, so callers copy the
// value at once.
template <class T>
const T* Find(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
  for (const auto& [key, value] : list) {
    if (key == name) return &value;
  }
  return nullptr;
}

template <class T>
void Put(std::vector<std::pair<std::string, T>>& list, std::string_view name, T value) {
  for (auto& [key, stored] : list) {
    if (key == name) {
      stored = value;
      return;
    }
  }
  list.emplace_back(std::string(name), value);
}

}  // namespace

const std::vector<std::string_view>& Material::shaderNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> list;
    for (const NamedShader& known : kShaders) list.push_back(known.name);
    return list;
  }();
  return names;
}

Material::Material(std::string shader) {
  // The name must be set first, because the next line moves the string away.
  SetName(shader);
  SetShader(std::move(shader));
}

void Material::SetShader(std::string shader) {
  shader_ = std::move(shader);
  // The kind must be known before the defaults are chosen, since it decides between two gradient
  // colours and a single _Color.
  kind_ = KindOf(shader_);
  if (kind_ == ShaderKind::Gradient) {
    if (!HasProperty("_TopColor")) Put(colors_, "_TopColor", Color::white());
    if (!HasProperty("_BottomColor")) Put(colors_, "_BottomColor", Color::white());
  } else if (!HasProperty("_Color")) {
    Put(colors_, "_Color", Color::white());
  }
}

Color Material::GetColor(std::string_view name) const {
  const Color* found = Find(colors_, name);
  return found ? *found : Color::black();
}

void Material::SetColor(std::string_view name, Color color) {
  Put(colors_, name, color);
}

float Material::GetFloat(std::string_view name) const {
  const float* found = Find(floats_, name);
  return found ? *found : 0.0f;
}

void Material::SetFloat(std::string_view name, float value) {
  Put(floats_, name, value);
}

bool Material::HasProperty(std::string_view name) const {
  // _MainTex counts as present even while no texture is set: it tells what the shader accepts, and
  // Gradient takes none.
  return Find(colors_, name) || Find(floats_, name) ||
         (name == "_MainTex" && kind_ != ShaderKind::Gradient);
}

}  // namespace engine
