// The audio layer without a device: playback state and timing, registration, the mix maths.
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMix.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// A mono clip of constant samples, so its length is all that matters: 0.5 s at the default rate is
// 500 samples. The low rate keeps the clips small.
std::shared_ptr<AudioClip> ClipOf(float seconds, int rate = 1000) {
  return std::make_shared<AudioClip>("Clip", rate, 1, std::vector<int16_t>(size_t(seconds * rate), 1000));
}

class AudioLayer : public gorsan_test::WorldFixture {
 protected:
  // The reference is bound in the initialiser list from the module that AddModules hands back, so
  // the world has its audio before a test body runs.
  AudioLayer() : audio(*AddModules(Audio()).audio) {}
  AudioModule& audio;

 private:
  // Static because it is called while the fixture's own members are still being set up, and so
  // must not touch them.
  static WorldSetup Audio() {
    WorldSetup setup;
    setup.audio = true;
    return setup;
  }

 protected:
  // The clip is given after the component has been added, so there is nothing to play at that
  // moment and the tests decide when to start.
  AudioSource* NewSource(float seconds, bool loop = false) {
    auto* s = world->CreateObject("Speaker")->AddComponent<AudioSource>();
    s->clip = ClipOf(seconds);
    s->loop = loop;
    return s;
  }
};

TEST_F(AudioLayer, NullBackEndKeepsTimeAndStopsAtTheEnd) {
  EXPECT_FALSE(audio.HasDevice());
  AudioSource* s = NewSource(0.5f);
  s->Play();
  ASSERT_TRUE(s->isPlaying());
  Step(1, 0.1f);  // the frame it started in does not count
  Step(3, 0.1f);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.3f, 1e-4f);
  // Two more frames bring the time to 0.5, the clip's whole length. The source then stops by
  // itself and its time goes back to 0 rather than staying at the end.
  Step(2, 0.1f);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0.0f);
}

TEST_F(AudioLayer, LoopWrapsAndPitchSpeedsTime) {
  AudioSource* s = NewSource(0.5f, true);
  s->pitch = 2.0f;
  s->Play();
  Step(1, 0.1f);
  Step(3, 0.1f);  // 0.6 s of clip at double speed
  EXPECT_TRUE(s->isPlaying());
  // Three counted frames of 0.1 s at pitch 2 make 0.6 s of clip; less one length of 0.5, that
  // leaves 0.1.
  EXPECT_NEAR(s->time(), 0.1f, 1e-4f);
}

TEST_F(AudioLayer, TimeRunsOnRealTimeWhilePaused) {
  AudioSource* s = NewSource(1.0f);
  s->Play();
  Time::timeScale = 0.0f;
  Step(1, 0.1f);
  Step(2, 0.1f);
  // The game's clock stands still, yet the two frames after the starting one add their full 0.2 s.
  EXPECT_NEAR(s->time(), 0.2f, 1e-4f);
}

TEST_F(AudioLayer, SourcesRegisterWhileEnabledOnly) {
  AudioSource* s = NewSource(1.0f);
  EXPECT_EQ(audio.SourceCount(), 1u);
  s->Play();
  // Disabling does more than pause: the source leaves the module's list and is no longer playing.
  s->set_enabled(false);
  EXPECT_EQ(audio.SourceCount(), 0u);
  EXPECT_FALSE(s->isPlaying());
  s->gameObject()->SetActive(false);
  s->set_enabled(true);
  // Enabling the component is not enough while its object is inactive. Both must be on before the
  // source is listed again.
  EXPECT_EQ(audio.SourceCount(), 0u);
  s->gameObject()->SetActive(true);
  EXPECT_EQ(audio.SourceCount(), 1u);
  // Enabled with a clip and playOnAwake: starts, as a vehicle switching its loop on expects.
  EXPECT_TRUE(s->isPlaying());
  world->Destroy(s->gameObject());
  // The count is read after a frame has run, not straight after the call to Destroy.
  Step();
  EXPECT_EQ(audio.SourceCount(), 0u);
}

TEST_F(AudioLayer, PlayOnADisabledSourceDoesNothing) {
  AudioSource* s = NewSource(1.0f);
  s->set_enabled(false);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioLayer, CopyHasTheSettingsButIsSilent) {
  AudioSource* s = NewSource(1.0f, true);
  s->volume = 0.3f;
  // With this on, the copy could start by itself, and the check below would not show that the
  // playing state stays behind.
  s->playOnAwake = false;
  s->Play();
  GameObject* copy = world->Instantiate(s->gameObject());
  auto* c = copy->GetComponent<AudioSource>();
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->volume, 0.3f);
  EXPECT_TRUE(c->loop);
  EXPECT_FALSE(c->isPlaying());
  EXPECT_EQ(audio.SourceCount(), 2u);
}

