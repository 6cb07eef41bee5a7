#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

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

// A picture from a file holds no pixels until they are wanted, keeps no copy once a device
// has it, and reads the file again when its pixels are wanted after that.
TEST(TextureTest, PicturesFromFilesHoldPixelsOnlyUntilUploaded) {
  const std::uint8_t file[8] = {10, 20, 30, 255, 40, 50, 60, 128};
  const std::string path = ::testing::TempDir() + "ferryport_dropped.png";
  ASSERT_TRUE(stbi_write_png(path.c_str(), 2, 1, 4, file, 8));
  std::shared_ptr<Texture2D> texture = Texture2D::LoadPNG(path);
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->width(), 2);
  EXPECT_EQ(texture->height(), 1);
  EXPECT_FALSE(texture->hasPixels());
  const std::vector<std::uint8_t> pixels(file, file + 8);
  EXPECT_EQ(texture->data(), pixels);  // what a first upload reads
  EXPECT_TRUE(texture->hasPixels());
  texture->Uploaded();
  EXPECT_FALSE(texture->hasPixels());
  EXPECT_EQ(texture->data(), pixels);
}

// What cannot be a picture is refused when the file is opened, with the reason; a file that
// goes bad after that is drawn clear with a line in the log.
TEST(TextureTest, FilesThatAreNoPicturesAreRefusedWhenOpened) {
  const std::string dir = ::testing::TempDir();
  auto write = [](const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  };
  // A PNG signature and header that claims 20000 x 1 pixels: too wide to be a texture.
  const std::string wide = std::string("\x89PNG\r\n\x1a\n", 8) +
                           std::string("\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\0\x01\x08\x06\0\0\0", 21) +
                           std::string(4, '\0');
  struct Case {
    const char* file;
    std::string bytes;
    const char* reason;  // a part of the error
  };
  const Case cases[] = {{"ferryport_text.png", "not a picture", ""},
                        {"ferryport_empty.png", "", ""},
                        {"ferryport_wide.png", wide, "at most 16384 a side"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    write(dir + c.file, c.bytes);
    std::string error;
    EXPECT_EQ(Texture2D::LoadPNG(dir + c.file, error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  const std::uint8_t file[4] = {10, 20, 30, 255};
  const std::string path = dir + "ferryport_spoilt.png";
  ASSERT_TRUE(stbi_write_png(path.c_str(), 1, 1, 4, file, 4));
  std::shared_ptr<Texture2D> texture = Texture2D::LoadPNG(path);
  ASSERT_TRUE(texture);
  write(path, "spoilt");
  Debug::SetStderr(false);
  LogCapture log;
  EXPECT_EQ(texture->data(), (std::vector<std::uint8_t>{0, 0, 0, 0}));
  EXPECT_TRUE(log.Contains("Texture2D: '" + path + "' cannot be read; it is drawn clear"));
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

// A device that holds an older copy catches up with the rectangles applied since, unless
// every pixel changed after its copy was made.
TEST(TextureTest, DevicesCatchUpWithTheRegionsAppliedSinceTheirCopy) {
  Texture2D texture(8, 8, TextureFormat::Alpha8);
  const std::uint64_t uploaded = texture.version();
  texture.ApplyRegion({0, 0, 2, 2});
  const std::uint64_t middle = texture.version();
  texture.ApplyRegion({4, 4, 3, 1});
  struct Case {
    std::uint64_t held;
    std::vector<int> widths;  // of the regions to send
  };
  for (const Case& c : {Case{uploaded, {2, 3}}, Case{middle, {3}}, Case{texture.version(), {}}}) {
    std::vector<PixelRect> regions;
    const std::uint8_t* pixels = nullptr;
    ASSERT_TRUE(texture.RegionsSince(c.held, regions, pixels));
    std::vector<int> widths;
    for (const PixelRect& r : regions) widths.push_back(r.width);
    EXPECT_EQ(widths, c.widths);
    EXPECT_EQ(pixels, texture.data().data());
  }
  std::vector<PixelRect> regions;
  const std::uint8_t* pixels = nullptr;
  EXPECT_FALSE(texture.RegionsSince(uploaded - 1, regions, pixels));  // made before it existed
  texture.Apply();
  EXPECT_FALSE(texture.RegionsSince(middle, regions, pixels));
}

// A texture whose owner can make it again holds no pixels once uploaded. Written again, it
// sends just the new rectangle; a device that needs everything has the pixels made again.
TEST(TextureTest, DroppedPixelsAreMadeAgainOnlyWhenAllAreNeeded) {
  Texture2D texture(4, 4, TextureFormat::Alpha8);
  int remade = 0;
  texture.DropPixelsAfterUpload([&remade](std::vector<std::uint8_t>& pixels) {
    ++remade;
    pixels[0] = 200;  // the owner's picture: one pixel at (0, 0)
  });
  texture.Apply();
  const std::uint64_t before = texture.version();  // a copy without the owner's pixel
  texture.SetPixel(0, 0, Color(1, 1, 1, 200 / 255.0f));
  texture.ApplyRegion({0, 0, 1, 1});
  texture.Uploaded();
  EXPECT_FALSE(texture.hasPixels());
  const std::uint64_t held = texture.version();
  texture.mutableData()[4 * 3 + 3] = 90;  // (3, 3), written into a cleared buffer
  texture.ApplyRegion({3, 3, 1, 1});
  std::vector<PixelRect> regions;
  const std::uint8_t* pixels = nullptr;
  ASSERT_TRUE(texture.RegionsSince(held, regions, pixels));
  ASSERT_EQ(regions.size(), 1u);
  EXPECT_EQ(pixels[4 * 3 + 3], 90);
  EXPECT_EQ(remade, 0);
  EXPECT_FALSE(texture.RegionsSince(before, regions, pixels));  // copied before the drop
  EXPECT_NEAR(texture.GetPixel(0, 0).a, 200 / 255.0f, 1e-6f);   // made again to read
  EXPECT_EQ(remade, 1);
  EXPECT_EQ(texture.GetPixel(1, 0), Color(1, 1, 1, 0));
}

}  // namespace
}  // namespace engine
