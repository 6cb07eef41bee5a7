#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

// A run with a window plays through SDL's audio output (the tests' dummy driver counts as
// one), opened once; a headless run keeps the null device.
TEST(ScreenshotRunTest, WindowedRunPlaysThroughTheAudioOutput) {
  char pattern[] = "/tmp/ferryport-sound-XXXXXX";
  const std::string folder = mkdtemp(pattern);
  struct Case {
    const char* mode;
    const char* logged;
  };
  const Case cases[] = {
      {"SDL_VIDEODRIVER=offscreen", "Audio: playing through SDL driver 'dummy' at 48000 Hz"},
      {"", "Audio: using the null device, no sound is output (requested)"},
  };
  for (const Case& c : cases) {
    const std::string log = folder + "/game.log";
    std::filesystem::remove(log);
    const std::string command = std::string(c.mode) + " SDL_AUDIODRIVER=dummy " + FERRYPORT_BINARY +
                                (c.mode[0] ? "" : " --headless") + " --data-dir " + folder +
                                "/data --frames 30 --log " + log + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream file(log);
    std::vector<std::string> audio;
    for (std::string line; std::getline(file, line);) {
      if (line.rfind("Audio: ", 0) == 0) audio.push_back(line);
    }
    ASSERT_EQ(audio.size(), 1u) << command;
    EXPECT_EQ(audio[0].rfind(c.logged, 0), 0u) << audio[0];
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
