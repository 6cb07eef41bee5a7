#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include "tests/e2e/ProgramRun.h"
#include "tests/e2e/Shot.h"

namespace {

using e2e::Looks;
using e2e::Pixel;
using e2e::Shot;
using e2e::Shows;

// The road of two cars (tests/replays/road.replay) played in the default 540 x 960 window,
// with a screenshot wherever the replay marks one ("# shot NAME").
class RoadScreenshotsTest : public e2e::ProgramRun {
 protected:
  void Play() {
    std::ifstream source(std::string(FERRYPORT_CONTENT_DIR) + "/../tests/replays/road.replay");
    ASSERT_TRUE(source) << "the road replay";
    const std::string mark = "# shot ";
    std::string shots;
    for (std::string line; std::getline(source, line);) {
      if (line.rfind(mark, 0) == 0)
        line = "screenshot " + folder + "/" + line.substr(mark.size()) + ".png";
      shots += line + "\n";
    }
    const std::string replay = Write("road.replay", shots);
    const std::string run =
        Command("--replay " + replay + " --seed 1 --fixed-dt 0.016666666666666666");
    ASSERT_EQ(RunCommand("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + run), 0) << Output();
  }
  const Shot& Taken(const std::string& name) {
    auto found = shots.find(name);
    if (found == shots.end()) found = shots.emplace(name, folder + "/" + name + ".png").first;
    return found->second;
  }

  std::map<std::string, Shot> shots;
};

// The map after boot: the HUD's rows over the top bank, both lines' head cars below them, the
// water between the two quays, and the first port's ferry with its zoom control. The close-up
// with two cars parked on the deck's middle and left columns. The unloading at the
// far port: the close-up of the top bank's quay, the deck emptied and the delivery bar filling.
TEST_F(RoadScreenshotsTest, TheMapTheParkedCarsAndTheUnloadingShowWhereTheyShould) {
  Play();
  struct Expected {
    const char* shot;
    int x, y;
    Looks looks;
    const char* what;
  };
  const Expected expected[] = {
      {"map", 95, 130, Looks::DarkGlass, "the delivery display, over the top bank"},
      {"map", 450, 370, Looks::Bank, "the top bank down to its quay"},
      {"map", 450, 400, Looks::Water, "the water from the top quay"},
      {"map", 450, 750, Looks::Water, "the water down to the bottom quay"},
      {"map", 450, 785, Looks::Bank, "the bottom bank from its quay"},
      {"map", 270, 711, Looks::Orange, "the zoom control on the first port's ferry"},
      {"map", 300, 690, Looks::DeckCell, "the ferry's deck"},
      {"parked", 270, 455, Looks::CarRoof, "the first car, on the deck's middle column"},
      {"parked", 150, 455, Looks::CarRoof, "the second car, on the deck's left column"},
      {"parked", 210, 455, Looks::DeckCell, "the free cell between them"},
      {"parked", 330, 455, Looks::DeckCell, "a free cell right of the cars"},
      {"parked", 390, 455, Looks::DeckCell, "the deck's free right column"},
      {"parked", 270, 250, Looks::Water, "the water beyond the ferry"},
      {"parked", 100, 900, Looks::Bank, "the bottom bank below it"},
      {"unloading", 185, 150, Looks::Orange, "the delivery bar's fill"},
      {"unloading", 182, 480, Looks::DeckCell, "the second car's cell, free again"},
      {"unloading", 270, 480, Looks::DeckCell, "the first car's cell, free again"},
      {"unloading", 450, 250, Looks::Bank, "the top bank above the far quay"},
      {"unloading", 270, 800, Looks::Water, "the water the ferry crossed"},
  };
  for (const Expected& e : expected) {
    const Shot& shot = Taken(e.shot);
    ASSERT_TRUE(shot.loaded()) << e.shot;
    ASSERT_EQ(shot.width, 540);
    const Pixel p = shot.At(e.x, e.y);
    EXPECT_TRUE(Shows(p, e.looks))
        << e.shot << " at " << e.x << "," << e.y << ": " << e.what << " should show "
        << Name(e.looks) << ", not " << p.r << "," << p.g << "," << p.b;
  }
  // Before the first delivery the bar is empty where it fills later.
  EXPECT_FALSE(Shows(Taken("map").At(185, 150), Looks::Orange)) << "an empty bar on the map";
  // The top line's head car stands between the delivery display and the quay, clear of both.
  bool car = false;
  for (int y = 175; y < 380 && !car; ++y) car = Shows(Taken("map").At(270, y), Looks::CarRoof);
  EXPECT_TRUE(car) << "the top line's head car, below the HUD";
}

}  // namespace
