// Through OpenAL Soft's wave writer, a real device run records sound exactly where it plays.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// A decoded recording. Times in seconds become indices into mono by multiplying with rate,
// whatever the channel count was.
struct Wav {
  int rate = 0, channels = 0;
  std::vector<float> mono;  // channels averaged
};

// memcpy reads four bytes at any alignment, in the host's byte order; at + 4 must not pass the end
// of d.
uint32_t U32(const std::vector<char>& d, size_t at) {
  uint32_t v;
  std::memcpy(&v, d.data() + at, 4);
  return v;
}
uint16_t U16(const std::vector<char>& d, size_t at) {
  uint16_t v;
  std::memcpy(&v, d.data() + at, 2);
  return v;
}

// Walks the chunks after the 12-byte header, skipping unknown ones, and returns at the first data
// chunk. False means a wrong header, a sample format not handled below, or no usable data chunk.
bool ReadWav(const std::string& path, Wav& out) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) || std::memcmp(d.data() + 8, "WAVE", 4)) return false;
  int format = 0, bits = 0;
  size_t at = 12;
  while (at + 8 <= d.size()) {
    uint32_t size = U32(d, at + 4);
    size_t body = at + 8;
    if (!std::memcmp(d.data() + at, "fmt ", 4)) {
      format = U16(d, body);
      out.channels = U16(d, body + 2);
      out.rate = int(U32(d, body + 4));
      bits = U16(d, body + 14);
      if (format == 0xFFFE) format = U16(d, body + 24);  // extensible: the sub-format's code
    } else if (!std::memcmp(d.data() + at, "data", 4)) {
      // A length of 0 or all ones is what a writer leaves when it never went back to fill it in.
      // In that case, or when the length runs past the file, samples are read up to the end of the
      // file.
      size_t end = (size == 0 || size == 0xFFFFFFFFu || body + size > d.size()) ? d.size() : body + size;
      // The channel count is still 0 if the data chunk comes before the format chunk; the frame
      // size would then be 0 and the loop below would never advance.
      if (out.channels <= 0) return false;
      size_t frameBytes = size_t(out.channels) * size_t(bits / 8);
      for (size_t f = body; f + frameBytes <= end; f += frameBytes) {
        float sum = 0;
        for (int c = 0; c < out.channels; ++c) {
          size_t p = f + size_t(c) * size_t(bits / 8);
          if (format == 3 && bits == 32) {
            float v;
            std::memcpy(&v, d.data() + p, 4);
            sum += v;
          } else if (format == 1 && bits == 16) {
            int16_t v;
            std::memcpy(&v, d.data() + p, 2);
            sum += v / 32768.0f;
          } else if (format == 1 && bits == 8) {
            // Eight-bit samples are unsigned with silence at 128, so 0 becomes -1.0 and 128
            // becomes 0.
            sum += (uint8_t(d[p]) - 128) / 128.0f;
          } else {
            return false;
          }
        }
        out.mono.push_back(sum / float(out.channels));
      }
      return true;
    }
    // Chunks are padded to an even length that the size field leaves out: a 5-byte body moves on
    // by 6.
    at = body + size + (size & 1);
  }
  return false;
}

// Root mean square of the window from..to in seconds, cut to the recording; an empty window gives
// 0. At a rate of 48000, 0.5 s is sample 24000.
float Rms(const Wav& w, float from, float to) {
  size_t a = size_t(std::max(0.0f, from) * w.rate), b = std::min(w.mono.size(), size_t(to * w.rate));
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += double(w.mono[i]) * w.mono[i];
  return b > a ? float(std::sqrt(sum / double(b - a))) : 0.0f;
}

float Peak(const Wav& w, float from, float to) {
  size_t a = size_t(std::max(0.0f, from) * w.rate), b = std::min(w.mono.size(), size_t(to * w.rate));
  float p = 0;
  for (size_t i = a; i < b; ++i) p = std::max(p, std::fabs(w.mono[i]));
  return p;
}

TEST(WaveOutput, RecordsSoundWhereItPlaysAndSilenceElsewhere) {
  const std::string dir = GORSAN_AUDIO_OUT;
  const std::string wav = dir + "/wave_probe.wav", conf = dir + "/alsoft-wave.conf";
  // Removes the recording of an earlier run, which could otherwise be read as this run's result if
  // the probe wrote nothing.
  std::remove(wav.c_str());
  {
    std::ofstream c(conf);
    c << "[general]\ndrivers=wave\n[wave]\nfile=" << wav << "\n";
  }
  // The probe runs as its own process so that OpenAL Soft reads this configuration, and without
  // any SDL audio driver choice inherited from the test run.
  const std::string cmd = "env -u SDL_AUDIODRIVER ALSOFT_CONF='" + conf + "' '" + GORSAN_WAVE_PROBE + "' > '" + dir +
                          "/wave_probe.log' 2>&1";
  int rc = std::system(cmd.c_str());
  // Exit code 2 is the probe's sign for no device and skips the test; any other failure, such as 3
  // for a missing clip, fails it.
  if (WIFEXITED(rc) && WEXITSTATUS(rc) == 2) GTEST_SKIP() << "OpenAL Soft's wave writer is not available";
  ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << "probe failed: " << rc;

  Wav w;
  ASSERT_TRUE(ReadWav(wav, w)) << wav;
  ASSERT_GT(w.rate, 0);
  ASSERT_GT(w.mono.size(), size_t(w.rate * 4));
  // Timeline of the probe: click at 0.5 s (70 ms long), music 1.5 s .. 3.5 s, end at 4.2 s. The
  // recording starts when the device opens, a little before the probe's clock, so times are
  // taken from the click's onset; the margins allow for the device's buffering.
  size_t first = 0;
  while (first < w.mono.size() && std::fabs(w.mono[first]) < 1e-4f) ++first;
  ASSERT_LT(first, w.mono.size()) << "the recording is silent";
  const float click = float(first) / float(w.rate);
  EXPECT_NEAR(click, 0.5f, 0.3f) << "the click came at the wrong time";
  EXPECT_GT(Rms(w, click, click + 0.06f), 0.01f) << "the click is missing";
  // The music starts 1.0 s after the click, so this window ends 0.1 s before it.
  EXPECT_LT(Peak(w, click + 0.2f, click + 0.9f), 1e-4f) << "sound between the click and the music";
  EXPECT_GT(Rms(w, click + 1.1f, click + 2.9f), 0.02f) << "the music is missing";
  // The stop comes 3.0 s after the click and the probe ends at 3.7 s; the window lies between the
  // two.
  EXPECT_LT(Peak(w, click + 3.2f, click + 3.6f), 1e-4f) << "the music did not stop";
  EXPECT_LT(Peak(w, 0.0f, float(w.mono.size()) / float(w.rate)), 0.99f) << "clipping";
}

}  // namespace
