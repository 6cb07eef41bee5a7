#pragma once

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/render/GlDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"

namespace engine {

// A world drawn with OpenGL into a hidden window of SDL's "offscreen" video driver (Mesa's
// software GL through EGL), so frames have real pixels without a display. Tests skip, with
// the reason, where that driver or an OpenGL 3.3 context is missing.
//
// The window is opened once per test program and kept until the program ends: closing it
// unloads Mesa's driver, whose last allocations the leak checker then cannot name.
class OffscreenTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 160;
  static constexpr int kHeight = 120;

  // The program's one offscreen window, or nullptr (with the reason) when none can be made.
  static Window* SharedWindow(std::string& failure) {
    static std::string reason;
    static Window* window = [] {
      LogCapture log;
      auto* made = new Window();  // kept for the whole run on purpose, see above
      // Opened on a thread of its own as the program opens its window, then drawn into here.
      made->StartOpening(WindowOptions::Offscreen(kWidth, kHeight));
      if (made->FinishOpening()) return made;
      reason = log.Lines().empty() ? std::string("unknown reason") : log.Lines().back();
      delete made;
      return static_cast<Window*>(nullptr);
    }();
    failure = reason;
    return window;
  }

  void SetUp() override {
    Debug::SetStderr(false);
    LogCapture log;
    std::string failure;
    window = SharedWindow(failure);
    if (!window) GTEST_SKIP() << "no offscreen OpenGL here: " << failure;
    Screen::SetResolution(window->drawableWidth(), window->drawableHeight());
    auto device = std::make_unique<GlDevice>();
    ASSERT_TRUE(device->ok()) << (log.Lines().empty() ? "" : log.Lines().back());
    world.Service<Renderer>().SetDevice(std::move(device));
  }

  void TearDown() override { world.Service<Renderer>().SetDevice(nullptr); }

  // Draws a frame, writes it as PNG and reads the file back.
  void Shoot() {
    world.Step();
    path = ::testing::TempDir() + "ferryport_shot_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".png";
    ASSERT_TRUE(Screenshot::Capture(path));
    int w = 0, h = 0, channels = 0;
    pixels.reset(stbi_load(path.c_str(), &w, &h, &channels, 4));
    ASSERT_TRUE(pixels) << path;
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
  }

  // The colour at (x, y) in pixels from the bottom left, as 0..255 channels.
  struct Rgb {
    int r, g, b;
  };
  Rgb At(int x, int y) const {
    const std::uint8_t* p = pixels.get() + (static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4;
    return {p[0], p[1], p[2]};
  }
  // True when the pixel is within `tolerance` of the colour on every channel.
  ::testing::AssertionResult Is(int x, int y, Rgb want, int tolerance = 3) const {
    const Rgb got = At(x, y);
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is (" << got.r << ", " << got.g << ", " << got.b
           << "), wanted (" << want.r << ", " << want.g << ", " << want.b << ")";
  }

  struct FreeImage {
    void operator()(std::uint8_t* data) const { stbi_image_free(data); }
  };

  Window* window = nullptr;
  World world;
  std::string path;
  std::unique_ptr<std::uint8_t, FreeImage> pixels;
};

}  // namespace engine
