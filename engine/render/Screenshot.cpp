/*
 * Reads the device's last frame back, turns it upright, encodes it as PNG in memory and writes the
 * file. Each failure is logged and returns false.
 */
#include "engine/render/Screenshot.h"

#include <stb_image_write.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/OutputFile.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

bool Screenshot::Capture(const std::string& path) {
  World* world = World::Current();
  std::vector<std::uint8_t> pixels;
  int width = 0, height = 0;
  if (!world || !world->Service<Renderer>().device().ReadPixels(pixels, width, height)) {
    Debug::Log("Screenshot: no frame to write to '" + path + "' (nothing drawn with OpenGL yet)");
    return false;
  }
  // Four bytes per pixel, with no padding between rows.
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<std::uint8_t> flipped(pixels.size());
  // The device's rows come bottom first, so in a picture of height 3 row 0 is copied to row 2.
  for (int y = 0; y < height; ++y) {
    std::memcpy(&flipped[static_cast<size_t>(height - 1 - y) * row], &pixels[y * row], row);
  }
  for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;  // the picture is opaque
  // Encoded in memory first, so the file's own writes and close can be checked.
  std::string png;
  // The encoder may hand over its output in several pieces, so each is appended.
  auto append = [](void* out, void* bytes, int size) {
    static_cast<std::string*>(out)->append(static_cast<const char*>(bytes), size);
  };
  std::string error;
  // If encoding fails the file is not touched and error stays empty, which is why the log then
  // falls back to naming the path.
  if (!stbi_write_png_to_func(append, &png, width, height, 4, flipped.data(),
                              static_cast<int>(row)) ||
      !OutputFile::WriteAll(path, png, error)) {
    Debug::Log("Screenshot: cannot write " + (error.empty() ? "'" + path + "'" : error));
    return false;
  }
  Debug::Log("Screenshot: wrote '" + path + "' (" + std::to_string(width) + "x" +
             std::to_string(height) + ")");
  return true;
}

}  // namespace engine
