/*
 * Stores bone motion and timed events for one animation, filled through chained calls that return
 * the clip itself. A channel is created when its bone is first named, so rotation and position set
 * separately share one entry, and setting either again replaces it. The two free functions build
 * curves to put in.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

// The floor of one millisecond keeps the length positive, as the animator divides by it to advance
// normalized time.
AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name_(std::move(name)), length_(std::max(length, 1e-3f)), loop_(loop) {}

AnimationClip::Channel& AnimationClip::ChannelFor(std::string_view bone) {
  for (Channel& c : channels_)
    if (c.bone == bone) return c;
  channels_.push_back(Channel{std::string(bone), nullptr, nullptr});
  return channels_.back();
}

AnimationClip& AnimationClip::Rotate(std::string_view bone, Curve eulerDegrees) {
  ChannelFor(bone).rotation = std::move(eulerDegrees);
  return *this;
}

AnimationClip& AnimationClip::Move(std::string_view bone, Curve offset) {
  ChannelFor(bone).position = std::move(offset);
  return *this;
}

AnimationClip& AnimationClip::AddEvent(float normalizedTime, std::string functionName,
                                       MessageArg argument) {
  events_.push_back({normalizedTime, std::move(functionName), std::move(argument)});
  // Stable, so events at equal times keep the order they were added in.
  std::stable_sort(events_.begin(), events_.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  return *this;
}

const AnimationClip::Channel* AnimationClip::FindChannel(std::string_view bone) const {
  for (const Channel& c : channels_)
    if (c.bone == bone) return &c;
  return nullptr;
}

AnimationClip::Curve Keyframes(std::vector<Keyframe> keys) {
  if (keys.empty()) return Constant(Vec3::zero);
  return [keys = std::move(keys)](float t) {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    float u = span > 0.0f ? (t - a.time) / span : 1.0f;
    // Smoothstep: a quarter of the way, u = 0.25 becomes 0.0625 * 2.5 = 0.15625, so motion starts
    // and stops gently at both keys.
    u = u * u * (3.0f - 2.0f * u);
    return a.value + (b.value - a.value) * u;
  };
}

AnimationClip::Curve Constant(Vector3 value) {
  return [value](float) { return value; };
}

}  // namespace engine
