#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"

namespace engine {

// How a texture is sampled between its pixels.
enum class FilterMode { Point, Bilinear };

// How a texture keeps its pixels: four bytes of colour, or one byte of coverage that reads
// as white with that alpha (glyph atlases).
enum class TextureFormat { RGBA32, Alpha8 };

// A rectangle of whole pixels, x from the left and y from the bottom.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// An image in memory, row 0 at the bottom (texture coordinate (0, 0) is the lower-left
// corner). Loaded from PNG or made at run time (glyph atlases, a plain white texture). The
// GPU copy follows version(): Apply after changing pixels, or ApplyRegion after changing one
// rectangle so only that is sent again.
//
// A texture whose owner can make its pixels again may drop them once a device has them
// (DropPixelsAfterUpload): they are made again only if a device needs them all once more. In
// between, writes start from a cleared buffer and only the regions applied are sent.
class Texture2D : public Asset {
 public:
  // A colour texture of the given size filled with one colour.
  Texture2D(int width, int height, Color fill = Color::clear());
  // A cleared texture of the given size and format.
  Texture2D(int width, int height, TextureFormat format);

  // Opens a PNG (or any format stb_image reads) file; logs a line naming the file and
  // returns nullptr when it cannot be read. Only its size is read at once: its pixels are
  // read from the file when first wanted (its first upload, GetPixel, data) and dropped again
  // once uploaded, so a picture nothing has drawn yet holds no pixels.
  static std::shared_ptr<Texture2D> LoadPNG(const std::string& path);
  // The same without logging: nullptr with `error` set to the reason (content loaders).
  static std::shared_ptr<Texture2D> LoadPNG(const std::string& path, std::string& error);
  // The shared 1x1 opaque white texture (untextured images and materials sample it).
  static const std::shared_ptr<Texture2D>& white();

  // Size in pixels.
  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  // Bytes per pixel: 4 or 1.
  int bytesPerPixel() const { return format_ == TextureFormat::RGBA32 ? 4 : 1; }
  // Sampling between pixels; bilinear by default.
  FilterMode filterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode);

  // The pixel at (x, y), x from the left and y from the bottom; clear outside the image.
  Color GetPixel(int x, int y) const;
  // Writes one pixel (ignored outside the image); call Apply to send changes to the GPU.
  void SetPixel(int x, int y, Color color);
  // The raw bytes: width * height * bytesPerPixel, bottom row first (made again first when
  // they were dropped).
  const std::vector<std::uint8_t>& data() const;
  // The bytes to write into; after the pixels were dropped, a cleared buffer.
  std::vector<std::uint8_t>& mutableData();
  // Marks every pixel changed (as the buffer now holds them) so the renderer uploads them
  // again.
  void Apply();
  // Marks one rectangle changed; a device that is otherwise up to date sends only it.
  void ApplyRegion(const PixelRect& region);
  // Grows with every Apply or ApplyRegion; the GPU copy is refreshed when it differs.
  std::uint64_t version() const { return version_; }

  // Lets the texture drop its pixels after each upload; `remake` writes all of them again
  // (into a cleared buffer of the right size) when a device needs them.
  void DropPixelsAfterUpload(std::function<void(std::vector<std::uint8_t>&)> remake);
  // Changes the size, clearing every pixel (a whole change).
  void Resize(int width, int height);
  // True while the pixels (all of them, or the regions written since they were dropped) are
  // in memory.
  bool hasPixels() const { return !pixels_.empty(); }

  // For devices. Whether a copy made at `version` catches up by sending only rectangles:
  // appends them to `regions` and points `pixels` at the buffer to read them from (rows of
  // width() pixels). False when everything must be sent: data() has it all.
  bool RegionsSince(std::uint64_t version, std::vector<PixelRect>& regions,
                    const std::uint8_t*& pixels) const;
  // A device now holds the current pixels; drops them if the owner asked for that.
  void Uploaded() const;

 private:
  // A texture of the given size and format with no pixels yet: `remake` writes them when
  // they are first wanted, and after each upload they are dropped as DropPixelsAfterUpload
  // does.
  Texture2D(int width, int height, TextureFormat format,
            std::function<void(std::vector<std::uint8_t>&)> remake);

  struct Change {
    std::uint64_t version;
    PixelRect region;
  };
  size_t ByteCount() const;
  void Remake() const;

  int width_;
  int height_;
  TextureFormat format_ = TextureFormat::RGBA32;
  FilterMode filterMode_ = FilterMode::Bilinear;
  std::uint64_t version_ = 1;
  std::uint64_t wholeVersion_ = 1;  // the last version that changed every pixel
  std::vector<Change> changes_;     // rectangles applied since wholeVersion_, oldest first
  // The pixels: all of them, or (when `partial_`) only the regions applied after they were
  // dropped at version `droppedAt_`; empty when dropped and not written since.
  mutable std::vector<std::uint8_t> pixels_;
  mutable bool partial_ = false;
  mutable std::uint64_t droppedAt_ = 0;
  std::function<void(std::vector<std::uint8_t>&)> remake_;
};

}  // namespace engine
