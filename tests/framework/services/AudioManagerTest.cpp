/*
 * Checks the audio manager from start-up on: one source per entry of the sound list, the music
 * loop, volume fades, the low-pass on music and the pitch of repeated plays. Tests fill the list
 * before Boot, because start-up builds the sources from it, and then raise events or play sounds.
 * Results are read from the sources on the hub object and from the mixer's parameters after
 * waiting part or all of a fade.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/framework/services/SettingsFixture.h"

namespace Vandrel::Testing {
namespace {

using Managers::Audio::AudioData;

class AudioManagerTest : public SettingsFixture {
 protected:
  // The sound list: "Collect", then the music loop.
  void FillList() {
    // Order matters, since an AudioID is used as an index into this list: Collect is entry 0 and
    // Music is entry 1.
    sounds->audioData = {Entry("Collect"), Entry("Music", true)};
    sounds->audioData[0].volume = 0.5f;
  }
  std::vector<engine::AudioSource*> Sources() {
    return hub->gameObject()->GetComponents<engine::AudioSource>();
  }
  void Raise(EventTypes type) { bus().InvokeEvent(type, nullptr); }
};

TEST_F(AudioManagerTest, StartUpMakesASourcePerEntryAndPlaysTheMusicLoopThroughTheAssetsMixer) {
  FillList();
  Boot();
  EXPECT_EQ(&world.Service<engine::AudioSystem>().mixer(), mixer->mixer().get());
  std::vector<engine::AudioSource*> sources = Sources();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0]->outputGroup, "Sound");
  EXPECT_FALSE(sources[0]->isPlaying());
  EXPECT_EQ(sources[0]->volume, 0.5f);
  EXPECT_EQ(sources[1]->outputGroup, "Music");
  EXPECT_TRUE(sources[1]->loop);
  EXPECT_TRUE(sources[1]->isPlaying());

  audio->PlayAudio(AudioID::Collect);
  EXPECT_TRUE(sources[0]->isPlaying());

  audio->Initialize();  // a second start-up makes no further sources
  EXPECT_EQ(Sources().size(), 2u);
}

TEST_F(AudioManagerTest, MusicSwitchedOffStillPlaysAtSilenceAndFadesInWhenSwitchedOn) {
  FillList();
  // Saved before Boot so that start-up already finds music switched off.
  engine::PlayerPrefs::SetInt("MusicState", 0);
  Boot();
  // Switching music off lowers its volume to -80 and leaves the loop running, so switching it on
  // only needs a fade.
  EXPECT_TRUE(Sources()[1]->isPlaying());
  EXPECT_EQ(Param("MusicVolume"), -80.0f);
  settings->SetMusic(true);
  // A quarter second is halfway through the half-second fade, so the volume must lie strictly
  // between its two ends.
  Wait(0.25);
  EXPECT_GT(Param("MusicVolume"), -80.0f);
  EXPECT_LT(Param("MusicVolume"), 0.0f);
  Wait(0.25);
  EXPECT_FLOAT_EQ(Param("MusicVolume"), 0.0f);
}

TEST_F(AudioManagerTest, AShortListSkipsTheMissingEntriesAndTheirPlaysDoNothing) {
  sounds->audioData = {Entry("Collect")};
  engine::Debug::SetStderr(false);
  engine::LogCapture log;
  Boot();
  EXPECT_TRUE(log.Contains("AudioManager.Initialize: the sound list has no entry 1; skipped"));
  EXPECT_EQ(Sources().size(), 1u);
  // A skipped entry is looked up as null, and playing it must not fall back to another source.
  EXPECT_EQ(audio->Entry(AudioID::Music), nullptr);
  audio->PlayAudio(AudioID::Music);
  EXPECT_FALSE(Sources()[0]->isPlaying());
  engine::Debug::SetStderr(true);
}

TEST_F(AudioManagerTest, TheMusicLowPassFollowsPauseResumeAndTheLevelFlow) {
  FillList();
  Boot();
  engine::Time::SetTimeScale(0);  // every fade runs on unscaled time
  struct Step {
    EventTypes event;
    float cutoff;  // after the one-second fade
  };
  // Pausing muffles the music only while a level is running. After LevelLoaded, OnPause leaves the
  // cutoff at 5000, and it has an effect again only after the next LevelStart.
  const Step steps[] = {
      {EventTypes::OnPause, 100},        {EventTypes::LevelStart, 5000},
      {EventTypes::OnPause, 100},        {EventTypes::OnResume, 5000},
      {EventTypes::LevelLoaded, 5000},   {EventTypes::OnPause, 5000},
      {EventTypes::OnResume, 5000},      {EventTypes::LevelStart, 5000},
      {EventTypes::OnRestartClick, 100}, {EventTypes::LevelStart, 5000},
      {EventTypes::LevelFail, 100},      {EventTypes::LevelStart, 5000},
      {EventTypes::LevelSuccess, 100},
  };
  EXPECT_EQ(Param("MusicLowpass"), 100.0f) << "muffled from start-up";
  int index = 0;
  for (const Step& step : steps) {
    const float before = Param("MusicLowpass");
    Raise(step.event);
    Wait(0.5);
    // Where the cutoff does not change, no value lies strictly between the ends, so the halfway
    // check applies only to real fades.
    if (step.cutoff != before) {
      EXPECT_GT(Param("MusicLowpass"), std::min(before, step.cutoff)) << "step " << index;
      EXPECT_LT(Param("MusicLowpass"), std::max(before, step.cutoff)) << "step " << index;
    }
    Wait(0.5);
    EXPECT_FLOAT_EQ(Param("MusicLowpass"), step.cutoff) << "step " << index;
    ++index;
  }
}

// Plays of one entry with a pitch range of 1 to 2 climbing by a quarter, after a pause.
struct PitchCase {
  const char* name;
  bool climbs;
  // One entry shorter than the pitches, because the first play has no gap before it.
  std::vector<double> gaps;  // seconds before each play after the first
  std::vector<float> pitches;
};

class PitchClimbTest : public AudioManagerTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PitchClimbTest, RepeatPlaysClimbUpToTheTopAndAGapStartsAgain) {
  const PitchCase& c = GetParam();
  AudioData entry = Entry("Collect");
  entry.minPitch = 1;
  entry.maxPitch = 2;
  entry.pitchIncrementValue = 0.25f;
  entry.picthIncreaseMode = c.climbs;
  // The music entry fills index 1, which start-up would otherwise report as missing.
  sounds->audioData = {entry, Entry("Music", true)};
  Boot();
  engine::AudioSource* source = Sources()[0];
  // Keeps the first play well clear of start-up, so it begins at the lowest pitch.
  Wait(1.0);
  std::vector<float> pitches;
  for (size_t play = 0; play <= c.gaps.size(); ++play) {
    if (play > 0) Wait(c.gaps[play - 1]);
    audio->PlayAudio(AudioID::Collect);
    pitches.push_back(source->pitch);
  }
  // Exact comparison works because steps of a quarter have exact binary values.
  EXPECT_EQ(pitches, c.pitches);
}

// The gap is measured from the previous play, not the first. Plays 0.3 s apart go 1, 1.25, 1.5,
// 1.75, 2, and the next would be 2.25 but is held at 2. A gap of 0.45 s still climbs, while
// exactly 0.5 s starts again at 1.
INSTANTIATE_TEST_SUITE_P(
    Plays, PitchClimbTest,
    ::testing::Values(
        PitchCase{"ThreeTenthsApart", true, {0.3, 0.3, 0.3, 0.3, 0.3}, {1, 1.25, 1.5, 1.75, 2, 2}},
        PitchCase{"HalfASecondGapResets", true, {0.25, 0.25, 0.5, 0.25}, {1, 1.25, 1.5, 1, 1.25}},
        PitchCase{"JustUnderHalfASecondClimbs", true, {0.45}, {1, 1.25}},
        PitchCase{"WithoutClimbingStaysAtTheBottom", false, {0.3, 0.3}, {1, 1, 1}}),
    [](const ::testing::TestParamInfo<PitchCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Vandrel::Testing