TEST_F(AudioLayer, MixFollowsTheListenerAndTheSourceObject) {
  GameObject* ears = world->CreateObject("Ears");
  ears->AddComponent<AudioListener>();
  EXPECT_EQ(audio.listener(), ears->GetComponent<AudioListener>());
  AudioSource* s = NewSource(5.0f, true);
  s->spatialBlend = 1.0f;
  s->rolloffMode = AudioRolloffMode::Linear;
  s->minDistance = 1.0f;
  s->maxDistance = 11.0f;
  s->dopplerLevel = 0.0f;
  // Along x at distance 6, between the limits 1 and 11: the linear gain is 1 - (6 - 1) / 10 = 0.5.
  s->gameObject()->transform()->set_position({6, 0, 0});
  s->Play();
  Step(2, 0.02f);
  EXPECT_NEAR(s->mix().gain, 0.5f, 1e-3f);
  EXPECT_GT(s->mix().direction.x, 0.99f);  // to the right
  // The listener moves to half a unit in front of the source. That is inside the minimum distance,
  // so the gain is full, and the direction turns to -Z. The source has not moved, so the mix must
  // be worked out anew from both positions.
  ears->transform()->set_position({6, 0, 0.5f});
  Step(1, 0.02f);
  EXPECT_NEAR(s->mix().gain, 1.0f, 1e-3f);
  EXPECT_LT(s->mix().direction.z, -0.99f);  // behind
}

TEST(AudioMix, RolloffCurves) {
  struct Case {
    AudioRolloffMode mode;
    float distance, expected;
  } cases[] = {
      {AudioRolloffMode::Linear, 0.0f, 1.0f},   {AudioRolloffMode::Linear, 5.0f, 1.0f},
      {AudioRolloffMode::Linear, 27.5f, 0.5f},  {AudioRolloffMode::Linear, 50.0f, 0.0f},
      {AudioRolloffMode::Linear, 80.0f, 0.0f},  {AudioRolloffMode::Logarithmic, 10.0f, 0.5f},
      {AudioRolloffMode::Logarithmic, 50.0f, 0.1f}, {AudioRolloffMode::Logarithmic, 500.0f, 0.1f},
  };
  // The limits are 5 and 50 throughout. Linear at 27.5 gives 1 - 22.5 / 45 = 0.5. Logarithmic
  // gives 5 / distance, so 0.5 at 10 and 0.1 at 50, and then holds that value: 500 still gives
  // 0.1, not silence.
  for (const Case& c : cases)
    EXPECT_NEAR(RolloffGain(c.mode, c.distance, 5.0f, 50.0f), c.expected, 1e-4f) << c.distance;
}

TEST(AudioMix, TwoDimensionalMutedAndDoppler) {
  // This source belongs to no object, so its position and velocity are passed in as arguments and
  // no world is needed.
  AudioSource s;
  s.volume = 0.8f;
  ListenerPose ears;
  // 2D: distance does not matter.
  EXPECT_NEAR(ComputeVoiceMix(s, {1000, 0, 0}, {}, ears).gain, 0.8f, 1e-5f);
  s.mute = true;
  EXPECT_EQ(ComputeVoiceMix(s, {}, {}, ears).gain, 0.0f);
  s.mute = false;
  s.spatialBlend = 1.0f;
  s.dopplerLevel = 1.0f;
  // The source is ahead at z = 100 and the listener at the default pose, so a velocity of -30
  // along z brings it closer and +30 takes it away. Nearing raises the pitch, leaving lowers it.
  float approaching = ComputeVoiceMix(s, {0, 0, 100}, {0, 0, -30}, ears).pitch;
  float leaving = ComputeVoiceMix(s, {0, 0, 100}, {0, 0, 30}, ears).pitch;
  EXPECT_GT(approaching, 1.05f);
  EXPECT_LT(leaving, 0.95f);
  s.dopplerLevel = 0.0f;
  EXPECT_FLOAT_EQ(ComputeVoiceMix(s, {0, 0, 100}, {0, 0, -30}, ears).pitch, 1.0f);
}

}  // namespace
