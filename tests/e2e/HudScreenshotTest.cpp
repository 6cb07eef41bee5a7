#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// One pixel of an RGBA image.
struct Pixel {
  int r, g, b;
};

class HudScreenshotTest : public ::testing::Test {
 protected:
  HudScreenshotTest() {
    char pattern[] = "/tmp/ferryport-hud-XXXXXX";
    folder = mkdtemp(pattern);
  }
  ~HudScreenshotTest() override {
    if (image) stbi_image_free(image);
    std::filesystem::remove_all(folder);
  }
  Pixel At(int x, int y) const {
    const std::uint8_t* p = image + 4 * (y * width + x);
    return {p[0], p[1], p[2]};
  }

  std::string folder;
  std::uint8_t* image = nullptr;
  int width = 0, height = 0;
};

// Three seconds after boot in the default 540 x 960 window, the HUD made for 1080 x 1920 is
// drawn at half size: the round settings button top left (white, a navy gear), the level
// label in a dark glass bar at the top centre, and the coin of the currency counter top right.
TEST_F(HudScreenshotTest, TheHudIsShownAfterBoot) {
  const std::string shot = folder + "/hud.png";
  const std::string command = std::string("SDL_VIDEODRIVER=offscreen ") + FERRYPORT_BINARY +
                              " --data-dir " + folder + "/data --seconds 3 --screenshot " + shot +
                              " > " + folder + "/out.txt 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int channels = 0;
  image = stbi_load(shot.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(image, nullptr) << shot;
  ASSERT_EQ(width, 540);
  ASSERT_EQ(height, 960);

  const Pixel button = At(47, 38);
  EXPECT_GT(button.r + button.g + button.b, 3 * 240) << "the settings button is white";
  const Pixel gear = At(56, 59);
  EXPECT_LT(gear.r, 60) << "the gear is navy";
  EXPECT_GT(gear.b, gear.r + 30) << "the gear is navy";

  const Pixel label = At(200, 59);
  const Pixel below = At(200, 190);  // the map under the delivery display
  EXPECT_LT(label.r + label.g + label.b, below.r + below.g + below.b - 150)
      << "the level label sits on a dark bar";

  const Pixel coin = At(398, 59);
  EXPECT_GT(coin.r, 200) << "the counter shows the gold coin";
  EXPECT_GT(coin.g, 140);
  EXPECT_LT(coin.b, 130);
}

}  // namespace
