#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace {

TEST(TextureTest, PngRowsAreTurnedSoRowZeroIsTheBottom) {
  // A 2 x 2 file, top row red then green, bottom row blue then white.
  const std::uint8_t file[16] = {255, 0, 0,   255, 0,   255, 0,   255,
                                 0,   0, 255, 255, 255, 255, 255, 128};
  const std::string path = ::testing::TempDir() + "ferryport_texture.png";
  ASSERT_TRUE(stbi_write_png(path.c_str(), 2, 2, 4, file, 8));
  std::shared_ptr<Sprite> sprite = Sprite::Load(path);
  ASSERT_TRUE(sprite);
  const Texture2D& texture = *sprite->texture();
  EXPECT_EQ(texture.name(), "ferryport_texture");
  EXPECT_EQ(texture.GetPixel(0, 0), Color::blue());
  EXPECT_EQ(texture.GetPixel(1, 1), Color::green());
  EXPECT_NEAR(texture.GetPixel(1, 0).a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(texture.GetPixel(2, 0), Color::clear());
  EXPECT_EQ(sprite->rect(), Rect(0, 0, 2, 2));
  EXPECT_EQ(sprite->uvRect(), Rect(0, 0, 1, 1));
}

TEST(TextureTest, MissingFileIsLoggedByName) {
  Debug::SetStderr(false);
  LogCapture log;
  EXPECT_EQ(Texture2D::LoadPNG("/nonexistent/car.png"), nullptr);
  EXPECT_TRUE(log.Contains("Texture2D: cannot read image '/nonexistent/car.png'"));
}

TEST(TextureTest, ChangedPixelsRaiseTheVersion) {
  Texture2D texture(4, 4, Color::white());
  const std::uint64_t version = texture.version();
  texture.SetPixel(3, 3, Color::red());
  EXPECT_EQ(texture.GetPixel(3, 3), Color::red());
  EXPECT_EQ(texture.version(), version);  // until Apply
  texture.Apply();
  EXPECT_GT(texture.version(), version);
}

}  // namespace
}  // namespace engine
