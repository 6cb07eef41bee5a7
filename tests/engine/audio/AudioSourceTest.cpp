/*
 * Drives AudioSource components inside a real World and judges them by what the mixer reports: the
 * number of playing voices and the rendered level. Time moves by fixed 0.05 s steps through the
 * world, or by rendering the mixer directly, which also carries voices forward. The world and its
 * mixer last for one test, so table cases inside a loop share them. Cases therefore end their own
 * sounds and reset parameters before the next one counts voices.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine {
namespace {

using audiotest::kRate;

class AudioSourceTest : public ::testing::Test {
 protected:
  // The switch is static and outlives the fixture, so TearDown has to turn it back on for the
  // tests that follow.
  void SetUp() override { Debug::SetStderr(false); }
  void TearDown() override { Debug::SetStderr(true); }

  // A source on a new object, playing into `group`, with playOnAwake off.
  AudioSource* MakeSource(const std::string& group, std::shared_ptr<AudioClip> clip = nullptr) {
    AudioSource* source = world.CreateObject("Speaker")->AddComponent<AudioSource>();
    source->outputGroup = group;
    source->playOnAwake = false;
    // A null clip is a valid setup: it gives a source that can sound only through one-shots.
    source->clip = std::move(clip);
    return source;
  }

  // The mixer's output level once gain ramps have settled.
  float Level() {
    // A gain change is spread over a block, so one block is rendered and dropped before the sample
    // that counts. Both renders move the voices on by kBlockFrames + 1 frames in total, so the
    // clip under test must loop or be longer than that.
    audiotest::Render(mixer(), AudioMixer::kBlockFrames);
    return audiotest::Render(mixer(), 1).front();
  }

  AudioMixer& mixer() { return world.Service<AudioSystem>().mixer(); }

  // With a fixed step, StepFrames(n) is exactly n * 0.05 s however fast the machine runs: 3 frames
  // are 0.15 s.
  World world{std::make_unique<FixedClock>(0.05)};
};

TEST_F(AudioSourceTest, PlayRoutesTheClipIntoItsGroup) {
  struct Case {
    const char* group;
    const char* muted;  // parameter turned down to -80 dB
    float level;
  };
  const Case cases[] = {
      {"Sound", "SoundVolume", 0.0f},
      {"Sound", "MusicVolume", 0.5f},
      {"Master", "SoundVolume", 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.group << " with " << c.muted << " muted");
    // Parameters stay in the shared mixer, so the group muted by the previous case is opened again
    // here.
    mixer().SetFloat("SoundVolume", 0.0f);
    mixer().SetFloat("MusicVolume", 0.0f);
    AudioSource* source = MakeSource(c.group, audiotest::Constant(0.5f, kRate));
    source->loop = true;
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(mixer().PlayingCount(), 1);
    // Muting after Play shows that a voice already running follows its group.
    mixer().SetFloat(c.muted, -80.0f);
    // A plain conversion of -80 dB gives a gain of 0.0001 and a level of 0.00005, which is outside
    // this tolerance. The bottom of the range has to be full silence.
    EXPECT_NEAR(Level(), c.level, 1e-5f);
    source->Stop();
  }
}

TEST_F(AudioSourceTest, ClipPlaysForItsLengthOfRealTimeOnTheNullDevice) {
  struct Case {
    bool loop;
    float timeScale;
    int frames;  // of 0.05 s, for a 0.12 s clip
    bool playing;
  };
  // Two frames are 0.10 s, still inside the 0.12 s clip; three are 0.15 s, past its end. Time
  // scale 0 gives the same result as 1, since sound follows real time. Forty frames are 2 s, many
  // passes of the loop.
  const Case cases[] = {
      {false, 1.0f, 2, true}, {false, 1.0f, 3, false}, {false, 0.0f, 3, false},
      {true, 1.0f, 3, true},  {true, 1.0f, 40, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.loop ? "looping" : "once") << " at time scale "
                                    << c.timeScale << " after " << c.frames << " frames");
    Time::SetTimeScale(c.timeScale);
    // Multiplying first matters in integer arithmetic: 12 / 100 alone would be 0 and the clip
    // would be empty.
    AudioSource* source = MakeSource("Sound", audiotest::Constant(0.5f, kRate * 12 / 100));
    source->loop = c.loop;
    source->Play();
    world.StepFrames(c.frames);
    EXPECT_EQ(source->isPlaying(), c.playing);
    source->Stop();
  }
  // The time scale is static too, and would carry over into later tests.
  Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, ChangesReachTheClipWhilePlaying) {
  AudioSource* source = MakeSource("Sound", audiotest::Constant(0.5f, kRate * 12 / 100));
  source->loop = true;
  source->Play();
  // 0.25 s is more than two passes of the 0.12 s clip, so only looping explains a source that
  // still plays.
  world.StepFrames(5);
  ASSERT_TRUE(source->isPlaying());

  source->volume = 0.5f;
  // Writing the field changes nothing in the mixer by itself; the world's step hands it to the
  // running voice. The level becomes 0.5 * 0.5 = 0.25.
  world.Step();
  EXPECT_NEAR(Level(), 0.25f, 1e-5f);

  source->loop = false;
  // 0.15 s is longer than a whole pass, so the end is reached wherever in the clip the loop was
  // turned off.
  world.StepFrames(3);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAtTheScaledVolume) {
  AudioSource* source = MakeSource("Sound", audiotest::Constant(0.2f, kRate));
  source->loop = true;
  source->volume = 0.5f;
  source->Play();
  source->PlayOneShot(audiotest::Constant(0.8f, kRate), 0.5f);
  EXPECT_EQ(mixer().PlayingCount(), 2);
  // The source's volume scales both sounds and the one-shot's own scale comes on top: 0.1 + 0.2 =
  // 0.3.
  EXPECT_NEAR(Level(), 0.5f * 0.2f + 0.5f * 0.5f * 0.8f, 1e-5f);

  source->Play();  // restarts the clip and leaves the one-shot alone
  EXPECT_EQ(mixer().PlayingCount(), 2);
  source->PlayOneShot(audiotest::Constant(0.8f, kRate));
  EXPECT_EQ(mixer().PlayingCount(), 3);

  // Stop ends the one-shots along with the clip, taking the count from 3 to 0.
  source->Stop();
  EXPECT_EQ(mixer().PlayingCount(), 0);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, IsPlayingCoversOneShotsUntilTheyEnd) {
  AudioSource* source = MakeSource("Sound");
  EXPECT_FALSE(source->isPlaying());
  source->PlayOneShot(audiotest::Constant(0.5f, kRate / 10));
  EXPECT_TRUE(source->isPlaying());
  // The one-shot lasts 0.1 s and there is no clip on the source, so after 0.15 s nothing is left
  // to play.
  world.StepFrames(3);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, EverySoundStopsWhenTheSourceGoesAway) {
  struct Case {
    const char* how;
    // The lambdas capture nothing, which is what lets them convert to this plain function pointer.
    void (*end)(World&, AudioSource&);
  };
  const Case cases[] = {
      {"component disabled", [](World&, AudioSource& s) { s.SetEnabled(false); }},
      {"object deactivated", [](World&, AudioSource& s) { s.gameObject()->SetActive(false); }},
      {"object destroyed", [](World& w, AudioSource& s) { w.Destroy(s.gameObject()); }},
      {"source destroyed", [](World& w, AudioSource& s) { w.Destroy(&s); }},
      {"object destroyed at once",
       [](World& w, AudioSource& s) { w.DestroyImmediate(s.gameObject()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    AudioSource* source = MakeSource("Music", audiotest::Constant(0.5f, kRate));
    source->loop = true;
    source->Play();
    source->PlayOneShot(audiotest::Constant(0.5f, kRate));
    ASSERT_EQ(mixer().PlayingCount(), 2);
    c.end(world, *source);
    // The step lets an ending that takes effect during the frame finish. The source may no longer
    // exist afterwards, so only the mixer is asked.
    world.Step();
    EXPECT_EQ(mixer().PlayingCount(), 0);
  }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenTheSourceIsEnabled) {
  for (bool playOnAwake : {true, false}) {
    SCOPED_TRACE(playOnAwake ? "play on awake" : "wait for Play");
    GameObject* object = world.CreateObject("Music");
    // The object is inactive before the component is added, so clip and playOnAwake are in place
    // when the source is first enabled.
    object->SetActive(false);
    AudioSource* source = object->AddComponent<AudioSource>();
    source->clip = audiotest::Constant(0.5f, kRate);
    source->playOnAwake = playOnAwake;
    EXPECT_FALSE(source->isPlaying());
    object->SetActive(true);
    EXPECT_EQ(source->isPlaying(), playOnAwake);
    object->SetActive(false);
  }
}

TEST_F(AudioSourceTest, CopyPlaysNothingOfTheOriginal) {
  AudioSource* original = MakeSource("Sound", audiotest::Constant(0.5f, kRate));
  original->Play();
  GameObject* copy = world.Clone(*original->gameObject());
  AudioSource* twin = copy->GetComponent<AudioSource>();
  ASSERT_NE(twin, nullptr);
  // Pointer equality: both sources share one clip, and its samples are not duplicated.
  EXPECT_EQ(twin->clip, original->clip);
  EXPECT_FALSE(twin->isPlaying());
  // If the copy had taken over the original's voice ids, stopping or deactivating it would silence
  // the original.
  twin->Stop();
  copy->SetActive(false);
  EXPECT_TRUE(original->isPlaying());
}

TEST_F(AudioSourceTest, NothingToPlayIsLoggedWithTheObjectsName) {
  LogCapture log;
  AudioSource* silent = MakeSource("Sound");
  silent->Play();
  silent->PlayOneShot(nullptr);
  EXPECT_TRUE(log.Contains("AudioSource on 'Speaker': no clip to play"));
  EXPECT_TRUE(log.Contains("AudioSource on 'Speaker': no clip for a one-shot"));

  // This source has a clip but names a group the mixer lacks, so Play fails at a later point than
  // it does for `silent`.
  AudioSource* lost = MakeSource("Voices", audiotest::Constant(0.5f, kRate));
  lost->Play();
  EXPECT_TRUE(log.Contains("unknown group 'Voices'"));
  EXPECT_FALSE(silent->isPlaying());
  EXPECT_FALSE(lost->isPlaying());
  EXPECT_EQ(mixer().PlayingCount(), 0);
}

}  // namespace
}  // namespace engine
