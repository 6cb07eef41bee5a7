#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The drawing programs the renderer knows, chosen by a material's shader name.
enum class ShaderKind {
  Lit,       // "Standard" (and any unknown name): _Color x texture, one directional light + ambient
  Unlit,     // "Unlit/Color", "Unlit/Texture": _Color x texture, no lighting
  Gradient,  // "Gradient": a screen-filling vertical blend of _BottomColor up to _TopColor
  VertexColor,  // "Sprites/Default", "Particles": per-vertex colour x _Color x texture, blended
};

// How a surface is drawn: a shader name, colour and number properties by name, an optional
// main texture and a draw queue. Copy-constructible: a copy is a new material with the same
// properties, so code can copy one and change a slot. Shared by renderers through pointers;
// changing a material changes every renderer that uses it.
class Material : public Asset {
 public:
  // Draw queues: opaque geometry first, then blended geometry back to front.
  static constexpr int kGeometryQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  // A material of the shader, with that shader's default properties.
  explicit Material(std::string shader = "Standard");
  Material(const Material& other) = default;

  // The shader names the renderer knows, in a fixed order.
  static const std::vector<std::string_view>& shaderNames();

  // The shader name and the program it selects.
  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader);
  ShaderKind shaderKind() const { return kind_; }

  // "_Color", the main colour.
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color color) { SetColor("_Color", color); }
  // A colour property by name; black when the material has none of that name.
  Color GetColor(std::string_view name) const;
  // Sets (or adds) a colour property.
  void SetColor(std::string_view name, Color color);
  // A number property by name; 0 when missing.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  // True when a colour, number or texture property of this name exists.
  bool HasProperty(std::string_view name) const;

  // "_MainTex", the optional texture multiplied with the colour.
  const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
  void SetMainTexture(std::shared_ptr<Texture2D> texture) { mainTexture_ = std::move(texture); }

  // Draw order: below 2500 opaque (depth-written), from 2500 blended and sorted back to front.
  int renderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }
  bool transparent() const { return renderQueue_ >= 2500; }

 private:
  std::string shader_;
  ShaderKind kind_ = ShaderKind::Lit;
  std::vector<std::pair<std::string, Color>> colors_;
  std::vector<std::pair<std::string, float>> floats_;
  std::shared_ptr<Texture2D> mainTexture_;
  int renderQueue_ = kGeometryQueue;
};

}  // namespace engine
