// Every sound the game ships resolves by its resource path and sounds like a finished clip:
// audible, never clipped, one-shots start and end at rest, loops have no click at the seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "content/audio/GameSounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

using engine::AudioClip;
using engine::Resources;

namespace {

// Measures of one clip, all as magnitudes with full scale at 1. The seam is the jump from the last
// sample back to the first, and maxStep the largest jump between neighbours, so the two can be
// compared directly.
struct Levels {
  float peak = 0, rms = 0, first = 0, last = 0, seam = 0, maxStep = 0;
};

Levels Measure(const AudioClip& c) {
  Levels l;
  const auto& s = c.samples();
  double sum = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // Scales by the largest positive sample, so 32767 becomes 1 and the lowest value, -32768,
    // falls a hair beyond -1.
    float v = s[i] / 32767.0f;
    l.peak = std::max(l.peak, std::fabs(v));
    // Summed in double, since a long clip adds up a great many small squares and a float would
    // lose them.
    sum += double(v) * v;
    if (i) l.maxStep = std::max(l.maxStep, std::fabs(v - s[i - 1] / 32767.0f));
  }
  l.rms = float(std::sqrt(sum / double(std::max<size_t>(1, s.size()))));
  // The clip must hold at least one sample here: front and back are undefined on an empty vector.
  l.first = std::fabs(s.front() / 32767.0f);
  l.last = std::fabs(s.back() / 32767.0f);
  l.seam = std::fabs((s.back() - s.front()) / 32767.0f);
  return l;
}

// Decides which rules a sound is held to. Music counts as a loop; other sounds do when their name
// contains one of these words, with case mattering. A new looping effect without such a word would
// be tested as a one-shot, with quiet ends and less than 4 seconds.
bool IsLoop(std::string_view name, content::SoundKind kind) {
  if (kind == content::SoundKind::Music) return true;
  for (std::string_view loop : {"Loop", "Thrust", "Driving", "Stationair", "Brake", "Aim", "AmbientTraffic"})
    if (name.find(loop) != std::string_view::npos) return true;
  return false;
}

class GameSounds : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the registration, which it would otherwise risk undoing, and again in
    // TearDown so that no later test finds these sounds.
    Resources::Reset();
    content::RegisterGameSounds();
  }
  void TearDown() override { Resources::Reset(); }
};

TEST_F(GameSounds, EveryCatalogueEntryResolvesToAFinishedClip) {
  // The environment variable, when set, wins over the folder built into the test.
  const char* out = std::getenv("GORSAN_AUDIO_OUT_DIR");
  std::ofstream list(std::string(out ? out : GORSAN_AUDIO_OUT) + "/sound_list.txt");
  list << "# name, resource path, seconds, peak, rms\n";
  auto start = std::chrono::steady_clock::now();
  for (const content::SoundEntry& e : content::SoundCatalogue()) {
    const std::string path = content::SoundResourcePath(e);
    SCOPED_TRACE(path);
    auto clip = Resources::Load<AudioClip>(path);
    // Stops the whole test at the first missing clip, because the checks below dereference it. The
    // trace above names its path.
    ASSERT_TRUE(clip);
    const std::string suffix = e.kind == content::SoundKind::Music ? "_MSC" : "_SFX";
    EXPECT_EQ(clip->name, std::string(e.name) + suffix);
    EXPECT_EQ(clip->channels(), 1);
    Levels l = Measure(*clip);
    EXPECT_GT(l.rms, 0.01f);
    EXPECT_LE(l.peak, 0.9f);  // headroom: nothing reaches full scale
    if (IsLoop(e.name, e.kind)) {
      // The jump from the last sample to the first is no bigger than any step inside the clip.
      EXPECT_LE(l.seam, l.maxStep * 1.05f) << "click at the loop point";
    } else {
      // On the sample scale 0.02 is about 655 of 32767, so a one-shot need not start or end on an
      // exact zero.
      EXPECT_LT(l.first, 0.02f);
      EXPECT_LT(l.last, 0.02f);
      EXPECT_LT(clip->length(), 4.0f);
    }
    if (e.kind == content::SoundKind::Music) {
      EXPECT_GT(clip->length(), 8.0f);
    }
    list << e.name << ", " << path << ", " << clip->length() << ", " << l.peak << ", " << l.rms << "\n";
  }
  // The time covers loading, measuring and writing the list, so it is an upper bound on making the
  // clips.
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("Made %zu clips in %.1f ms\n", content::SoundCatalogue().size(), ms);
}

TEST_F(GameSounds, ClipsAreMadeOnceAndCached) {
  auto a = Resources::Load<AudioClip>("Audio/SFX/Interface/Select_SFX");
  auto b = Resources::Load<AudioClip>("Audio/SFX/Interface/Select_SFX");
  // Compares addresses, so an equal clip made a second time would fail.
  EXPECT_EQ(a.get(), b.get());
}

TEST_F(GameSounds, PathsThatNameNoRecipeGiveNone) {
  // Several paths hold a real sound's name in the wrong setting: music with the effects' suffix,
  // an effects folder with the music suffix, or another root folder. The name alone must not be
  // enough.
  for (const char* path : {"Audio/SFX/Interface/NoSuchSound_SFX", "Audio/Music/MainTheme_SFX",
                           "Audio/SFX/MainTheme_MSC", "Sprites/Interface/Select_SFX", "", "Audio/"})
    EXPECT_FALSE(Resources::Load<AudioClip>(path)) << path;
}

TEST_F(GameSounds, BundlePathsNameTheSameSounds) {
  auto clip = Resources::Load<AudioClip>("Audio/Interface/Select_SFX");
  ASSERT_TRUE(clip);
  // The shorter path leaves out the SFX folder, yet the clip has the name the catalogue gives it.
  // Music likewise loads without its Music folder.
  EXPECT_EQ(clip->name, "Interface/Select_SFX");
  EXPECT_TRUE(Resources::Load<AudioClip>("Audio/GameMusic_MSC"));
}

}  // namespace
