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

// Copies an RGBA picture whose rows run top-down, as image files keep them, into bottom-up
// rows.
void CopyRowsTurned(const std::uint8_t* pixels, int width, int height,
                    std::vector<std::uint8_t>& out) {
  const size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    std::memcpy(&out[static_cast<size_t>(height - 1 - y) * row], pixels + y * row, row);
  }
}

// The longest side of a picture read from a file, as OpenGL devices commonly take; a larger
// one is refused when the file is opened rather than when its pixels are first needed.
constexpr int kLargestSide = 16384;

// Rectangles applied since the last whole change that are kept for devices to catch up
// with; past this many, the next upload sends everything.
constexpr size_t kMostChanges = 256;

}  // namespace

Texture2D::Texture2D(int width, int height, Color fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
  pixels_.resize(ByteCount());
  const std::uint8_t rgba[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
  for (size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], rgba, 4);
}

Texture2D::Texture2D(int width, int height, TextureFormat format)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format) {
  pixels_.assign(ByteCount(), 0);
}

Texture2D::Texture2D(int width, int height, TextureFormat format,
                     std::function<void(std::vector<std::uint8_t>&)> remake)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      droppedAt_(version_),
      remake_(std::move(remake)) {}

std::shared_ptr<Texture2D> Texture2D::LoadPNG(const std::string& path) {
  std::string error;
  std::shared_ptr<Texture2D> texture = LoadPNG(path, error);
  if (!texture) Debug::Log("Texture2D: cannot read image '" + path + "': " + error);
  return texture;
}

// Pictures loaded from files hold their pixels only between the first time they are wanted
// and their upload: the file is read then, and again if a device needs them once more. Many
// are not drawn for a long while after the content loads (panels, cards, notices).
std::shared_ptr<Texture2D> Texture2D::LoadPNG(const std::string& path, std::string& error) {
  int width = 0, height = 0, channels = 0;
  if (!stbi_info(path.c_str(), &width, &height, &channels)) {
    error = stbi_failure_reason();
    return nullptr;
  }
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
    error = "a picture of " + std::to_string(width) + " x " + std::to_string(height) +
            " pixels; at most " + std::to_string(kLargestSide) + " a side";
    return nullptr;
  }
  std::shared_ptr<Texture2D> texture(new Texture2D(
      width, height, TextureFormat::RGBA32, [path, width, height](std::vector<std::uint8_t>& out) {
        int w = 0, h = 0, n = 0;
        stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &n, 4);
        if (pixels && w == width && h == height) {
          CopyRowsTurned(pixels, w, h, out);
        } else {
          Debug::Log("Texture2D: '" + path + "' cannot be read; it is drawn clear");
        }
        stbi_image_free(pixels);
      }));
  texture->SetName(FileName(path));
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

size_t Texture2D::ByteCount() const {
  return static_cast<size_t>(width_) * height_ * bytesPerPixel();
}

void Texture2D::SetFilterMode(FilterMode mode) {
  if (filterMode_ == mode) return;
  filterMode_ = mode;
  Apply();
}

Color Texture2D::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  const std::uint8_t* p = &data()[(static_cast<size_t>(y) * width_ + x) * bytesPerPixel()];
  if (format_ == TextureFormat::Alpha8) return {1, 1, 1, p[0] / 255.0f};
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture2D::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &mutableData()[(static_cast<size_t>(y) * width_ + x) * bytesPerPixel()];
  if (format_ == TextureFormat::Alpha8) {
    p[0] = ToByte(color.a);
    return;
  }
  p[0] = ToByte(color.r);
  p[1] = ToByte(color.g);
  p[2] = ToByte(color.b);
  p[3] = ToByte(color.a);
}

const std::vector<std::uint8_t>& Texture2D::data() const {
  if (remake_ && (pixels_.empty() || partial_)) Remake();
  return pixels_;
}

std::vector<std::uint8_t>& Texture2D::mutableData() {
  if (pixels_.empty()) {
    pixels_.assign(ByteCount(), 0);
    partial_ = true;
  }
  return pixels_;
}

void Texture2D::Remake() const {
  pixels_.assign(ByteCount(), 0);
  remake_(pixels_);
  partial_ = false;
}

void Texture2D::Apply() {
  ++version_;
  wholeVersion_ = version_;
  changes_.clear();
  if (!pixels_.empty()) partial_ = false;
}

void Texture2D::ApplyRegion(const PixelRect& region) {
  ++version_;
  if (changes_.size() >= kMostChanges) {
    wholeVersion_ = version_;  // too many to keep track of: the next upload sends everything
    changes_.clear();
    return;
  }
  changes_.push_back({version_, region});
}

void Texture2D::DropPixelsAfterUpload(std::function<void(std::vector<std::uint8_t>&)> remake) {
  remake_ = std::move(remake);
}

void Texture2D::Resize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  if (remake_) {
    std::vector<std::uint8_t>().swap(pixels_);
    partial_ = false;
  } else {
    pixels_.assign(ByteCount(), 0);
  }
  Apply();
}

bool Texture2D::RegionsSince(std::uint64_t version, std::vector<PixelRect>& regions,
                             const std::uint8_t*& pixels) const {
  if (version < wholeVersion_) return false;
  const bool complete = !pixels_.empty() && !partial_;
  if (!complete && version < droppedAt_) return false;
  for (const Change& change : changes_) {
    if (change.version > version) regions.push_back(change.region);
  }
  pixels = pixels_.data();
  return true;
}

void Texture2D::Uploaded() const {
  if (!remake_) return;
  std::vector<std::uint8_t>().swap(pixels_);
  partial_ = false;
  droppedAt_ = version_;
}

}  // namespace engine
