#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/Shot.h"

namespace {

using e2e::Looks;
using e2e::Pixel;
using e2e::Shot;
using e2e::Shows;

// The menus are laid out on a 1080 x 1920 canvas kept whole on screen: canvas units are this
// many pixels, and the canvas grows along the window's longer side.
float CanvasScale(int width, int height) {
  return std::min(width / 1080.0f, height / 1920.0f);
}

class WindowSizesTest : public e2e::ProgramRun {
 protected:
  // Plays `replay` (may be empty) in a window of this size and reads the shot it ends with.
  Shot Play(int width, int height, const std::string& replay) {
    const std::string shot = folder + "/shot.png";
    const std::string file = Write("run.replay", replay + "screenshot " + shot + "\n");
    const std::string size =
        " --width " + std::to_string(width) + " --height " + std::to_string(height);
    const std::string run = Command("--replay " + file + size + " --seconds 6");
    EXPECT_EQ(RunCommand("SDL_VIDEODRIVER=offscreen " + run), 0) << Output();
    return Shot(shot);
  }
};

// At every window shape the HUD's corners stay in their corners at a size the whole menu
// fits: the white settings button top left, the level bar at the top centre, the gold coin of
// the counter top right, and the level bar and the counter apart, with the map between them.
TEST_F(WindowSizesTest, TheHudKeepsItsCornersApartAtEverySize) {
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{400, 900}, {1000, 400}, {1920, 1080}, {300, 300}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const Shot shot = Play(size.width, size.height, "wait 3\n");
    ASSERT_TRUE(shot.loaded());
    ASSERT_EQ(shot.width, size.width);
    const float s = CanvasScale(size.width, size.height);
    const float row = 119 * s;  // the middle of the top row of the HUD
    EXPECT_GT(shot.At(95 * s, 74 * s).sum(), 3 * 235) << "the settings button, above its gear";
    const Pixel bar = shot.At(size.width / 2.0f - 150 * s, row);
    // The map at the window's left edge, below the HUD's top row and beside the delivery bar.
    const Pixel ground = shot.At(size.width * 0.03f, 240 * s);
    EXPECT_LT(bar.sum(), ground.sum() - 120) << "the level bar is dark glass over the map";
    const Pixel coin = shot.At(size.width - 284 * s, row);
    EXPECT_GT(coin.r, 200) << "the counter's gold coin";
    EXPECT_LT(coin.b, 130);
    // Between the bar's right end and the counter's left end lies the map, not either piece.
    const float gap = (size.width / 2.0f + 170 * s + size.width - 340 * s) / 2;
    EXPECT_GT(shot.At(gap, row).sum(), bar.sum() + 120) << "nothing between bar and counter";
  }
}

// At every window shape the map is framed under the HUD: down the window, beside the first
// ports' piers, the top bank shows from under the HUD's rows to its quay, then the water, then
// the bottom bank from its quay to the window's bottom edge; and down the ports' middle, each
// line's head car stands on its bank in view, below the HUD's rows.
TEST_F(WindowSizesTest, TheMapIsFramedBelowTheHudAtEverySize) {
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{300, 300}, {400, 900}, {540, 960}, {1000, 400}, {1280, 720}, {1920, 1080}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const std::string start = "tap " + std::to_string(size.width / 2) + " " +
                              std::to_string(size.height * 58 / 100) + "\n";
    const Shot shot = Play(size.width, size.height, "wait 1\n" + start + "wait 2\n");
    ASSERT_TRUE(shot.loaded());
    // The HUD's rows end at a fifth of the height where the canvas is as tall as the window,
    // higher where the window is narrower than the canvas.
    const int band = size.height / 5;
    // Where the kind of ground changes down a column, from the HUD's band to the bottom edge.
    auto changes = [&](float x) {
      std::vector<std::pair<int, bool>> found;  // (row, water from here on)
      bool water = Shows(shot.At(x, band), Looks::Water);
      EXPECT_TRUE(water || Shows(shot.At(x, band), Looks::Bank)) << "ground under the HUD at " << x;
      for (int y = band; y < size.height; ++y) {
        const Pixel p = shot.At(x, y);
        if (Shows(p, water ? Looks::Bank : Looks::Water)) {
          water = !water;
          found.emplace_back(y, water);
        }
      }
      return found;
    };
    const float piers = std::min(size.width, size.height * 9 / 16) * 0.25f;
    const auto side = changes(size.width / 2.0f + piers);
    ASSERT_EQ(side.size(), 2u) << "bank, water, bank down the window";
    const int topQuay = side[0].first, bottomQuay = side[1].first;
    EXPECT_GT(topQuay, band + size.height / 10) << "the top bank's lines have room under the HUD";
    EXPECT_LT(bottomQuay, size.height * 9 / 10) << "the bottom bank shows below its quay";
    auto car = [&](int from, int to) {
      for (int y = from; y < to; ++y) {
        if (Shows(shot.At(size.width / 2.0f, y), Looks::CarRoof)) return true;
      }
      return false;
    };
    EXPECT_TRUE(car(band, topQuay)) << "the top line's head car, below the HUD";
    EXPECT_TRUE(car(bottomQuay, size.height)) << "the bottom line's head car";
  }
}

