// The music: short looping tracks, each a melody, a bass line, a soft chord pad and drums on a
// step grid. Every note tail that runs past the end wraps to the start, so the loop has no seam.
#include <array>
#include <string_view>

#include "content/audio/Recipes.h"

namespace content {

using namespace synth;

namespace {

constexpr int kHold = -1;  // the previous note goes on
constexpr int kRest = 0;

// One song as data for Render. The melody spans all eight bars, while the bass pattern and the
// drum strings cover one bar and repeat. A melody list that is too short is filled up with 0,
// which plays as rests.
struct Song {
  float bpm;
  std::array<int, 64> melody;  // one entry per eighth note, eight bars
  std::array<int, 8> roots;    // bass root per bar (MIDI)
  std::array<int, 8> bassStep; // bass pattern per eighth: semitones above the root, kRest, kHold+100 = hold
  std::array<std::array<int, 3>, 8> chords;
  std::string_view kick, snare, hat;  // sixteenth steps of one bar, 'x' loud, 'o' soft
  Wave lead;
  float leadCutoff;
  float vibrato;
};

// The bass needs its own hold value because its steps are semitone offsets: kHold (-1) in bassStep
// would sound as a note one semitone below the root.
constexpr int H = 100;  // bass hold marker

// Plays the one-bar patterns eight times over. Each pattern string needs at least 16 characters,
// as the index isn't checked; a character other than 'x' or 'o' gives level 0, which skips the
// hit.
void Drums(Buffer& b, const Song& s, float sixteenth, uint32_t seed) {
  for (int bar = 0; bar < 8; ++bar)
    for (int i = 0; i < 16; ++i) {
      float t = (bar * 16 + i) * sixteenth;
      auto level = [&](std::string_view p) { return p[size_t(i)] == 'x' ? 1.0f : p[size_t(i)] == 'o' ? 0.5f : 0.0f; };
      if (float k = level(s.kick)) Thump(b, t, 0.28f, 160, 45, 0.9f * k, true);
      if (float k = level(s.snare)) {
        // The seed counts on through all 128 steps, so each snare hit gets its own noise. The
        // hat's seed leaves out the bar, so a hat step repeats alike in every bar.
        NoiseBurst(b, t, 0.16f, 0.55f * k, 7000, 2500, {0.0008f, 0.01f, 2.5f}, seed + uint32_t(bar * 16 + i), 400, true);
        Tone(b, t, 0.08f, 220, 170, Wave::Triangle, 0.35f * k, {0.0008f, 0.0f, 2.0f}, true);
      }
      if (float k = level(s.hat))
        NoiseBurst(b, t, 0.04f, 0.25f * k, 12000, 9000, {0.0005f, 0.0f, 3.0f}, seed * 7 + uint32_t(i), 6000, true);
    }
}

Buffer Render(const Song& s, uint32_t seed) {
  // At 120 bpm an eighth lasts 0.25 s and the 64 of them make a 16 s loop; at 84 bpm the loop is
  // about 22.9 s.
  const float eighth = 60.0f / s.bpm / 2.0f;
  const float length = eighth * 64.0f;
  Buffer lead = Silence(length), bass = Silence(length), pad = Silence(length), drums = Silence(length);

  for (int i = 0; i < 64; ++i) {
    int note = s.melody[size_t(i)];
    if (note <= 0) continue;
    // Counts the holds after the note into its length: 62, -1, 65 gives the 62 two eighths. The
    // count stops at the last step, so a note isn't held over into the repeat, and a hold that
    // follows a rest stays silent.
    int steps = 1;
    while (i + steps < 64 && s.melody[size_t(i + steps)] == kHold) ++steps;
    float dur = steps * eighth;
    Env env{0.006f, dur * 0.6f, 1.8f};
    Tone(lead, i * eighth, dur, MidiToHz(float(note)), MidiToHz(float(note)), s.lead, 0.30f, env, true, 5.5f, s.vibrato);
    Tone(lead, i * eighth, dur, MidiToHz(float(note - 12)), MidiToHz(float(note - 12)), Wave::Sine, 0.12f, env, true);
  }
  for (int bar = 0; bar < 8; ++bar) {
    for (int i = 0; i < 8; ++i) {
      int step = s.bassStep[size_t(i)];
      if (step == kRest || step == H) continue;
      int steps = 1;
      while (i + steps < 8 && s.bassStep[size_t(i + steps)] == H) ++steps;
      // Step 1 maps to offset 0 and other values are used as they are. With root 31, the pattern
      // 1, H, H, H, 7, H, H, H plays note 31 for half a bar and then note 38.
      float f = MidiToHz(float(s.roots[size_t(bar)] + (step == 1 ? 0 : step)));
      float dur = steps * eighth;
      Tone(bass, (bar * 8 + i) * eighth, dur, f, f, Wave::Saw, 0.5f, {0.004f, dur * 0.5f, 1.5f}, true);
    }
    for (int n : s.chords[size_t(bar)]) {
      float f = MidiToHz(float(n));
      Tone(pad, bar * 8 * eighth, 8 * eighth, f, f, Wave::Triangle, 0.09f, {0.08f, 6 * eighth, 1.2f}, true, 4.0f, 0.003f);
    }
  }
  Drums(drums, s, eighth / 2.0f, seed);
  // Lead and bass are filtered in their own buffers before the mix, so the pad and the drums keep
  // their highs.
  LowPass(lead, s.leadCutoff);
  LowPass(bass, 700.0f);
  Buffer mix(lead.size());
  for (size_t i = 0; i < mix.size(); ++i) mix[i] = lead[i] + bass[i] * 0.8f + pad[i] + drums[i] * 0.7f;
  Saturate(mix, 1.1f);
  // The music's final level is set here, after the saturation: MakeMusic, unlike MakeEffect,
  // doesn't normalize again.
  Normalize(mix, 0.7f);
  return mix;
}

// Bass step 1 = the root itself (0 would read as a rest).
const Song kMainTheme{
    112,
    {62, -1, 65, 69, 74, -1, 72, 69,  70, -1, -1, 69, 67, -1, 65, -1,
     64, -1, 67, 72, 76, -1, 74, 72,       73, -1, -1, -1, 69, -1, -1, 0,
     74, -1, 72, 74, 77, -1, 76, 74,       70, -1, 74, -1, 77, -1, 74, 70,
     72, -1, 76, -1, 79, -1, 76, 72,       73, -1, 69, -1, 64, -1, 61, -1},
    {38, 34, 36, 33, 38, 34, 36, 33},
    {1, H, 12, 1, 1, 1, 12, 1},
    {{{62, 65, 69}, {58, 62, 65}, {60, 64, 67}, {57, 61, 64}, {62, 65, 69}, {58, 62, 65}, {60, 64, 67}, {57, 61, 64}}},
    "x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.xo",
    Wave::Saw, 2600.0f, 0.006f};

const Song kGameMusic{
    140,
    {69, 0, 69, 72, 0, 69, 76, -1,   77, -1, 76, 72, 69, -1, 0, 0,
     67, 0, 67, 71, 0, 67, 74, -1,   76, -1, 74, 71, 67, -1, 0, 0,
     81, -1, 79, 76, 79, -1, 76, 72, 77, -1, 76, 72, 74, -1, 72, 69,
     71, -1, 74, -1, 79, -1, 78, -1, 76, -1, -1, -1, 71, -1, 0, 0},
    {33, 29, 31, 28, 33, 29, 31, 28},
    {1, 1, 12, 1, 1, 12, 1, 7},
    {{{57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 55, 59}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 55, 59}}},
    "x.....x.x...x...", "....x.......x..o", "oxoxoxoxoxoxoxox",
    Wave::Square, 3200.0f, 0.0f};

const Song kResults{
    120,
    {72, -1, 76, 79, 84, -1, 79, -1,  83, -1, 79, 74, 71, -1, 74, -1,
     76, -1, 72, 76, 81, -1, 79, 76,  77, -1, -1, 76, 74, -1, 72, -1,
     76, 79, 84, -1, 83, 81, 79, -1,  79, -1, 74, -1, 71, -1, 74, 79,
     81, -1, 76, -1, 72, -1, 76, 81,  79, -1, 77, -1, 76, -1, 74, -1},
    {36, 31, 33, 29, 36, 31, 33, 29},
    {1, 0, 7, 0, 12, 0, 7, 0},
    {{{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}}},
    "x.......x.......", "....x.......x...", "..x...x...x...x.",
    Wave::Pulse25, 3500.0f, 0.004f};

const Song kEndGame{
    84,
    {71, -1, -1, 74, 79, -1, -1, -1,  78, -1, -1, 76, 74, -1, -1, -1,
     76, -1, -1, 79, 83, -1, 81, 79,  76, -1, -1, -1, -1, -1, -1, 0,
     74, -1, 79, -1, 83, -1, 86, -1,  81, -1, 78, -1, 74, -1, -1, -1,
     79, -1, 83, -1, -1, 81, 79, 76,  76, -1, -1, -1, 72, -1, 74, -1},
    {31, 38, 40, 36, 31, 38, 40, 36},
    {1, H, H, H, 7, H, H, H},
    {{{55, 59, 62}, {54, 57, 62}, {52, 55, 59}, {52, 55, 60}, {55, 59, 62}, {54, 57, 62}, {52, 55, 59}, {52, 55, 60}}},
    "o.......o.......", "........o.......", "................",
    Wave::Triangle, 2200.0f, 0.007f};

}  // namespace

// The names are what MakeMusic compares with, and they carry no folder or suffix. A track is
// rendered when its make is called, not when the table is built.
const std::vector<MusicRecipe>& MusicRecipes() {
  static const std::vector<MusicRecipe> table = {
      {"MainTheme", [] { return Render(kMainTheme, 601); }},
      {"GameMusic", [] { return Render(kGameMusic, 602); }},
      {"Results", [] { return Render(kResults, 603); }},
      {"EndGame", [] { return Render(kEndGame, 604); }},
  };
  return table;
}

}  // namespace content
