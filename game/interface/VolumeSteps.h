#pragma once
// Volumes are chosen in eleven steps, 0 to 10, a tenth each.
namespace gorsan {

// In single precision, as the volume is stored: 0.7f is just under 0.7, and a double product
// (6.9999...) would truncate to step 6.
constexpr int VolumeStep(float volume) {
  const int step = static_cast<int>(volume * 10.0f);
  return step < 0 ? 0 : (step > 10 ? 10 : step);
}
constexpr float StepVolume(int step) { return static_cast<float>(step) * 0.1f; }

}  // namespace gorsan
