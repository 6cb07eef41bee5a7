#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The program under SDL's offscreen driver draws the game's level and writes the last frame
// as a PNG of the requested size: the water strip fills the middle of the screen.
TEST(ScreenshotRunTest, OffscreenRunWritesThePlayedFrame) {
  char pattern[] = "/tmp/ferryport-shot-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  const std::string shot = folder + "/level.png";
  const std::string command = std::string("SDL_VIDEODRIVER=offscreen ") + FERRYPORT_BINARY +
                              " --data-dir " + folder + "/data --frames 10 --width 270" +
                              " --height 480 --screenshot " + shot + " > " + folder +
                              "/out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int width = 0, height = 0, channels = 0;
  std::uint8_t* image = stbi_load(shot.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(image, nullptr) << shot;
  EXPECT_EQ(width, 270);
  EXPECT_EQ(height, 480);
  const std::uint8_t* centre = image + 4 * (height / 2 * width + width / 2);
  EXPECT_GT(centre[2], centre[0] + 60) << "the middle of the screen shows the water";
  stbi_image_free(image);
  std::filesystem::remove_all(folder);
}

}  // namespace
