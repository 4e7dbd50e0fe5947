/*
 * Builds an animator description and then links it. The Add calls append parameters, layers,
 * states and transitions that refer to each other by name, and each name is also reduced to a
 * hash. Build turns those names into indices, with -1 for a name that is not found, and numbers
 * the bones that the clips drive. Layer masks are worked out against that bone list at the end, so
 * adding clips or editing names calls for another Build.
 */
#include "engine/animation/AnimatorController.h"

#include <cstdint>

#include "engine/core/Log.h"

namespace engine {

int AnimatorHash(std::string_view name) {
  uint32_t h = 2166136261u;
  for (char c : name) {
    // The cast keeps bytes above 127 the same on every platform; a signed char would otherwise
    // spread its sign into the upper bits and change the hash.
    h ^= uint8_t(c);
    h *= 16777619u;
  }
  // The result uses all 32 bits and may be negative, so a hash cannot be tested for validity by
  // its sign.
  return int(h);
}

AnimatorTransition& AnimatorTransition::If(std::string parameter) {
  conditions.push_back({ConditionMode::If, std::move(parameter), 0.0f, -1});
  return *this;
}
AnimatorTransition& AnimatorTransition::IfNot(std::string parameter) {
  conditions.push_back({ConditionMode::IfNot, std::move(parameter), 0.0f, -1});
  return *this;
}
AnimatorTransition& AnimatorTransition::Greater(std::string parameter, float threshold) {
  conditions.push_back({ConditionMode::Greater, std::move(parameter), threshold, -1});
  return *this;
}
AnimatorTransition& AnimatorTransition::Less(std::string parameter, float threshold) {
  conditions.push_back({ConditionMode::Less, std::move(parameter), threshold, -1});
  return *this;
}
// The value is stored in the float threshold, which is exact for whole numbers up to 16777216.
AnimatorTransition& AnimatorTransition::Equals(std::string parameter, int value) {
  conditions.push_back({ConditionMode::Equals, std::move(parameter), float(value), -1});
  return *this;
}
AnimatorTransition& AnimatorTransition::Duration(float seconds) {
  duration = seconds;
  return *this;
}
AnimatorTransition& AnimatorTransition::ExitTime(float normalizedTime) {
  hasExitTime = true;
  exitTime = normalizedTime;
  return *this;
}

// The reference points into the transitions vector. Finish the chained calls on it before adding
// another transition, because growth of the vector may move the elements.
AnimatorTransition& AnimatorState::AddTransition(std::string destination) {
  transitions.push_back({});
  transitions.back().destination = std::move(destination);
  return transitions.back();
}

AnimatorState& AnimatorLayer::AddState(std::string stateName, ClipPtr stateClip) {
  states.push_back({});
  AnimatorState& s = states.back();
  s.name = std::move(stateName);
  // Hashes s.name, not stateName, which was emptied by the move above.
  s.nameHash = AnimatorHash(s.name);
  s.clip = std::move(stateClip);
  return s;
}

// The state gets no single clip. With an empty points list Build treats it as a plain state, finds
// no clip and leaves it without motions.
AnimatorState& AnimatorLayer::AddBlendState(std::string stateName, std::string xParameter,
                                            std::string yParameter,
                                            std::vector<BlendPoint> points) {
  AnimatorState& s = AddState(std::move(stateName));
  s.blendX = std::move(xParameter);
  s.blendY = std::move(yParameter);
  s.blend = std::move(points);
  return s;
}

AnimatorTransition& AnimatorLayer::AddAnyStateTransition(std::string destination) {
  anyStateTransitions.push_back({});
  anyStateTransitions.back().destination = std::move(destination);
  return anyStateTransitions.back();
}

namespace {
AnimatorParameter MakeParameter(std::string name, AnimatorParameterType type, float value) {
  AnimatorParameter p;
  // Must run before the move on the next line, which gives the name away.
  p.hash = AnimatorHash(name);
  p.name = std::move(name);
  p.type = type;
  p.defaultValue = value;
  return p;
}
}  // namespace

AnimatorController& AnimatorController::AddFloat(std::string n, float v) {
  parameters.push_back(MakeParameter(std::move(n), AnimatorParameterType::Float, v));
  built_ = false;
  return *this;
}
AnimatorController& AnimatorController::AddInt(std::string n, int v) {
  parameters.push_back(MakeParameter(std::move(n), AnimatorParameterType::Int, float(v)));
  built_ = false;
  return *this;
}
AnimatorController& AnimatorController::AddBool(std::string n, bool v) {
  parameters.push_back(MakeParameter(std::move(n), AnimatorParameterType::Bool, v ? 1.0f : 0.0f));
  built_ = false;
  return *this;
}
AnimatorController& AnimatorController::AddTrigger(std::string n) {
  parameters.push_back(MakeParameter(std::move(n), AnimatorParameterType::Trigger, 0.0f));
  built_ = false;
  return *this;
}
// Clears built_ for the new layer, but later edits through the returned reference do not. The
// reference holds until the next AddLayer.
AnimatorLayer& AnimatorController::AddLayer(std::string n, float weight) {
  layers.push_back({});
  layers.back().name = std::move(n);
  layers.back().defaultWeight = weight;
  built_ = false;
  return layers.back();
}

// With duplicate names the first parameter added wins.
int AnimatorController::FindParameter(int hash) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].hash == hash) return int(i);
  return -1;
}