// The settings panel opened in a short wide window lies wholly inside it, and its switches
// show their state by colour: a green knob at the right end when on, grey at the left when
// off (the sound switch, tapped once).
TEST_F(WindowSizesTest, TheSettingsPanelFitsAndItsSwitchesShowOnAndOff) {
  const int width = 1000, height = 400;
  const float s = CanvasScale(width, height);
  const float cx = width / 2.0f, cy = height / 2.0f;
  auto tap = [&](float x, float y) {
    return "tap " + std::to_string(static_cast<int>(x)) + " " +
           std::to_string(static_cast<int>(y)) + "\n";
  };
  const std::string open = "wait 2.5\n" + tap(95 * s, 119 * s) + "wait 1\n";
  const std::string toggle = tap(cx + 200 * s, cy - 220 * s) + "wait 1\n";
  const Shot shot = Play(width, height, open + toggle);
  ASSERT_TRUE(shot.loaded());

  // The panel's window is 800 x 1000 units, centred: three of its corners, a little inside,
  // are its slate blue, and the fourth holds the yellow close button, all inside the screen.
  auto at = [&](float dx, float dy) {
    const float x = cx + dx * s, y = cy - dy * s;
    EXPECT_TRUE(x > 0 && x < width && y > 0 && y < height) << x << "," << y;
    return shot.At(x, y);
  };
  for (const auto& [dx, dy] : {std::pair{-380.0f, 480.0f}, {-380.0f, -480.0f}, {380.0f, -480.0f}}) {
    const Pixel corner = at(dx, dy);
    EXPECT_GT(corner.b, corner.r + 30) << "panel corner " << dx << "," << dy;
    EXPECT_GT(corner.b, 80);
  }
  const Pixel close = at(370, 470);
  EXPECT_GT(close.r, 200) << "the close button";
  EXPECT_LT(close.b, 120);
  const Pixel soundOff = shot.At(cx + (200 - 55) * s, cy - 220 * s - 25 * s);
  const Pixel musicOn = shot.At(cx + (200 + 55) * s, cy - 80 * s - 25 * s);
  EXPECT_GT(musicOn.g, musicOn.r + 60) << "an on switch's knob is green, at the right";
  EXPECT_GT(musicOn.g, musicOn.b + 40);
  EXPECT_LT(std::abs(soundOff.r - soundOff.b), 40) << "an off switch's knob is grey, at the left";
  EXPECT_GT(soundOff.sum(), 3 * 110);
}

// The window's icon is the game's own picture, a square PNG beside the content.
TEST(WindowIconTest, TheIconIsASquareImage) {
  int width = 0, height = 0, channels = 0;
  const std::string path = std::string(FERRYPORT_CONTENT_DIR) + "/sprites/Icon.png";
  std::uint8_t* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
  ASSERT_NE(pixels, nullptr) << path;
  stbi_image_free(pixels);
  EXPECT_EQ(width, height);
  EXPECT_GE(width, 64);
}

}  // namespace
