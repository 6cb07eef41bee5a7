/*
 * Drives the vibration, sound and music switches through their saved keys, the mixer parameters
 * and the recorded haptic pulses. A test writes PlayerPrefs first and then runs Boot or
 * Initialize, because the saved values are read there. After that it flips switches and moves real
 * time on with Wait. The two volume switches share one table, so the fade checks run alike for
 * both, with 0 as the level of a switch that is on and -80 as that of one that is off.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Time.h"
#include "engine/device/Haptics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/services/Haptic.h"
#include "tests/framework/services/SettingsFixture.h"

namespace Vandrel::Testing {
namespace {

using engine::PlayerPrefs;

class SettingsManagerTest : public SettingsFixture {};

TEST_F(SettingsManagerTest, ASwitchIsOnOnlyWhenItsSavedValueIsExactlyOne) {
  struct Case {
    std::optional<int> saved;
    bool on;
  };
  // A missing key counts as on. The values 2 and -1 rule out a plain non-zero test, which would
  // read them as on.
  const Case cases[] = {{std::nullopt, true}, {1, true}, {0, false}, {2, false}, {-1, false}};
  for (const Case& c : cases) {
    for (const char* key : {"VibrationState", "SoundFxState", "MusicState"}) {
      // The keys outlast a pass of the loop, so every pass must set or delete all three before
      // Initialize reads them.
      if (c.saved)
        PlayerPrefs::SetInt(key, *c.saved);
      else
        PlayerPrefs::DeleteKey(key);
    }
    // The same settings object is initialised again for each case, so Initialize has to replace
    // the state left by the case before.
    settings->Initialize();
    const std::string saved = c.saved ? std::to_string(*c.saved) : "nothing";
    EXPECT_EQ(settings->VibOn(), c.on) << "saved " << saved;
    EXPECT_EQ(settings->SoundFx(), c.on) << "saved " << saved;
    EXPECT_EQ(settings->Music(), c.on) << "saved " << saved;
  }
}

TEST_F(SettingsManagerTest, AFirstRunIsAllOnAndWritesNothing) {
  Boot();
  EXPECT_TRUE(settings->VibOn() && settings->SoundFx() && settings->Music());
  for (const char* key : {"VibrationState", "SoundFxState", "MusicState"}) {
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
  }
  EXPECT_EQ(Param("SoundVolume"), 0.0f);
  EXPECT_EQ(Param("MusicVolume"), 0.0f);
}

// One of the two volume switches: its setter, saved key and mixer parameter.
struct VolumeSwitch {
  const char* name;
  // A pointer to the setter, so that the loops below can call either switch on the fixture's
  // settings object.
  void (Managers::SettingsManager::*set)(bool);
  const char* key;
  const char* parameter;
};

const VolumeSwitch kVolumeSwitches[] = {
    {"sound", &Managers::SettingsManager::SetSoundFx, "SoundFxState", "SoundVolume"},
    {"music", &Managers::SettingsManager::SetMusic, "MusicState", "MusicVolume"},
};

TEST_F(SettingsManagerTest, TurningASwitchOffSavesZeroAndFadesItsVolumeOverHalfASecondWhilePaused) {
  Boot();
  // With game time stopped, a fade that ran on scaled time would stay at its first level and miss
  // the checks at 0.25 s.
  engine::Time::SetTimeScale(0);
  for (const VolumeSwitch& s : kVolumeSwitches) {
    (settings.get()->*s.set)(false);
    EXPECT_EQ(PlayerPrefs::GetInt(s.key, -1), 0) << s.name;
    EXPECT_EQ(Param(s.parameter), 0.0f) << s.name << ": the fade starts from the present level";
    Wait(0.25);
    // Halfway through the 0.5 s only the open range is checked, so the shape of the ease may
    // change without breaking the test.
    EXPECT_LT(Param(s.parameter), -1.0f) << s.name;
    EXPECT_GT(Param(s.parameter), -79.0f) << s.name;
    Wait(0.25);
    EXPECT_FLOAT_EQ(Param(s.parameter), -80.0f) << s.name;
    (settings.get()->*s.set)(true);
    EXPECT_EQ(PlayerPrefs::GetInt(s.key, -1), 1) << s.name;
    Wait(0.5);
    EXPECT_FLOAT_EQ(Param(s.parameter), 0.0f) << s.name;
  }
}

TEST_F(SettingsManagerTest, TogglingTwiceWithinTheFadeFadesBackFromTheLevelReached) {
  Boot();
  for (const VolumeSwitch& s : kVolumeSwitches) {
    (settings.get()->*s.set)(false);
    Wait(0.25);
    const float reached = Param(s.parameter);
    // Stops here if the fade has not moved, since the comparisons with the level reached would
    // then prove nothing.
    ASSERT_LT(reached, -1.0f) << s.name;
    (settings.get()->*s.set)(true);
    EXPECT_EQ(Param(s.parameter), reached) << s.name << ": no jump when the second fade starts";
    // One frame is enough to tell the direction: a first fade still running would push the level
    // below the one reached.
    world.Step();
    EXPECT_GT(Param(s.parameter), reached) << s.name << ": heading back up, not down to -80";
    EXPECT_LT(Param(s.parameter), 0.0f) << s.name;
    Wait(0.5);
    EXPECT_FLOAT_EQ(Param(s.parameter), 0.0f) << s.name;
  }
}

TEST_F(SettingsManagerTest, StartUpSetsTheSavedVolumesAtOnceThroughTheHub) {
  PlayerPrefs::SetInt("SoundFxState", 0);
  PlayerPrefs::SetInt("MusicState", 1);
  Boot();  // the settings (step 5) are read before the audio manager (step 9) runs
  // Read with no Wait after Boot: a start-up that faded the volume would still be near 0 here.
  EXPECT_EQ(Param("SoundVolume"), -80.0f);
  EXPECT_EQ(Param("MusicVolume"), 0.0f);
  EXPECT_EQ(Param("MusicLowpass"), 100.0f);
}

TEST_F(SettingsManagerTest, VibrationOffIsSavedAnnouncedAndStopsEveryPulse) {
  PlayerPrefs::SetInt("VibrationState", 0);
  Boot();
  // Registered after Boot, so the journal starts with the announcement of the second Initialize.
  Record(EventTypes::VibrationChange, "VibrationChange");
  settings->Initialize();  // start-up announces the saved switch
  EXPECT_EQ(journal, (std::vector<std::string>{"VibrationChange false"}));

  engine::Haptics* haptics = engine::Haptics::Current();
  Managers::Haptic::Medium();
  EXPECT_TRUE(haptics->pulses().empty());

  settings->ChangeVib(true);
  EXPECT_EQ(PlayerPrefs::GetInt("VibrationState", -1), 1);
  Managers::Haptic::Light();
  Managers::Haptic::Heavy();
  EXPECT_EQ(haptics->pulses(), (std::vector<engine::HapticImpact>{engine::HapticImpact::Light,
                                                                  engine::HapticImpact::Heavy}));

  settings->ChangeVib(false);
  EXPECT_EQ(PlayerPrefs::GetInt("VibrationState", -1), 0);
  Managers::Haptic::Medium();
  // Still the Light and Heavy pulses from above; the Medium asked for after switching off adds
  // none.
  EXPECT_EQ(haptics->pulses().size(), 2u);
  EXPECT_EQ(journal, (std::vector<std::string>{"VibrationChange false", "VibrationChange true",
                                               "VibrationChange false"}));
}

}  // namespace
}  // namespace Vandrel::Testing
