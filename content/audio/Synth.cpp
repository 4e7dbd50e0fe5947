/*
 * Mixes sound clips sample by sample in a float buffer. Tone, NoiseBurst and Thump turn their
 * times into sample indices with Samples and add into the buffer through Put, so overlapping calls
 * layer. They don't grow the buffer, so it has to be sized first, for instance with Silence. The
 * remaining passes rework the whole buffer in place, and of these only MakeSeamless changes its
 * length.
 */
#include "content/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace content::synth {

namespace {
constexpr float kTwoPi = 6.28318530718f;
// Envelopes and pitch change slowly: they are worked out every kBlock samples and interpolated,
// which keeps making every clip of the game well under a second.
constexpr int kBlock = 16;

// One cycle of a sine, read with linear interpolation (far cheaper than std::sin per sample).
struct SineTable {
  static constexpr int kSize = 4096;
  // The extra entry repeats the start of the cycle, so reading v[i + 1] stays in bounds for i =
  // 4095. This relies on phase being below 1.
  float v[kSize + 1];
  SineTable() {
    for (int i = 0; i <= kSize; ++i) v[i] = std::sin(kTwoPi * float(i) / kSize);
  }
  float operator()(float phase) const {
    float x = phase * kSize;
    int i = int(x);
    float f = x - float(i);
    return v[i] + (v[i + 1] - v[i]) * f;
  }
};
const SineTable kSine;

inline float Wrap01(float phase) {
  if (phase >= 1.0f) phase -= 1.0f;
  return phase >= 1.0f ? phase - std::floor(phase) : phase;
}

float Shape(Wave w, float phase) {  // phase in [0, 1)
  switch (w) {
    case Wave::Sine: return kSine(phase);
    case Wave::Square: return phase < 0.5f ? 0.7f : -0.7f;
    case Wave::Pulse25: return phase < 0.25f ? 0.7f : -0.7f;
    case Wave::Saw: return (2.0f * phase - 1.0f) * 0.7f;
    case Wave::Triangle: return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
  }
  return 0.0f;
}

// The attack floor of 0.5 ms prevents a division by zero. With attack 0.002, hold 0, curve 2 and
// duration 0.1, the release starts at 0.002; at t = 0.051 half of it is left, giving 0.5 squared,
// or 0.25.
float EnvAt(const Env& e, float t, float duration) {
  if (t < 0.0f || t >= duration) return 0.0f;
  float a = std::max(e.attack, 0.0005f);
  if (t < a) return t / a;
  float releaseStart = std::min(duration, a + e.hold);
  if (t < releaseStart) return 1.0f;
  float r = duration - releaseStart;
  if (r <= 0.0f) return 0.0f;
  float x = 1.0f - (t - releaseStart) / r;
  return std::pow(std::max(x, 0.0f), e.curve);
}

void Put(Buffer& b, long i, float v, bool wrap) {
  long n = long(b.size());
  // Must come before the modulo, which would divide by zero on an empty buffer.
  if (n == 0) return;
  if (i >= n) {
    if (!wrap) return;
    i %= n;
  }
  if (i < 0) return;
  b[size_t(i)] += v;
}
}  // namespace

int Samples(float seconds) { return std::max(0, int(std::lround(seconds * kRate))); }

Buffer Silence(float seconds) { return Buffer(size_t(Samples(seconds)), 0.0f); }

float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

void Tone(Buffer& b, float start, float duration, float f0, float f1, Wave w, float amp, Env env, bool wrap,
          float vibratoHz, float vibratoDepth) {
  long first = Samples(start);
  int n = Samples(duration);
  float phase = 0.0f;
  // A ratio of 0 means constant pitch, which also keeps non-positive frequencies out of the
  // logarithm. Sweeping 400 to 100 Hz passes 200 Hz at half time, equal musical intervals in equal
  // times.
  const float ratio = (f0 > 0.0f && f1 > 0.0f) ? std::log(f1 / f0) : 0.0f;
  auto freqAt = [&](float t) {
    float f = ratio != 0.0f ? f0 * std::exp(ratio * (t / duration)) : f0;
    if (vibratoDepth > 0.0f) f *= 1.0f + vibratoDepth * std::sin(kTwoPi * vibratoHz * t);
    return f;
  };
  for (int i0 = 0; i0 < n; i0 += kBlock) {
    const float ta = float(i0) / kRate, tb = float(i0 + kBlock) / kRate;
    const float ea = EnvAt(env, ta, duration), eb = EnvAt(env, std::min(tb, duration), duration);
    const float fa = freqAt(ta), fb = freqAt(tb);
    const int end = std::min(n, i0 + kBlock);
    for (int i = i0; i < end; ++i) {
      float k = float(i - i0) / kBlock;
      // A short last block stops before its interpolation reaches eb, so the final sample is
      // forced to zero to avoid a click.
      float e = (i == n - 1) ? 0.0f : ea + (eb - ea) * k;
      Put(b, first + i, Shape(w, phase) * amp * e, wrap);
      // Phase is accumulated instead of computed from time, so the waveform stays continuous while
      // the frequency changes.
      phase = Wrap01(phase + (fa + (fb - fa) * k) / kRate);
    }
  }
}