int AnimatorController::FindState(int layer, int hash) const {
  if (layer < 0 || layer >= int(layers.size())) return -1;
  const auto& states = layers[size_t(layer)].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].nameHash == hash) return int(i);
  return -1;
}

int AnimatorController::FindLayer(std::string_view n) const {
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].name == n) return int(i);
  return -1;
}

// Finds or appends, so a bone shared by several clips has one index. Clips driving Hips and Spine,
// then Spine and Head, get 0, 1 and 1, 2.
int AnimatorController::BoneIndex(const std::string& bone) {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i] == bone) return int(i);
  bones_.push_back(bone);
  return int(bones_.size() - 1);
}

void AnimatorController::Build() {
  bones_.clear();
  for (size_t li = 0; li < layers.size(); ++li) {
    AnimatorLayer& layer = layers[li];
    // Destinations are looked up in the transition's own layer only, so a transition cannot lead
    // to a state of another layer.
    auto resolve = [&](AnimatorTransition& t, const std::string& from) {
      t.destinationIndex = FindState(int(li), AnimatorHash(t.destination));
      if (t.destinationIndex < 0)
        Debug::LogWarning("[Animator] " + name + ": transition from " + from +
                          " to unknown state " + t.destination);
      if (t.conditions.empty() && !t.hasExitTime)
        Debug::LogWarning("[Animator] " + name + ": transition from " + from + " to " +
                          t.destination + " has neither conditions nor exit time");
      for (AnimatorCondition& c : t.conditions) {
        c.parameterIndex = FindParameter(AnimatorHash(c.parameter));
        if (c.parameterIndex < 0)
          Debug::LogWarning("[Animator] " + name + ": transition to " + t.destination +
                            " tests unknown parameter " + c.parameter);
      }
    };
    for (AnimatorState& s : layer.states) {
      s.nameHash = AnimatorHash(s.name);
      // Emptied first so that a repeated Build does not add the same motions twice.
      s.motions.clear();
      auto addMotion = [&](const ClipPtr& clip, Vector2 pos) {
        // Blend points without a clip are skipped, so motions can be shorter than blend and their
        // indices need not match.
        if (!clip) return;
        AnimatorState::Motion m;
        // A borrowed pointer: the clip is held by the state or its blend point, and replacing it
        // there leaves this one stale until the next Build.
        m.clip = clip.get();
        m.position = pos;
        // Kept in channel order, so entry 3 is the bone of clip channel 3.
        for (const auto& ch : clip->channels()) m.channelBones.push_back(BoneIndex(ch.bone));
        s.motions.push_back(std::move(m));
      };
      if (s.blend.empty()) {
        addMotion(s.clip, Vector2(0.0f));
      } else {
        for (const BlendPoint& p : s.blend) addMotion(p.clip, p.position);
        s.blendXIndex = FindParameter(AnimatorHash(s.blendX));
        s.blendYIndex = FindParameter(AnimatorHash(s.blendY));
      }
      for (AnimatorTransition& t : s.transitions) resolve(t, s.name);
    }
    for (AnimatorTransition& t : layer.anyStateTransitions) resolve(t, "any state");
    // Index 0 is also what a layer without states gets, so it does not prove that a state exists.
    layer.defaultStateIndex = 0;
    if (!layer.defaultState.empty()) {
      int d = FindState(int(li), AnimatorHash(layer.defaultState));
      if (d >= 0) layer.defaultStateIndex = d;
      else Debug::LogWarning("[Animator] " + name + ": unknown default state " + layer.defaultState);
    }
  }
  // Masks last: every bone is known now.
  for (AnimatorLayer& layer : layers) {
    // With bones Hips, Spine, Head, a mask of Spine gives 0, 1, 0 and an empty mask gives 1, 1, 1.
    // Masked names that no clip drives have no effect.
    layer.maskedBones.assign(bones_.size(), layer.mask.empty() ? 1 : 0);
    for (const std::string& b : layer.mask)
      for (size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i] == b) layer.maskedBones[i] = 1;
  }
  built_ = true;
}

}  // namespace engine
