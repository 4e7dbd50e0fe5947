/*
 * Synthesises the side scenes' effects and music on first use and hands them out as shared clips.
 * AddSound asks Clip, which looks in its table; on a miss Make builds the samples, and Clip sets
 * their level and stores the result. However many sources play a sound, it is synthesised once.
 */
#include "content/side/SideSounds.h"

#include <array>
#include <string>

#include "content/audio/Synth.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace content::side {

using namespace synth;

namespace {

// Mixes a tone sliding from f0 to f1 with a quieter sine a fifth above, at 1.5 times the pitch. A
// shot falls from 1400 to 500, while the jump rises from 300 to 700.
Buffer Laser(float f0, float f1, float dur, Wave w, float amp) {
  Buffer b = Silence(dur);
  Tone(b, 0, dur, f0, f1, w, amp, {0.001f, dur * 0.15f, 2.5f});
  Tone(b, 0, dur, f0 * 1.5f, f1 * 1.5f, Wave::Sine, amp * 0.3f, {0.001f, 0.0f, 3.0f});
  return b;
}

// Layers a thump over the first half, noise over the full length and a quieter tail that starts at
// 10% and ends with the buffer. Saturation comes last, to act on the sum.
Buffer Boom(float dur, float size, uint32_t seed) {
  Buffer b = Silence(dur);
  Thump(b, 0, dur * 0.5f, 110.0f * size, 30.0f, 1.0f);
  NoiseBurst(b, 0, dur, 0.9f, 3000, 150, {0.002f, dur * 0.1f, 2.2f}, seed);
  NoiseBurst(b, dur * 0.1f, dur * 0.9f, 0.3f, 400, 90, {0.05f, 0.05f, 1.5f}, seed + 3);
  Saturate(b, 2.0f);
  return b;
}

// A bouncy minor loop: bass on the beat, an arpeggio above, a soft hat.
Buffer Music() {
  const float beat = 0.25f;
  const int steps = 32;
  Buffer b = Silence(beat * steps + 0.3f);
  const float bass[4] = {45, 45, 41, 43};
  const float arp[8] = {0, 3, 7, 12, 7, 3, 10, 7};
  for (int i = 0; i < steps; ++i) {
    float t = float(i) * beat;
    // The root changes every 8 steps, or 2 seconds. Step 9 has root 45, and its arpeggio note is
    // 45 + 24 + 3 = 72.
    float root = bass[(i / 8) % 4];
    if (i % 2 == 0) Tone(b, t, beat * 1.6f, MidiToHz(root), MidiToHz(root), Wave::Triangle, 0.5f, {0.005f, 0.05f, 2.0f}, true);
    Tone(b, t, beat * 0.9f, MidiToHz(root + 24 + arp[i % 8]), MidiToHz(root + 24 + arp[i % 8]), Wave::Pulse25, 0.14f,
         {0.003f, 0.02f, 2.5f}, true);
    NoiseBurst(b, t + beat * 0.5f, 0.04f, 0.12f, 9000, 7000, {0.0005f, 0.0f, 3.0f}, 91u + uint32_t(i), 5000, true);
  }
  // The last note starts at 7.75 s and lasts 0.225 s, so cutting back to 8 s drops no note and the
  // loop repeats on the beat.
  b.resize(size_t(Samples(beat * steps)));
  return b;
}

Buffer Make(SideSound s) {
  switch (s) {
    case SideSound::PlayerShot: return Laser(1400, 500, 0.12f, Wave::Square, 0.35f);
    case SideSound::WingShot: return Laser(900, 250, 0.2f, Wave::Saw, 0.4f);
    case SideSound::EnemyShot: return Laser(500, 180, 0.25f, Wave::Triangle, 0.5f);
    case SideSound::Boom: return Boom(0.7f, 1.0f, 11);
    case SideSound::BigBoom: return Boom(1.4f, 0.6f, 23);
    case SideSound::Jump: return Laser(300, 700, 0.18f, Wave::Square, 0.3f);
    case SideSound::Land: {
      Buffer b = Silence(0.12f);
      Thump(b, 0, 0.12f, 160, 60, 0.8f);
      return b;
    }
    case SideSound::Step: {
      Buffer b = Silence(0.06f);
      NoiseBurst(b, 0, 0.06f, 0.5f, 1800, 600, {0.001f, 0.0f, 3.0f}, 5);
      return b;
    }
    case SideSound::Blip: return Laser(880, 1320, 0.1f, Wave::Square, 0.3f);
    case SideSound::Music: return Music();
    case SideSound::Engine: {
      Buffer b = Silence(1.1f);
      Tone(b, 0, 1.1f, 55, 55, Wave::Saw, 0.4f, {0.0005f, 100.0f, 1.0f});
      Tone(b, 0, 1.1f, 110, 110, Wave::Square, 0.15f, {0.0005f, 100.0f, 1.0f});
      MakeSeamless(b, 0.1f);
      return b;
    }
    case SideSound::Door: return Laser(220, 140, 0.35f, Wave::Triangle, 0.4f);
  }
  return Silence(0.01f);
}

}  // namespace

std::shared_ptr<engine::AudioClip> Clip(SideSound s) {
  // One slot per enum value: a new sound needs a larger array as well as a case in Make.
  static std::array<std::shared_ptr<engine::AudioClip>, 12> made;
  auto& c = made[size_t(s)];
  if (!c) {
    Buffer b = Make(s);
    // A fade at the edges of a loop would be heard as a dip at each repeat.
    if (s != SideSound::Music && s != SideSound::Engine) FadeEdges(b);
    Normalize(b, s == SideSound::Music ? 0.5f : 0.8f);
    c = engine::AudioClip::FromFloat("Side/" + std::to_string(int(s)), kRate, 1, b);
  }
  return c;
}

engine::AudioSource* AddSound(engine::GameObject* go, SideSound s, float volume, bool loop, bool playOnAwake) {
  auto* src = go->AddComponent<engine::AudioSource>();
  src->clip = Clip(s);
  src->volume = volume;
  src->loop = loop;
  src->playOnAwake = playOnAwake;
  return src;
}

}  // namespace content::side