void NoiseBurst(Buffer& b, float start, float duration, float amp, float c0, float c1, Env env, uint32_t seed,
                float hp, bool wrap) {
  Noise noise(seed);
  long first = Samples(start);
  int n = Samples(duration);
  float lp = 0.0f, hpState = 0.0f, hpPrev = 0.0f;
  const float hpA = hp > 0.0f ? 1.0f / (1.0f + kTwoPi * hp / kRate) : 0.0f;
  float a = 0.0f, ea = 0.0f, eb = 0.0f;
  for (int i = 0; i < n; ++i) {
    if (i % kBlock == 0) {
      float t = float(i) / kRate;
      float c = c0 + (c1 - c0) * (t / duration);
      // Low-pass coefficient for the cutoff: 1000 Hz gives about 0.133. The 20 Hz floor keeps it
      // above zero, so the filter keeps following the noise.
      a = 1.0f - std::exp(-kTwoPi * std::max(c, 20.0f) / kRate);
      ea = EnvAt(env, t, duration);
      eb = EnvAt(env, std::min(float(i + kBlock) / kRate, duration), duration);
    }
    lp += a * (noise.Next() - lp);
    float v = lp;
    if (hp > 0.0f) {
      // Needs the previous input, so hpPrev is updated only afterwards.
      hpState = hpA * (hpState + v - hpPrev);
      hpPrev = v;
      v = hpState;
    }
    float e = (i == n - 1) ? 0.0f : ea + (eb - ea) * float(i % kBlock) / kBlock;
    Put(b, first + i, v * amp * e, wrap);
  }
}

void Thump(Buffer& b, float start, float duration, float f0, float f1, float amp, bool wrap) {
  long first = Samples(start);
  int n = Samples(duration);
  float phase = 0.0f;
  float f = f0, env = 0.0f, envNext = 0.0f;
  for (int i = 0; i < n; ++i) {
    if (i % kBlock == 0) {
      float k = float(i) / kRate / duration;
      // The pitch drops early: from 150 to 50 Hz, it is already near 51.8 Hz at half the duration.
      f = f1 + (f0 - f1) * std::exp(-k * 8.0f);
      auto envAt = [&](int j) {
        float t = float(j) / kRate;
        return std::min(1.0f, t / 0.001f) * std::pow(std::max(0.0f, 1.0f - t / duration), 2.5f);
      };
      env = envAt(i);
      envNext = envAt(std::min(i + kBlock, n));
    }
    float e = env + (envNext - env) * float(i % kBlock) / kBlock;
    Put(b, first + i, kSine(phase) * amp * e, wrap);
    phase = Wrap01(phase + f / kRate);
  }
}

void Saturate(Buffer& b, float drive) {
  for (float& v : b) v = std::tanh(v * drive);
}

void Normalize(Buffer& b, float peak) {
  float m = 0.0f;
  for (float v : b) m = std::max(m, std::fabs(v));
  // Near-silent or empty buffers are left alone, as the gain would be huge or infinite.
  if (m < 1e-6f) return;
  float k = peak / m;
  for (float& v : b) v *= k;
}

void LowPass(Buffer& b, float cutoff) {
  float a = 1.0f - std::exp(-kTwoPi * cutoff / kRate);
  float s = 0.0f;
  // Two passes from a warm start so a looped buffer has no filter transient at its head.
  for (int pass = 0; pass < 2; ++pass)
    for (float& v : b) {
      // The first pass only carries s to the end of the buffer; samples are overwritten in the
      // second.
      s += a * (v - s);
      if (pass == 1) v = s;
    }
}

// After the cut, the last kept sample is followed by what used to come right after it, since the
// new first sample is entirely tail. Square-root weights keep the power steady, about 0.707 each
// midway. Limiting n to half the buffer keeps head and tail from overlapping.
void MakeSeamless(Buffer& b, float seconds) {
  int n = std::min(Samples(seconds), int(b.size()) / 2);
  if (n <= 0) return;
  size_t keep = b.size() - size_t(n);
  for (int i = 0; i < n; ++i) {
    float x = float(i) / float(n);  // 0 at the head, 1 where the head meets the kept body
    float tail = b[keep + size_t(i)];
    b[size_t(i)] = b[size_t(i)] * std::sqrt(x) + tail * std::sqrt(1.0f - x);
  }
  b.resize(keep);
}

void FadeEdges(Buffer& b, float inSeconds, float outSeconds) {
  int ni = std::min(Samples(inSeconds), int(b.size()));
  int no = std::min(Samples(outSeconds), int(b.size()));
  // The first sample becomes exactly zero, and the next loop does the same for the last. A
  // zero-length fade skips its loop, so nothing divides by zero.
  for (int i = 0; i < ni; ++i) b[size_t(i)] *= float(i) / float(ni);
  for (int i = 0; i < no; ++i) b[b.size() - 1 - size_t(i)] *= float(i) / float(no);
}

}  // namespace content::synth
