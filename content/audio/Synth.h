#pragma once
// A tiny offline synthesiser for the game's sound recipes: oscillators with pitch sweeps, filtered
// noise, envelopes that always end at zero (no clicks), and seamless loops.
#include <cstdint>
#include <vector>

namespace content::synth {

inline constexpr int kRate = 44100;

using Buffer = std::vector<float>;

enum class Wave { Sine, Square, Saw, Triangle, Pulse25 };

// Linear attack, flat hold, then a curved release to exactly zero at the end of the note.
struct Env {
  float attack = 0.002f;
  float hold = 0.0f;     // seconds at full level after the attack
  float curve = 2.0f;    // release shape: 1 linear, higher falls faster
};

// Deterministic noise; recipes never touch the game's random state.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 1u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(int32_t(state_)) / 2147483648.0f;
  }

 private:
  uint32_t state_;
};

Buffer Silence(float seconds);
int Samples(float seconds);

// Adds a tone from `start` for `duration` seconds; the pitch sweeps exponentially f0 -> f1.
// With wrap, samples past the end continue at the start (for loops).
void Tone(Buffer& b, float start, float duration, float f0, float f1, Wave w, float amp, Env env = {},
          bool wrap = false, float vibratoHz = 0.0f, float vibratoDepth = 0.0f);
// Adds white noise through a low-pass whose cutoff sweeps c0 -> c1 Hz (and a high-pass at hp Hz).
void NoiseBurst(Buffer& b, float start, float duration, float amp, float c0, float c1, Env env,
                uint32_t seed, float hp = 0.0f, bool wrap = false);
// A drum-like thump: sine falling from f0 to f1 over `duration`, with a fast decay.
void Thump(Buffer& b, float start, float duration, float f0, float f1, float amp, bool wrap = false);

// Gentle saturation for punch, then scales so the peak is `peak`.
void Saturate(Buffer& b, float drive);
void Normalize(Buffer& b, float peak = 0.89f);
// One-pole low-pass over the whole buffer.
void LowPass(Buffer& b, float cutoff);
// Makes the end flow into the start: the last `seconds` are cross-faded into the head and cut.
void MakeSeamless(Buffer& b, float seconds);
// Short fades at both ends (one-shots).
void FadeEdges(Buffer& b, float inSeconds = 0.001f, float outSeconds = 0.005f);

float MidiToHz(float note);

}  // namespace content::synth
