#pragma once
// A clip moves named bones over time. Curves are plain functions of time, so a clip can be
// procedural (sin-based) or built from keyframes; both sample without allocating.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

// Calls `functionName` on every component of the animated object (GameObject::SendMessage)
// when the clip's playback crosses `time`, once per cycle.
struct AnimationEvent {
  float time = 0.0f;  // normalized, 0..1 of the clip's length
  std::string functionName;
  MessageArg argument;  // usually a std::string (a flag or sound name)
};

class AnimationClip {
 public:
  // Seconds since the clip's start (0..length) to a value.
  using Curve = std::function<Vector3(float seconds)>;

  struct Channel {
    std::string bone;
    Curve rotation;  // Euler degrees, applied after the bone's rest rotation
    Curve position;  // offset added to the bone's rest position (parent space)
  };

  AnimationClip(std::string name, float length, bool loop);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  bool loop() const { return loop_; }

  AnimationClip& Rotate(std::string_view bone, Curve eulerDegrees);
  AnimationClip& Move(std::string_view bone, Curve offset);
  AnimationClip& AddEvent(float normalizedTime, std::string functionName, MessageArg argument = {});

  const std::vector<Channel>& channels() const { return channels_; }
  const std::vector<AnimationEvent>& events() const { return events_; }
  const Channel* FindChannel(std::string_view bone) const;

 private:
  Channel& ChannelFor(std::string_view bone);
  std::string name_;
  float length_;
  bool loop_;
  std::vector<Channel> channels_;
  std::vector<AnimationEvent> events_;
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

struct Keyframe {
  float time;  // seconds
  Vector3 value;
};

// A curve through keyframes with smooth (ease in-out) steps between them; holds the end values
// outside the keys. Keys must be sorted by time.
AnimationClip::Curve Keyframes(std::vector<Keyframe> keys);
// A constant value: a held pose.
AnimationClip::Curve Constant(Vector3 value);

}  // namespace engine
