// The sound effects: each recipe makes a mono buffer at synth::kRate. Interface sounds are short
// and clean, guns punchy, explosions booming, engines and hums loop without a seam.
#include "content/audio/Recipes.h"

#include <cmath>

namespace content {

using namespace synth;

namespace {

// One tone gliding from f0 to f1 that fills the whole buffer. With f0 below f1 it rises: UnPause
// goes from 440 to 880 Hz and Pause runs the same glide backwards. The envelope's middle time
// grows with dur, 0.03 s for those two.
Buffer Blip(float f0, float f1, float dur, Wave w = Wave::Sine, float amp = 0.6f) {
  Buffer b = Silence(dur);
  Tone(b, 0, dur, f0, f1, w, amp, {0.002f, dur * 0.2f, 2.5f});
  return b;
}

// Notes one after another (MIDI numbers), each `step` seconds, ringing for `ring`.
Buffer Arpeggio(std::initializer_list<float> notes, float step, float ring, Wave w, float amp = 0.45f) {
  // The last note starts at step * (count - 1) and rings for ring, which gives the length: four
  // notes at 0.06 s ringing 0.3 s need 0.48 s. The list must hold at least one note, as the
  // unsigned size minus 1 would wrap on an empty one.
  Buffer b = Silence(step * float(notes.size() - 1) + ring);
  float t = 0;
  for (float n : notes) {
    // Notes overlap whenever ring is longer than step, and their samples add up. In StartGame all
    // four sound together from 0.18 s on, so the sum can pass 1; MakeEffect brings the finished
    // buffer to its level.
    Tone(b, t, ring, MidiToHz(n), MidiToHz(n), w, amp, {0.003f, 0.02f, 2.0f});
    // A sine an octave up (12 MIDI notes, twice the frequency) at a quarter of the amplitude
    // brightens the note whatever wave w is.
    Tone(b, t, ring, MidiToHz(n + 12), MidiToHz(n + 12), Wave::Sine, amp * 0.25f, {0.003f, 0.0f, 3.0f});
    t += step;
  }
  return b;
}

// Three layers: a very short noise, a long noise and a low thump. The parameter crack is the
// amplitude of the long noise, while the short one is fixed at 1.0; body is the amplitude of the
// thump, and tail is the length of both the buffer and the long noise.
Buffer Gunshot(float body, float crack, float tail, uint32_t seed, float lowHz = 110.0f) {
  Buffer b = Silence(tail);
  NoiseBurst(b, 0, 0.03f, 1.0f, 9000, 5000, {0.0005f, 0.004f, 2.0f}, seed, 800);       // crack
  // It takes seed + 1 so that its noise differs from that of the short burst, which starts at the
  // same moment.
  NoiseBurst(b, 0, tail, crack, 4000, 300, {0.001f, 0.01f, 4.0f}, seed + 1);           // blast and room
  // The thump falls from 2.2 to 0.5 times lowHz: the default 110 gives 242 to 55 Hz, and
  // FiftyCaliberFire's 70 gives 154 to 35 Hz. Its length is capped by tail so that it fits a short
  // buffer, as in MinigunFire with 0.15 s.
  Thump(b, 0, std::min(tail, 0.18f), lowHz * 2.2f, lowHz * 0.5f, body);               // punch
  // The layers all start at 0 and may add up to well over 1, for MagnumFire as much as 1.0 + 0.9 +
  // 1.0. Saturating the sum, not the single layers, lets them press on each other like one bang.
  Saturate(b, 1.8f);
  return b;
}

// dur sets the length and stretches most layers with it. size scales nothing but the thump's
// starting pitch, so a larger size sounds higher, not bigger: ExplosionSmall passes 1.2 and
// ExplosionDeluxe 0.8.
Buffer Explosion(float dur, float size, uint32_t seed) {
  Buffer b = Silence(dur);
  // The start is 108 Hz for size 1.2 and 72 Hz for size 0.8. The end stays at 28 Hz, so size must
  // keep 90 * size above that for the pitch to fall.
  Thump(b, 0, dur * 0.6f, 90.0f * size, 28.0f, 1.0f);
  NoiseBurst(b, 0, dur, 1.0f, 2500, 120, {0.002f, dur * 0.08f, 2.2f}, seed);
  // The opening snap keeps its 0.06 s whatever dur is, so a long explosion starts as sharply as a
  // short one.
  NoiseBurst(b, 0.0f, 0.06f, 0.6f, 8000, 3000, {0.0005f, 0.0f, 2.0f}, seed + 7, 500);
  // Debris rumble.
  NoiseBurst(b, dur * 0.15f, dur * 0.85f, 0.35f, 300, 80, {0.05f, 0.1f, 1.5f}, seed + 3);
  // This squashes the layers summed so far. What a recipe adds to the returned buffer, like the
  // 0.04 s noise of TankShot, stays outside the saturation.
  Saturate(b, 2.0f);
  return b;
}

// A seamless engine loop: harmonics of a firing rate whose period fits the loop exactly, with
// filtered noise cross-faded at the seam.
Buffer EngineLoop(float fire, float seconds, float rough, uint32_t seed, float bright = 1.0f) {
  // Rounding to whole cycles moves the pitch slightly to suit the loop: fire 30.4 over 1 s would
  // become 30 cycles, so 30 Hz. The product must not round to 0, or f would be 0 and the tones
  // would have no pitch.
  float cycles = std::round(fire * seconds);
  float f = cycles / seconds;  // whole cycles in the loop
  // The extra 0.1 s is the material that MakeSeamless blends over the seam, so this number and the
  // one in that call must stay equal. TankDriving adds a 2.0 s buffer to the result using the
  // result's size, and relies on the loop being no longer than seconds.
  Buffer b = Silence(seconds + 0.1f);
  // Start and end frequency are the same in all the layers, and the envelope's 100 s is far longer
  // than the loop. Any glide or fade here would make the end of the loop differ from its
  // beginning.
  Tone(b, 0, seconds + 0.1f, f, f, Wave::Saw, 0.5f, {0.0005f, 100.0f, 1.0f});
  Tone(b, 0, seconds + 0.1f, f * 0.5f, f * 0.5f, Wave::Square, 0.35f, {0.0005f, 100.0f, 1.0f});
  // bright acts in three places: the strength of this upper octave, the cutoff of the noise and
  // the final filter. With 1.6 they are 0.32, 1440 Hz and 2240 Hz; with 0.7 they are 0.14, 630 Hz
  // and 980 Hz.
  Tone(b, 0, seconds + 0.1f, f * 2.0f, f * 2.0f, Wave::Triangle, 0.2f * bright, {0.0005f, 100.0f, 1.0f});
  NoiseBurst(b, 0, seconds + 0.1f, rough, 900 * bright, 900 * bright, {0.0005f, 100.0f, 1.0f}, seed);
  // The filter runs before the seam is blended, so that it treats the extra 0.1 s like the rest.
  // Filtering afterwards would change the two joined ends separately.
  LowPass(b, 1400.0f * bright);
  MakeSeamless(b, 0.1f);
  return b;
}

// Rotor: blade slaps (band-limited noise pulses) at a rate that fits the loop.
Buffer RotorLoop(float slapsPerSecond, float seconds, float weight, uint32_t seed) {
  // The slaps are fitted to the loop by count: 13 per second over 2 s gives 26 slaps about 0.077 s
  // apart. The count must come to at least 1, because the next line divides by it.
  float count = std::round(slapsPerSecond * seconds);
  float step = seconds / count;
  // No extra length here, unlike in EngineLoop: the loop closes because the slaps are evenly
  // spaced, so the gap from the last one to the repeat equals the others.
  Buffer b = Silence(seconds);
  for (int i = 0; i < int(count); ++i) {
    // Noise and thump last 0.9 and 0.8 of a step, so each slap ends before the next begins. The
    // seed moves on with i to keep the slaps from sounding identical. A smaller weight lowers both
    // layers: 0.8 takes the noise from 700 to 560 Hz and the thump from 90 to 72 Hz.
    NoiseBurst(b, step * i, step * 0.9f, 0.9f, 700 * weight, 150, {0.004f, 0.0f, 2.5f}, seed + uint32_t(i), 0, true);
    Thump(b, step * i, step * 0.8f, 90.0f * weight, 45.0f, 0.5f, true);
  }
  // A faint steady drone under the slaps. Its 180 Hz is rounded to whole cycles per loop in the
  // same way as in EngineLoop; over 2 s that is exactly 360 cycles.
  Tone(b, 0, seconds, std::round(180.0f * seconds) / seconds, std::round(180.0f * seconds) / seconds, Wave::Saw,
       0.06f, {0.0005f, 100.0f, 1.0f});
  return b;
}

// Steady filtered noise for wind, fire and thrust. hp is passed on as the last argument of
// NoiseBurst, and its default of 0 is what the deep loops use.
Buffer NoiseLoop(float seconds, float cutoff, float amp, uint32_t seed, float hp = 0.0f) {
  // The 0.15 s of spare noise must match the overlap given to MakeSeamless. Recipes such as
  // FireLoop add a second buffer of exactly seconds to the result, index for index.
  Buffer b = Silence(seconds + 0.15f);
  // The cutoff is the same at both ends, because a sweep would make the tone colour jump each time
  // the loop repeats.
  NoiseBurst(b, 0, seconds + 0.15f, amp, cutoff, cutoff, {0.0005f, 100.0f, 1.0f}, seed, hp);
  MakeSeamless(b, 0.15f);
  return b;
}

// A run of notes with a chord under the last one. Each note rings for 2.5 steps, so step sets the
// whole pace: VictoryJingle has five notes at 0.12 s and lasts 0.48 + 0.3 = 0.78 s.
Buffer Jingle(std::initializer_list<float> melody, std::initializer_list<float> chord, float step, Wave w) {
  Buffer b = Arpeggio(melody, step, step * 2.5f, w, 0.4f);
  // The pad takes its length from the melody's buffer, since the loop at the end adds the two
  // sample by sample.
  Buffer pad = Silence(float(b.size()) / kRate);
  // This is when the last melody note starts. The chord lasts from here to the end of the buffer,
  // in VictoryJingle from 0.48 s for 0.3 s. As in Arpeggio, the melody must not be empty.
  float start = step * float(melody.size() - 1);
  for (float n : chord)
    Tone(pad, start, float(pad.size()) / kRate - start, MidiToHz(n), MidiToHz(n), Wave::Triangle, 0.2f,
         {0.01f, 0.2f, 1.5f}, false, 5.0f, 0.004f);
  for (size_t i = 0; i < b.size(); ++i) b[i] += pad[i];
  return b;
}

// tone shifts the pitch but not the timing: 1.0 makes the thump fall from 160 to 70 Hz, and
// GorsanLand's 0.6 from 96 to 42 Hz. The buffer is 0.12 s long, so a layer added by a recipe
// should fit within that.
Buffer Footstep(uint32_t seed, float tone) {
  Buffer b = Silence(0.12f);
  Thump(b, 0, 0.08f, 160 * tone, 70 * tone, 0.6f);
  NoiseBurst(b, 0, 0.1f, 0.5f, 2500 * tone, 400, {0.001f, 0.005f, 3.0f}, seed);
  return b;
}

// pitch scales the voice alone; length and breath stay the same. EnemyHit3 with 1.25 falls from
// 262.5 to 150 Hz. The death recipes use a low pitch, and those of Gorsan also lengthen the buffer
// with silence and lay a lower falling tone in it: GorsanDeath1 becomes 0.7 s long, with the tone
// from 0.25 to 0.65 s.
Buffer Hurt(float pitch, uint32_t seed) {  // a grunt: a falling buzzy voice with breath
  Buffer b = Silence(0.3f);
  // The fast 28 Hz wobble is heard as roughness in the voice more than as vibrato.
  Tone(b, 0, 0.28f, 210 * pitch, 120 * pitch, Wave::Saw, 0.5f, {0.01f, 0.05f, 1.5f}, false, 28.0f, 0.03f);
  NoiseBurst(b, 0, 0.25f, 0.25f, 1800, 600, {0.005f, 0.02f, 2.0f}, seed);
  // Filtering after both layers are in dulls voice and breath together, so they sound like one
  // throat.
  LowPass(b, 1800);
  return b;
}

// "Ha-ha-ha": voiced bursts falling in pitch, breath between them.
Buffer Laugh(int count, float step, float pitchHz, float fall, uint32_t seed) {
  // Each burst takes one step, and 0.4 s is left after the last one: five at 0.17 s give 1.25 s,
  // four at 0.3 s give 1.6 s.
  Buffer b = Silence(step * float(count) + 0.4f);
  for (int i = 0; i < count; ++i) {
    // Each burst is lower than the one before by the same amount, 6% of pitchHz times fall.
    // EnemyKatieTaunt starts at 300 Hz and its fifth burst is at 300 * (1 - 0.06 * 4 * 1.25) = 210
    // Hz. Keep 0.06 * (count - 1) * fall below 1, or the frequency reaches zero.
    const float f = pitchHz * (1.0f - 0.06f * float(i) * fall);
    // Within a burst the pitch drops from 1.1 f to 0.85 f, for the first one of EnemyKatieTaunt
    // from 330 to 255 Hz. The voice fills 0.8 of the step, and the silence left over is what
    // separates the syllables.
    Tone(b, step * float(i), step * 0.8f, f * 1.1f, f * 0.85f, Wave::Saw, 0.5f, {0.01f, step * 0.25f, 1.6f}, false,
         7.0f, 0.04f);
    // The breath starts together with the voice and is gone after half a step, so it gives the
    // syllable its h. A new seed per burst keeps the breaths from being copies.
    NoiseBurst(b, step * float(i), step * 0.5f, 0.2f, 2200, 900, {0.004f, 0.01f, 2.0f}, seed + uint32_t(i));
  }
  LowPass(b, 2400);
  return b;
}

// A deep roar swelling and dying away, with a rough throat and a chest boom.
Buffer Roar(float dur, uint32_t seed) {
  // The voices, the noise and their swell follow dur, but the thump has fixed times and ends at
  // 0.35 s, so dur should be longer than that.
  Buffer b = Silence(dur);
  Tone(b, 0, dur, 85.0f, 62.0f, Wave::Saw, 0.55f, {0.25f, dur * 0.3f, 1.4f}, false, 11.0f, 0.09f);
  // The second voice starts an octave above the first (170 against 85 Hz) and ends a little under
  // the octave of 62 Hz. It also wobbles at 9 Hz, not 11, so the two drift against each other
  // instead of blending into one steady tone.
  Tone(b, 0, dur, 170.0f, 120.0f, Wave::Square, 0.18f, {0.25f, dur * 0.3f, 1.4f}, false, 9.0f, 0.05f);
  NoiseBurst(b, 0, dur, 0.45f, 1100, 500, {0.2f, dur * 0.3f, 1.6f}, seed, 90);
  Thump(b, 0.05f, 0.3f, 90.0f, 40.0f, 0.6f);
  Saturate(b, 1.6f);
  // The filter comes after the saturation, because saturating adds new harmonics and this takes
  // off those above about 1600 Hz.
  LowPass(b, 1600);
  return b;
}

}  // namespace

// The table MakeEffect searches from the top, so of two equal names the first would win. A recipe
// marked as a loop must close its own seam: MakeEffect leaves out the edge fade for it and gives
// it the loop level. Levels inside a recipe set the balance between its layers; the final loudness
// comes from PeakFor. The numbers passed as seeds pick the noise, so changing one changes how the
// sound comes out.
const std::vector<SfxRecipe>& SfxRecipes() {
  // Built once, on the first call. The lambdas capture nothing, which is what lets them convert to
  // the plain function pointer in SfxRecipe; the samples are made each time make is called.
  static const std::vector<SfxRecipe> table = {
      // Interface
      {"Interface/Select", false, [] { return Blip(1200, 1800, 0.07f, Wave::Sine, 0.7f); }},
      {"Interface/Back", false, [] { return Blip(1100, 650, 0.09f, Wave::Sine, 0.7f); }},
      {"Interface/RollOver", false, [] { return Blip(2200, 2400, 0.025f, Wave::Sine, 0.4f); }},
      {"Interface/Toggle", false, [] { Buffer b = Blip(900, 900, 0.04f, Wave::Triangle); Tone(b, 0.0f, 0.03f, 1800, 1800, Wave::Sine, 0.2f); return b; }},
      {"Interface/Submit", false, [] { return Arpeggio({84, 91}, 0.05f, 0.12f, Wave::Sine); }},
      {"Interface/Quit", false, [] { return Arpeggio({79, 72}, 0.07f, 0.15f, Wave::Triangle); }},
      {"Interface/Retry", false, [] { return Arpeggio({72, 79}, 0.06f, 0.15f, Wave::Triangle); }},
      {"Interface/StartGame", false, [] { return Arpeggio({72, 76, 79, 84}, 0.06f, 0.3f, Wave::Square, 0.3f); }},
      {"Interface/Buy", false, [] { return Arpeggio({88, 95}, 0.07f, 0.25f, Wave::Square, 0.3f); }},
      {"Interface/Unavailable", false, [] { Buffer b = Silence(0.22f); Tone(b, 0, 0.1f, 180, 170, Wave::Square, 0.35f); Tone(b, 0.11f, 0.1f, 150, 140, Wave::Square, 0.35f); LowPass(b, 2500); return b; }},
      {"Interface/Equip", false, [] { Buffer b = Silence(0.2f); NoiseBurst(b, 0, 0.05f, 0.8f, 6000, 2000, {0.0005f, 0, 3}, 11, 1500); NoiseBurst(b, 0.08f, 0.06f, 0.9f, 5000, 1500, {0.0005f, 0, 3}, 12, 1000); Thump(b, 0.08f, 0.08f, 300, 120, 0.4f); return b; }},
      {"Interface/UnEquip", false, [] { Buffer b = Silence(0.16f); NoiseBurst(b, 0, 0.06f, 0.8f, 4000, 1500, {0.0005f, 0, 3}, 13, 900); Thump(b, 0.05f, 0.08f, 220, 100, 0.35f); return b; }},
      {"Interface/Pause", false, [] { return Blip(880, 440, 0.15f, Wave::Triangle); }},
      {"Interface/UnPause", false, [] { return Blip(440, 880, 0.15f, Wave::Triangle); }},
      {"Interface/Warning", false, [] { Buffer b = Silence(0.5f); for (int i = 0; i < 2; ++i) Tone(b, i * 0.22f, 0.18f, 988, 988, Wave::Square, 0.35f, {0.003f, 0.12f, 1.5f}); LowPass(b, 5000); return b; }},
      {"Interface/Hit", false, [] { Buffer b = Silence(0.18f); Thump(b, 0, 0.16f, 180, 60, 0.9f); NoiseBurst(b, 0, 0.08f, 0.4f, 3000, 500, {0.0005f, 0, 3}, 21); return b; }},
      {"Interface/LowHealth", false, [] { Buffer b = Silence(0.7f); Thump(b, 0, 0.15f, 90, 45, 1.0f); Thump(b, 0.2f, 0.15f, 80, 40, 0.7f); return b; }},
      {"Interface/Respawn", false, [] { Buffer b = Blip(300, 1500, 0.5f, Wave::Triangle, 0.5f); NoiseBurst(b, 0, 0.5f, 0.2f, 500, 6000, {0.2f, 0.1f, 2}, 31); return b; }},
      {"Interface/PickUpAmmo", false, [] { Buffer b = Silence(0.25f); NoiseBurst(b, 0, 0.04f, 0.9f, 7000, 3000, {0.0005f, 0, 3}, 41, 2000); NoiseBurst(b, 0.1f, 0.05f, 0.9f, 6000, 2500, {0.0005f, 0, 3}, 42, 1500); Tone(b, 0.1f, 0.12f, 1500, 1500, Wave::Sine, 0.15f); return b; }},
      {"Interface/PickUpHeadshot", false, [] { Buffer b = Arpeggio({86, 93, 98}, 0.05f, 0.25f, Wave::Square, 0.3f); Thump(b, 0, 0.1f, 200, 80, 0.5f); return b; }},
      // Pick-ups: each family its own short cue, readable without looking.
      {"Interface/PickUpHealth", false, [] { Buffer b = Arpeggio({72, 76, 79}, 0.045f, 0.22f, Wave::Sine, 0.5f); Tone(b, 0, 0.3f, 520, 780, Wave::Triangle, 0.15f, {0.01f, 0.05f, 2.0f}); return b; }},
      {"Interface/PickUpCash", false, [] { Buffer b = Arpeggio({88, 95}, 0.06f, 0.3f, Wave::Square, 0.28f); NoiseBurst(b, 0, 0.05f, 0.35f, 9000, 6000, {0.0005f, 0, 3}, 51, 3000); return b; }},
      {"Interface/PickUpGem", false, [] { Buffer b = Arpeggio({91, 96, 100, 103}, 0.04f, 0.45f, Wave::Sine, 0.4f); Tone(b, 0.12f, 0.4f, 3200, 3200, Wave::Sine, 0.08f, {0.002f, 0.0f, 4.0f}, false, 9.0f, 0.01f); return b; }},
      {"Interface/PickUpWeapon", false, [] { Buffer b = Silence(0.35f); NoiseBurst(b, 0, 0.05f, 0.9f, 6000, 2500, {0.0005f, 0, 3}, 61, 1200); Thump(b, 0.06f, 0.1f, 260, 110, 0.5f); NoiseBurst(b, 0.14f, 0.06f, 0.8f, 5000, 2000, {0.0005f, 0, 3}, 62, 1500); Tone(b, 0.16f, 0.18f, MidiToHz(79), MidiToHz(79), Wave::Square, 0.12f); return b; }},
      {"Interface/PickUpGadget", false, [] { Buffer b = Silence(0.4f); Tone(b, 0, 0.35f, 300, 1400, Wave::Saw, 0.3f, {0.005f, 0.05f, 2.0f}); LowPass(b, 4000); Tone(b, 0.18f, 0.2f, MidiToHz(91), MidiToHz(91), Wave::Sine, 0.3f); return b; }},
      {"Interface/PickUpCan", false, [] { Buffer b = Silence(0.45f); NoiseBurst(b, 0, 0.03f, 0.9f, 8000, 5000, {0.0005f, 0, 3}, 71, 2500); NoiseBurst(b, 0.03f, 0.4f, 0.35f, 9000, 4000, {0.01f, 0.05f, 2.0f}, 72, 3000); return b; }},
      {"Interface/PickUpPackage", false, [] { return Jingle({84, 88, 91, 96}, {72, 76, 79, 84}, 0.07f, Wave::Triangle); }},
      {"Interface/PickUpSkin", false, [] { Buffer b = Silence(0.4f); NoiseBurst(b, 0, 0.3f, 0.4f, 2000, 7000, {0.05f, 0.05f, 2.0f}, 81, 500); Tone(b, 0.1f, 0.25f, MidiToHz(84), MidiToHz(88), Wave::Sine, 0.3f); return b; }},
      {"Interface/PickUpStreak", false, [] { Buffer b = Arpeggio({79, 83, 86, 91}, 0.035f, 0.2f, Wave::Square, 0.3f); Thump(b, 0, 0.1f, 180, 70, 0.6f); return b; }},
      {"Interface/Trophy", false, [] { return Arpeggio({84, 88, 91, 96}, 0.05f, 0.5f, Wave::Sine, 0.45f); }},
      {"Interface/Achievement", false, [] { return Jingle({79, 84, 88}, {72, 76, 79}, 0.08f, Wave::Square); }},
      {"Interface/Unlocked", false, [] { return Arpeggio({76, 83, 88}, 0.07f, 0.35f, Wave::Triangle, 0.5f); }},
      {"Interface/HighScore", false, [] { return Jingle({72, 76, 79, 84, 88}, {72, 79, 84}, 0.07f, Wave::Square); }},
      {"Interface/ScoreLarge", false, [] { return Arpeggio({91, 96, 100}, 0.03f, 0.2f, Wave::Sine, 0.4f); }},
      {"Interface/Results", false, [] { return Arpeggio({67, 72, 76}, 0.09f, 0.4f, Wave::Triangle, 0.5f); }},
      {"Interface/VictoryJingle", false, [] { return Jingle({67, 72, 76, 79, 84}, {60, 64, 67, 72}, 0.12f, Wave::Square); }},
      {"Interface/DeathJingle", false, [] { return Jingle({67, 63, 60, 55}, {48, 51, 55}, 0.2f, Wave::Triangle); }},
      {"Interface/GameOver", false, [] { return Jingle({64, 60, 57}, {45, 48, 52}, 0.25f, Wave::Saw); }},
      {"Interface/GetReadyJingle", false, [] { Buffer b = Silence(1.6f); for (int i = 0; i < 3; ++i) Tone(b, i * 0.5f, 0.2f, 660, 660, Wave::Square, 0.3f, {0.002f, 0.1f, 2}); Tone(b, 1.5f, 0.1f, 1320, 1320, Wave::Square, 0.01f); LowPass(b, 5000); return b; }},
      {"Interface/VehicleExit", false, [] { Buffer b = Silence(0.3f); NoiseBurst(b, 0, 0.12f, 0.7f, 1500, 300, {0.001f, 0.01f, 3}, 51); Thump(b, 0.02f, 0.2f, 120, 50, 0.8f); return b; }},
      {"Interface/GadgetBulletTime", false, [] { Buffer b = Blip(1400, 90, 0.8f, Wave::Saw, 0.4f); NoiseBurst(b, 0, 0.8f, 0.3f, 4000, 200, {0.05f, 0.2f, 2}, 61); LowPass(b, 3000); return b; }},
      {"Interface/StopGorsanTime", false, [] { Buffer b = Blip(90, 1400, 0.6f, Wave::Saw, 0.4f); NoiseBurst(b, 0, 0.6f, 0.3f, 200, 4000, {0.3f, 0.1f, 2}, 62); LowPass(b, 3000); return b; }},
      {"Interface/GadgetHolyPigeon", false, [] { Buffer b = Silence(0.6f); for (int i = 0; i < 3; ++i) NoiseBurst(b, i * 0.15f, 0.12f, 0.7f, 2500, 800, {0.01f, 0.02f, 2}, 70u + i, 400); Tone(b, 0.0f, 0.5f, 600, 760, Wave::Sine, 0.25f, {0.05f, 0.1f, 2}, false, 9, 0.05f); return b; }},
      {"Interface/GadgetRabbitsFoot", false, [] { return Arpeggio({81, 88, 93, 100}, 0.04f, 0.3f, Wave::Sine, 0.4f); }},
      {"Interface/GadgetPainKiller", false, [] { Buffer b = Silence(0.5f); NoiseBurst(b, 0, 0.2f, 0.6f, 5000, 5000, {0.01f, 0.1f, 2}, 81, 2500); Tone(b, 0.2f, 0.3f, 520, 1040, Wave::Triangle, 0.4f); return b; }},
      {"Interface/GadgetCashMagnet", false, [] { Buffer b = Arpeggio({93, 98, 93, 98}, 0.05f, 0.2f, Wave::Square, 0.25f); Tone(b, 0, 0.35f, 120, 240, Wave::Saw, 0.2f, {0.02f, 0.1f, 2}, false, 12, 0.05f); return b; }},

      // Weapons
      {"Weapons/M4Fire", false, [] { return Gunshot(0.9f, 0.7f, 0.28f, 101); }},
      {"Weapons/MagnumFire", false, [] { return Gunshot(1.0f, 0.9f, 0.55f, 102, 90.0f); }},
      {"Weapons/FiftyCaliberFire", false, [] { return Gunshot(1.0f, 0.8f, 0.4f, 103, 70.0f); }},
      {"Weapons/ShotgunFire", false, [] { return Gunshot(1.0f, 1.0f, 0.6f, 104, 80.0f); }},
      {"Weapons/MinigunFire", false, [] { return Gunshot(0.7f, 0.6f, 0.15f, 105, 130.0f); }},
      {"Weapons/RpgFire", false, [] { Buffer b = Silence(0.9f); Thump(b, 0, 0.3f, 140, 40, 0.9f); NoiseBurst(b, 0, 0.9f, 0.8f, 6000, 600, {0.005f, 0.1f, 1.5f}, 106, 200); Saturate(b, 1.6f); return b; }},
      {"Weapons/GrenadeThrow", false, [] { Buffer b = Silence(0.35f); NoiseBurst(b, 0, 0.3f, 0.8f, 600, 2500, {0.12f, 0.02f, 2}, 107, 300); return b; }},
      {"Weapons/TankShot", false, [] { Buffer b = Explosion(1.4f, 0.9f, 108); NoiseBurst(b, 0, 0.04f, 1.0f, 9000, 6000, {0.0005f, 0.005f, 2}, 109, 1000); return b; }},
      {"Weapons/GrenadeLaunch", false, [] { Buffer b = Silence(0.5f); Thump(b, 0, 0.12f, 180, 70, 0.9f); NoiseBurst(b, 0, 0.25f, 0.5f, 2500, 800, {0.002f, 0.05f, 2}, 111, 250); return b; }},
      {"Weapons/MissileTurretShot", false, [] { Buffer b = Silence(1.0f); Thump(b, 0, 0.2f, 160, 60, 0.7f); NoiseBurst(b, 0, 1.0f, 0.8f, 1500, 7000, {0.02f, 0.3f, 1.5f}, 110, 300); return b; }},
      {"Weapons/Aim", true, [] {  // turret servo hum
         // Bright is 1.6 and rough just 0.15, so the tones stand out over the noise and it reads
         // as a hum, not as an engine.
         Buffer b = EngineLoop(55.0f, 1.0f, 0.15f, 111, 1.6f);
         return b; }},

      // Effects
      {"Effects/ExplosionSmall", false, [] { return Explosion(1.2f, 1.2f, 201); }},
      {"Effects/ExplosionDefault", false, [] { return Explosion(2.0f, 1.0f, 202); }},
      {"Effects/ExplosionDeluxe", false, [] { return Explosion(3.0f, 0.8f, 203); }},
      {"Effects/Ricochet1", false, [] { Buffer b = Blip(3200, 1800, 0.25f, Wave::Sine, 0.35f); NoiseBurst(b, 0, 0.03f, 0.8f, 8000, 4000, {0.0005f, 0, 2}, 211, 2000); return b; }},
      {"Effects/Ricochet2", false, [] { Buffer b = Blip(2600, 1500, 0.3f, Wave::Sine, 0.35f); NoiseBurst(b, 0, 0.03f, 0.8f, 8000, 4000, {0.0005f, 0, 2}, 212, 2000); return b; }},
      {"Effects/Ricochet3", false, [] { Buffer b = Blip(3800, 2400, 0.2f, Wave::Sine, 0.35f); NoiseBurst(b, 0, 0.03f, 0.8f, 8000, 4000, {0.0005f, 0, 2}, 213, 2000); return b; }},
      {"Effects/BulletImpact1", false, [] { Buffer b = Silence(0.12f); NoiseBurst(b, 0, 0.1f, 0.9f, 5000, 800, {0.0005f, 0.005f, 3}, 221, 300); return b; }},
      {"Effects/BulletImpact2", false, [] { Buffer b = Silence(0.12f); NoiseBurst(b, 0, 0.1f, 0.9f, 4000, 600, {0.0005f, 0.005f, 3}, 222, 300); return b; }},
      {"Effects/BulletImpact3", false, [] { Buffer b = Silence(0.12f); NoiseBurst(b, 0, 0.1f, 0.9f, 6000, 900, {0.0005f, 0.005f, 3}, 223, 300); return b; }},
      {"Effects/BloodSplat1", false, [] { Buffer b = Silence(0.15f); NoiseBurst(b, 0, 0.14f, 0.8f, 1200, 300, {0.002f, 0.01f, 2}, 231); Thump(b, 0, 0.08f, 140, 70, 0.5f); return b; }},
      {"Effects/BloodSplat2", false, [] { Buffer b = Silence(0.15f); NoiseBurst(b, 0, 0.14f, 0.8f, 1000, 250, {0.002f, 0.01f, 2}, 232); Thump(b, 0, 0.08f, 120, 60, 0.5f); return b; }},
      {"Effects/BloodSplat3", false, [] { Buffer b = Silence(0.15f); NoiseBurst(b, 0, 0.14f, 0.8f, 1400, 350, {0.002f, 0.01f, 2}, 233); Thump(b, 0, 0.08f, 160, 80, 0.5f); return b; }},
      {"Effects/VehicleCollision", false, [] { Buffer b = Silence(0.6f); Thump(b, 0, 0.3f, 110, 40, 1.0f); NoiseBurst(b, 0, 0.6f, 0.7f, 3500, 400, {0.001f, 0.02f, 2.5f}, 241); for (int i = 0; i < 3; ++i) Tone(b, 0.02f * i, 0.4f, 1300.0f + 530.0f * i, 1250.0f + 500.0f * i, Wave::Sine, 0.12f, {0.001f, 0, 3}); Saturate(b, 1.5f); return b; }},
      {"Effects/FireLoop", true, [] { Buffer b = NoiseLoop(2.0f, 700, 0.8f, 251); Buffer crackle = Silence(2.0f); Noise n(252); for (int i = 0; i < 30; ++i) NoiseBurst(crackle, (n.Next() * 0.5f + 0.5f) * 1.95f, 0.02f, 0.6f, 5000, 3000, {0.0005f, 0, 3}, 260u + i, 1000, true); for (size_t i = 0; i < b.size(); ++i) b[i] += crackle[i]; return b; }},
      {"Effects/JetPackThrust", true, [] { Buffer b = NoiseLoop(1.5f, 1800, 0.9f, 271); Buffer rumble = NoiseLoop(1.5f, 150, 1.2f, 272); for (size_t i = 0; i < b.size(); ++i) b[i] += rumble[i]; return b; }},
      {"Effects/JetPackIgnition", false, [] { Buffer b = Silence(0.5f); Thump(b, 0, 0.2f, 200, 60, 0.8f); NoiseBurst(b, 0, 0.5f, 0.9f, 500, 3500, {0.01f, 0.2f, 1.5f}, 281); return b; }},
      {"Effects/JetPackOff", false, [] { Buffer b = Silence(0.45f); NoiseBurst(b, 0, 0.45f, 0.8f, 2500, 200, {0.002f, 0.02f, 2}, 282); return b; }},
      {"Effects/RocketLoop", true, [] { return NoiseLoop(1.0f, 2500, 0.9f, 291, 200); }},

      // Vehicles
      {"Vehicles/HelicopterLoop", true, [] { return RotorLoop(18.0f, 2.0f, 1.0f, 301); }},
      {"Vehicles/HeavyHelicopterLoop", true, [] { return RotorLoop(13.0f, 2.0f, 0.8f, 311); }},
      {"Vehicles/F22Loop", true, [] { Buffer b = NoiseLoop(2.0f, 2500, 0.8f, 321, 150); Buffer whine = Silence(2.0f); Tone(whine, 0, 2.0f, 2200, 2200, Wave::Sine, 0.08f, {0.0005f, 10, 1}, true); for (size_t i = 0; i < b.size(); ++i) b[i] += whine[i]; return b; }},
      {"Vehicles/TankDriving", true, [] { Buffer b = EngineLoop(28.0f, 2.0f, 0.5f, 331, 0.8f); Buffer tracks = Silence(2.0f); for (int i = 0; i < 16; ++i) NoiseBurst(tracks, i * 0.125f, 0.06f, 0.5f, 2500, 1200, {0.001f, 0, 3}, 340u + i, 500, true); for (size_t i = 0; i < b.size(); ++i) b[i] += tracks[i]; return b; }},
      {"Vehicles/TankLoop", true, [] { return EngineLoop(22.0f, 2.0f, 0.5f, 351, 0.7f); }},
      {"Vehicles/CarStationair", true, [] { return EngineLoop(30.0f, 1.0f, 0.25f, 361); }},
      {"Vehicles/CarDriving", true, [] { return EngineLoop(60.0f, 1.0f, 0.3f, 362, 1.3f); }},
      {"Vehicles/SportsCarStationair", true, [] { return EngineLoop(40.0f, 1.0f, 0.2f, 363, 1.2f); }},
      {"Vehicles/SportsCarDriving", true, [] { return EngineLoop(85.0f, 1.0f, 0.25f, 364, 1.6f); }},
      {"Vehicles/TruckStationair", true, [] { return EngineLoop(20.0f, 1.0f, 0.35f, 365, 0.7f); }},
      {"Vehicles/TruckDriving", true, [] { return EngineLoop(42.0f, 1.0f, 0.4f, 366, 0.9f); }},
      {"Vehicles/Brake", true, [] { Buffer b = NoiseLoop(1.0f, 4000, 0.5f, 371, 1500); Buffer squeal = Silence(1.0f); Tone(squeal, 0, 1.0f, 1900, 1900, Wave::Triangle, 0.25f, {0.0005f, 10, 1}, true, 7.0f, 0.0f); for (size_t i = 0; i < b.size(); ++i) b[i] += squeal[i]; return b; }},

      // Characters
      {"Characters/Gorsan/Footstep1", false, [] { return Footstep(401, 1.0f); }},
      {"Characters/Gorsan/Footstep2", false, [] { return Footstep(402, 0.9f); }},
      {"Characters/Gorsan/Footstep3", false, [] { return Footstep(403, 1.1f); }},
      {"Characters/Gorsan/Jump", false, [] { Buffer b = Silence(0.25f); NoiseBurst(b, 0, 0.2f, 0.6f, 800, 2500, {0.05f, 0.02f, 2}, 411, 300); return b; }},
      {"Characters/Gorsan/Land", false, [] { Buffer b = Footstep(412, 0.7f); Thump(b, 0, 0.1f, 120, 50, 0.7f); return b; }},
      {"Characters/Gorsan/Hurt", false, [] { return Hurt(1.0f, 421); }},
      {"Characters/Gorsan/Death", false, [] { Buffer b = Hurt(0.8f, 422); b.resize(b.size() + size_t(Samples(0.3f)), 0.0f); Tone(b, 0.25f, 0.3f, 110, 70, Wave::Saw, 0.2f); LowPass(b, 1500); return b; }},
      {"Characters/Gorsan/GorsanFootstep1", false, [] { return Footstep(404, 1.0f); }},
      {"Characters/Gorsan/GorsanFootstep2", false, [] { return Footstep(405, 0.92f); }},
      {"Characters/Gorsan/GorsanFootstep3", false, [] { return Footstep(406, 1.08f); }},
      {"Characters/Gorsan/GorsanJump", false, [] { Buffer b = Hurt(1.35f, 413); b.resize(size_t(Samples(0.22f)), 0.0f); NoiseBurst(b, 0, 0.15f, 0.4f, 1200, 3000, {0.03f, 0.02f, 2}, 414, 300); return b; }},
      {"Characters/Gorsan/GorsanLand", false, [] { Buffer b = Footstep(415, 0.6f); Thump(b, 0, 0.12f, 110, 45, 0.8f); return b; }},
      {"Characters/Gorsan/GorsanSwitchWeapon", false, [] { Buffer b = Silence(0.22f); NoiseBurst(b, 0, 0.04f, 0.9f, 7000, 2500, {0.0005f, 0, 3}, 416, 2000); NoiseBurst(b, 0.1f, 0.05f, 1.0f, 6000, 2000, {0.0005f, 0, 3}, 417, 1500); Thump(b, 0.1f, 0.06f, 420, 180, 0.35f); return b; }},
      {"Characters/Gorsan/GorsanHit1", false, [] { return Hurt(1.0f, 441); }},
      {"Characters/Gorsan/GorsanHit2", false, [] { return Hurt(0.92f, 442); }},
      {"Characters/Gorsan/GorsanHit3", false, [] { return Hurt(1.08f, 443); }},
      {"Characters/Gorsan/GorsanHit4", false, [] { return Hurt(0.86f, 444); }},
      {"Characters/Gorsan/GorsanDeath1", false, [] { Buffer b = Hurt(0.8f, 451); b.resize(b.size() + size_t(Samples(0.4f)), 0.0f); Tone(b, 0.25f, 0.4f, 120, 65, Wave::Saw, 0.2f); LowPass(b, 1500); return b; }},
      {"Characters/Gorsan/GorsanDeath2", false, [] { Buffer b = Hurt(0.75f, 452); b.resize(b.size() + size_t(Samples(0.45f)), 0.0f); Tone(b, 0.22f, 0.45f, 105, 60, Wave::Saw, 0.2f); LowPass(b, 1400); return b; }},
      {"Characters/Gorsan/GorsanDeath3", false, [] { Buffer b = Hurt(0.85f, 453); b.resize(b.size() + size_t(Samples(0.35f)), 0.0f); Tone(b, 0.25f, 0.35f, 130, 70, Wave::Saw, 0.2f); LowPass(b, 1600); return b; }},
      {"Characters/Gorsan/GorsanDeath4", false, [] { Buffer b = Hurt(0.7f, 454); b.resize(b.size() + size_t(Samples(0.5f)), 0.0f); Tone(b, 0.2f, 0.5f, 100, 55, Wave::Saw, 0.2f); LowPass(b, 1300); return b; }},
      {"Characters/Enemies/EnemyHit1", false, [] { return Hurt(1.1f, 431); }},
      {"Characters/Enemies/EnemyHit2", false, [] { return Hurt(0.95f, 432); }},
      {"Characters/Enemies/EnemyHit3", false, [] { return Hurt(1.25f, 433); }},
      {"Characters/Enemies/EnemyHit4", false, [] { return Hurt(0.85f, 434); }},
      {"Characters/Enemies/EnemyDeath", false, [] { Buffer b = Hurt(0.75f, 435); return b; }},
      // The bosses' taunts: Katie's mocking laugh, the Juggernaut's roar, the big boss's slow laugh.
      {"Characters/Enemies/EnemyKatieTaunt", false, [] { return Laugh(5, 0.17f, 300.0f, 1.25f, 461); }},
      {"Characters/Enemies/EnemyJuggernautTaunt", false, [] { return Roar(1.9f, 462); }},
      {"Characters/Enemies/EnemyBigBossTaunt", false, [] { return Laugh(4, 0.3f, 150.0f, 0.8f, 463); }},

      // Ambience
      {"Misc/AmbientTraffic", true, [] {
         // The bed of the loop: 6 s of noise with a low 350 Hz cutoff, already blended at its
         // seam.
         Buffer b = NoiseLoop(6.0f, 350, 1.0f, 501);
         // The passing sounds get a buffer of their own with the same 6 s, because the bed's seam
         // is finished and must not be blended again. If one length changes, the other has to
         // follow.
         Buffer pass = Silence(6.0f);
         // Swells slowly, with 1.2 s at the front of its envelope, and runs from 1.0 to 3.5 s,
         // well inside the loop.
         NoiseBurst(pass, 1.0f, 2.5f, 0.5f, 900, 900, {1.2f, 0.1f, 1.2f}, 502, 0, true);
         // This one runs from 4.0 to 6.5 s, half a second past the end. The final true wraps that
         // rest round to the first 0.5 s, so the sound carries on across the repeat.
         NoiseBurst(pass, 4.0f, 2.5f, 0.4f, 1200, 1200, {1.2f, 0.1f, 1.2f}, 503, 0, true);
         // A faint 440 Hz note from 2.5 to 2.75 s, at 0.03 against the 0.5 of the noise it sounds
         // over. It ends inside the buffer and needs no wrapping.
         Tone(pass, 2.5f, 0.25f, 440, 440, Wave::Square, 0.03f, {0.01f, 0.15f, 1.5f});
         // The index runs over the bed's size, so pass must hold at least as many samples.
         for (size_t i = 0; i < b.size(); ++i) b[i] += pass[i];
         return b; }},
  };
  return table;
}

}  // namespace content
