#include "engine/render/Texture2D.h"

#include <stb_image.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Debug.h"

namespace engine {
namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

std::string FileName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  data_.resize(static_cast<size_t>(width_) * height_ * 4);
  const std::uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < data_.size(); i += 4) std::memcpy(&data_[i], rgba, 4);
}

std::shared_ptr<Texture2D> Texture2D::LoadPNG(const std::string& path) {
  std::string error;
  std::shared_ptr<Texture2D> texture = LoadPNG(path, error);
  if (!texture) Debug::Log("Texture2D: cannot read image '" + path + "': " + error);
  return texture;
}

std::shared_ptr<Texture2D> Texture2D::LoadPNG(const std::string& path, std::string& error) {
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    error = stbi_failure_reason();
    return nullptr;
  }
  auto texture = std::make_shared<Texture2D>(width, height);
  texture->SetName(FileName(path));
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {  // the file's rows run top-down; ours bottom-up
    std::memcpy(&texture->data_[static_cast<size_t>(height - 1 - y) * row], pixels + y * row, row);
  }
  stbi_image_free(pixels);
  return texture;
}

const std::shared_ptr<Texture2D>& Texture2D::white() {
  static const std::shared_ptr<Texture2D> texture = [] {
    auto made = std::make_shared<Texture2D>(1, 1, Color::white());
    made->SetName("White");
    return made;
  }();
  return texture;
}

void Texture2D::SetFilterMode(FilterMode mode) {
  if (filterMode_ == mode) return;
  filterMode_ = mode;
  Apply();
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  const std::uint8_t* p = &data_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &data_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

}  // namespace engine
