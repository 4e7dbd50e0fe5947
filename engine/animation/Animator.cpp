/*
 * Turns parameters and elapsed time into bone poses, one layer at a time. SetController resets
 * parameters and layers and looks the bones up by name, recording their current local pose as the
 * rest pose. Advance then lets each layer take at most one transition and moves its normalized
 * times on, blends the layers into pose_, writes that to the transforms, and last of all sends the
 * events whose times were passed. weights_ is scratch space shared by the blending code and holds
 * only the result of the latest MotionWeights call, so it must be read before the next one.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimationModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
Transform* FindByName(Transform* t, std::string_view name) {
  if (t->gameObject()->name == name) return t;
  for (Transform* ch : t->children())
    if (Transform* f = FindByName(ch, name)) return f;
  return nullptr;
}

float Frac(float v) { return v - std::floor(v); }

// Local time in seconds of a clip at a state's normalized time.
float ClipSeconds(const AnimationClip& clip, float normalizedTime) {
  // For a 2 s clip at normalized time 1.5, a loop wraps to 0.5 and samples at 1 s, while a
  // one-shot is held at its end, 2 s.
  float n = clip.loop() ? Frac(normalizedTime) : Mathf::Clamp01(normalizedTime);
  return n * clip.length();
}

// q and -q are the same rotation, but summing them would cancel out. Flipping q to the reference's
// side lets the weighted sum of several rotations be normalized afterwards into a usable average.
Quaternion AddAligned(Quaternion sum, Quaternion q, Quaternion reference, float w) {
  if (glm::dot(q, reference) < 0.0f) q = -q;
  return sum + q * w;
}
}  // namespace

// registered_ and module_ stay at their defaults, because the copy is not in the module's list
// until its own OnEnable. Layer times and parameters are copied, so it carries on from the same
// moment. Of the event spans only the capacity is taken over.
Animator::Animator(const Animator& o)
    : Component(o),
      speed(o.speed),
      applyRootMotion(o.applyRootMotion),
      controller_(o.controller_),
      values_(o.values_),
      layers_(o.layers_),
      bones_(o.bones_),
      layerPose_(o.layerPose_),
      pose_(o.pose_),
      weights_(o.weights_),
      enabled_(o.enabled_) {
  eventRanges_.reserve(o.eventRanges_.capacity());
}

Animator::~Animator() { Unlist(); }

void Animator::Unlist() {
  if (registered_ && module_) module_->Unregister(this);
  registered_ = false;
}

void Animator::OnEnable() {
  if (registered_ || !gameObject() || !gameObject()->world()) return;
  // Set up before its skeleton was built: find the bones now.
  bool unbound = !bones_.empty();
  // Only when every bone is missing: Rebind takes the current local pose as the rest pose, and
  // doing that on a skeleton already being animated would bake the animation into it.
  for (const Bone& b : bones_) unbound = unbound && !b.transform;
  if (unbound) Rebind();
  module_ = &AnimationModule::Of(*gameObject()->world());
  module_->Register(this);
  registered_ = true;
}

void Animator::OnDisable() { Unlist(); }

void Animator::set_enabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  EnabledChanged();
}

void Animator::OnCloned(const CloneMap& map) {
  // The copy drives the copied skeleton; a bone outside the copied tree is dropped.
  for (Bone& b : bones_) {
    Transform* original = b.transform.get();
    if (!original) continue;
    Transform* copy = map.Find(original);
    b.transform = copy != original ? copy : nullptr;
  }
}

void Animator::SetController(ControllerPtr controller) {
  controller_ = std::move(controller);
  if (controller_ && !controller_->IsBuilt()) controller_->Build();
  ResetRuntime();
  Rebind();
}

void Animator::ResetRuntime() {
  values_.clear();
  layers_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
  for (const AnimatorLayer& l : controller_->layers) {
    LayerRuntime r;
    r.current = l.states.empty() ? -1 : l.defaultStateIndex;
    r.weight = l.defaultWeight;
    layers_.push_back(r);
  }
  EnsureBuffers();
}

void Animator::EnsureBuffers() {
  size_t maxMotions = 1;
  for (const AnimatorLayer& l : controller_->layers)
    for (const AnimatorState& s : l.states) maxMotions = std::max(maxMotions, s.motions.size());
  weights_.assign(maxMotions, 0.0f);
  eventRanges_.clear();
  // Two spans per layer, current and next, are the most one step records, so AdvanceLayer can
  // append without allocating.
  eventRanges_.reserve(controller_->layers.size() * 2);
}

void Animator::Rebind() {
  bones_.clear();
  if (!controller_ || !gameObject()) return;
  const auto& names = controller_->bones();
  bones_.resize(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    // A bone that is not found keeps its slot with a null transform, because clip channels refer
    // to bones by index.
    Transform* t = FindByName(transform(), names[i]);
    bones_[i].transform = t;
    if (t) {
      bones_[i].restRotation = t->localRotation();
      bones_[i].restPosition = t->localPosition();
    }
  }
  layerPose_.assign(names.size(), {});
  pose_.assign(names.size(), {});
}

// ---- parameters

int Animator::ParameterIndex(std::string_view name) const {
  if (!controller_) return -1;
  int i = controller_->FindParameter(AnimatorHash(name));
  if (i < 0) Debug::LogWarning("[Animator] parameter '" + std::string(name) + "' does not exist");
  return i;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = ParameterIndex(name); i >= 0) values_[size_t(i)] = value;
}
// All parameter types share one float array, so integers are exact only up to 16,777,216 in
// magnitude, and booleans are stored as 1 or 0.
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = ParameterIndex(name); i >= 0) values_[size_t(i)] = float(value);
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = ParameterIndex(name); i >= 0) values_[size_t(i)] = value ? 1.0f : 0.0f;
}
void Animator::SetTrigger(std::string_view name) { SetBool(name, true); }
void Animator::ResetTrigger(std::string_view name) { SetBool(name, false); }
float Animator::GetFloat(std::string_view name) const {
  int i = ParameterIndex(name);
  return i >= 0 ? values_[size_t(i)] : 0.0f;
}
int Animator::GetInteger(std::string_view name) const { return int(std::lround(GetFloat(name))); }
bool Animator::GetBool(std::string_view name) const { return GetFloat(name) != 0.0f; }
bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(AnimatorHash(name)) >= 0;
}

// ---- layers

int Animator::layerCount() const { return int(layers_.size()); }
int Animator::GetLayerIndex(std::string_view name) const {
  return controller_ ? controller_->FindLayer(name) : -1;
}
float Animator::GetLayerWeight(int layer) const {
  if (layer < 0 || layer >= layerCount()) return 0.0f;
  return layer == 0 ? 1.0f : layers_[size_t(layer)].weight;
}
void Animator::SetLayerWeight(int layer, float weight) {
  if (layer > 0 && layer < layerCount()) layers_[size_t(layer)].weight = Mathf::Clamp01(weight);
}

// ---- states

int Animator::ResolveLayer(int hash, int layer) const {
  if (!controller_) return -1;
  if (layer >= 0) return controller_->FindState(layer, hash) >= 0 ? layer : -1;
  for (int l = 0; l < layerCount(); ++l)
    if (controller_->FindState(l, hash) >= 0) return l;
  return -1;
}

void Animator::PlayHash(int stateHash, int layer, float normalizedTime) {
  int l = ResolveLayer(stateHash, layer);
  if (l < 0) {
    if (controller_) Debug::LogWarning("[Animator] Play: no such state on layer " + std::to_string(layer));
    return;
  }
  LayerRuntime& r = layers_[size_t(l)];
  r.current = controller_->FindState(l, stateHash);
  // NaN or infinity would survive every later addition of a time step, so such a start becomes 0.
  r.time = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
  r.currentFresh = true;
  // Cancels a running cross-fade, whose destination would otherwise take over when the fade ended.
  r.next = -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (controller_ && ResolveLayer(AnimatorHash(stateName), layer) < 0) {
    Debug::LogWarning("[Animator] Play: state '" + std::string(stateName) + "' does not exist");
    return;
  }
  PlayHash(AnimatorHash(stateName), layer, normalizedTime);
}

void Animator::CrossFade(std::string_view stateName, float seconds, int layer,
                         float normalizedTime) {
  int hash = AnimatorHash(stateName);
  int l = ResolveLayer(hash, layer);
  if (l < 0) {
    if (controller_)
      Debug::LogWarning("[Animator] CrossFade: state '" + std::string(stateName) + "' does not exist");
    return;
  }
  AnimatorTransition t;
  t.destinationIndex = controller_->FindState(l, hash);
  t.duration = seconds;
  t.offset = normalizedTime;
  StartTransition(l, t);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!controller_ || layer < 0 || layer >= layerCount()) return info;
  const LayerRuntime& r = layers_[size_t(layer)];
  if (r.current < 0) return info;
  const AnimatorState& s = controller_->layers[size_t(layer)].states[size_t(r.current)];
  info.nameHash = s.nameHash;
  info.name = s.name;
  info.normalizedTime = r.time;
  // Overwrites weights_ as a side effect. The length depends on the current parameters, so for a
  // blend state it can differ from one call to the next.
  info.length = MotionWeights(s);
  info.loop = !s.motions.empty() && s.motions.front().clip->loop();
  return info;
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
  AnimatorStateInfo info;
  if (!controller_ || layer < 0 || layer >= layerCount()) return info;
  const LayerRuntime& r = layers_[size_t(layer)];
  if (r.next < 0) return info;
  const AnimatorState& s = controller_->layers[size_t(layer)].states[size_t(r.next)];
  info.nameHash = s.nameHash;
  info.name = s.name;
  info.normalizedTime = r.nextTime;
  info.length = MotionWeights(s);
  info.loop = !s.motions.empty() && s.motions.front().clip->loop();
  return info;
}

bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < layerCount() && layers_[size_t(layer)].next >= 0;
}

// ---- transitions

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    // An unresolved parameter blocks the transition, while an empty list of conditions lets it
    // pass.
    if (c.parameterIndex < 0) return false;
    float v = values_[size_t(c.parameterIndex)];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v != 0.0f; break;
      case ConditionMode::IfNot: ok = v == 0.0f; break;
      case ConditionMode::Greater: ok = v > c.threshold; break;
      case ConditionMode::Less: ok = v < c.threshold; break;
      case ConditionMode::Equals: ok = v == c.threshold; break;
      case ConditionMode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

// Only the triggers of the transition taken are reset. Layers advance in index order, so a trigger
// used on layer 0 is already gone when layer 1 looks for it in the same step.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
  for (const AnimatorCondition& c : t.conditions)
    if (c.parameterIndex >= 0 &&
        controller_->parameters[size_t(c.parameterIndex)].type == AnimatorParameterType::Trigger)
      values_[size_t(c.parameterIndex)] = 0.0f;
}

void Animator::StartTransition(int layer, const AnimatorTransition& t) {
  ConsumeTriggers(t);
  LayerRuntime& r = layers_[size_t(layer)];
  if (t.duration <= 0.0f) {
    r.current = t.destinationIndex;
    r.time = t.offset;
    r.currentFresh = true;
    r.next = -1;
    return;
  }
  // Only two states can blend, so one has to go. With a 0.3 s fade, an interruption at 0.2 s (0.4
  // > 0.3) promotes the incoming state; at 0.1 s the old source stays and the barely entered state
  // is dropped.
  if (r.next >= 0 && r.fadeElapsed * 2.0f > r.fadeDuration) {
    // Interrupted past its middle: the state faded into becomes the source.
    r.current = r.next;
    r.time = r.nextTime;
    r.currentFresh = r.nextFresh;
  }
  r.next = t.destinationIndex;
  r.nextTime = t.offset;
  r.nextFresh = true;
  r.fadeElapsed = 0.0f;
  r.fadeDuration = t.duration;
}

bool Animator::TryTransitions(int layer) {
  const AnimatorLayer& def = controller_->layers[size_t(layer)];
  LayerRuntime& r = layers_[size_t(layer)];
  // During a fade the destination counts as the state itself; otherwise an any-state condition
  // that stays true would restart the fade in every step.
  int self = r.next >= 0 ? r.next : r.current;
  for (const AnimatorTransition& t : def.anyStateTransitions) {
    if (t.destinationIndex < 0 || (!t.canTransitionToSelf && t.destinationIndex == self)) continue;
    if (!ConditionsHold(t)) continue;
    StartTransition(layer, t);
    return true;
  }
  // Ordinary transitions wait for the fade to finish, while the any-state ones tested above can
  // interrupt it.
  if (r.next >= 0 || r.current < 0) return false;
  const AnimatorState& s = def.states[size_t(r.current)];
  bool loops = !s.motions.empty() && s.motions.front().clip->loop();
  for (const AnimatorTransition& t : s.transitions) {
    if (t.destinationIndex < 0) continue;
    if (t.hasExitTime) {
      // Below 1, a loop's exit point comes round in each cycle: at time 2.75 the fraction 0.75
      // passes an exit time of 0.7. From 1 upwards the total is compared, so 2 means after two
      // cycles.
      bool reached = (loops && t.exitTime < 1.0f) ? Frac(r.time) >= t.exitTime : r.time >= t.exitTime;
      if (!reached) continue;
    }
    if (!ConditionsHold(t)) continue;
    StartTransition(layer, t);
    return true;
  }
  return false;
}

// ---- time and pose

float Animator::MotionWeights(const AnimatorState& s) const {
  size_t n = s.motions.size();
  // A state without motions counts as 1 s long, so its time still runs and exit times work.
  if (n == 0) return 1.0f;
  if (n == 1 || s.blend.empty()) {
    weights_[0] = 1.0f;
    for (size_t i = 1; i < n; ++i) weights_[i] = 0.0f;
    return s.motions[0].clip->length();
  }
  Vector2 p(s.blendXIndex >= 0 ? values_[size_t(s.blendXIndex)] : 0.0f,
            s.blendYIndex >= 0 ? values_[size_t(s.blendYIndex)] : 0.0f);
  // Inverse distance to the fourth power: crisp near a point, smooth between neighbours.
  float total = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    Vector2 d = p - s.motions[i].position;
    float d2 = glm::dot(d, d);
    if (d2 < 1e-8f) {
      for (size_t j = 0; j < n; ++j) weights_[j] = j == i ? 1.0f : 0.0f;
      return s.motions[i].clip->length();
    }
    // At distances 1 and 2 the raw weights are 1 and 1/16, about 0.94 and 0.06 after division by
    // the total.
    weights_[i] = 1.0f / (d2 * d2);
    total += weights_[i];
  }
  float length = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    weights_[i] /= total;
    // The motions share one normalized time, so the cycle length is blended too: equal parts of 1
    // s and 0.6 s give 0.8 s, and the cycles stay in phase.
    length += weights_[i] * s.motions[i].clip->length();
  }
  return length;
}

void Animator::AdvanceLayer(int layer, float dt) {
  TryTransitions(layer);
  LayerRuntime& r = layers_[size_t(layer)];
  if (r.current < 0) return;
  const auto& states = controller_->layers[size_t(layer)].states;
  const AnimatorState& cur = states[size_t(r.current)];
  float from = r.time;
  r.time += dt * cur.speed / MotionWeights(cur);
  eventRanges_.push_back({&cur, from, r.time, r.currentFresh});
  r.currentFresh = false;
  if (r.next < 0) return;
  const AnimatorState& nx = states[size_t(r.next)];
  float nfrom = r.nextTime;
  r.nextTime += dt * nx.speed / MotionWeights(nx);
  eventRanges_.push_back({&nx, nfrom, r.nextTime, r.nextFresh});
  r.nextFresh = false;
  r.fadeElapsed += dt;
  if (r.fadeElapsed >= r.fadeDuration) {
    r.current = r.next;
    r.time = r.nextTime;
    r.next = -1;
  }
}

void Animator::AccumulateState(const AnimatorState& s, float normalizedTime, float weight) {
  if (weight <= 0.0f || s.motions.empty()) return;
  MotionWeights(s);
  for (size_t m = 0; m < s.motions.size(); ++m) {
    float w = weight * weights_[m];
    if (w < 0.01f) continue;  // far corners of a blend: not worth sampling
    const AnimatorState::Motion& motion = s.motions[m];
    float seconds = ClipSeconds(*motion.clip, normalizedTime);
    const auto& channels = motion.clip->channels();
    for (size_t c = 0; c < channels.size(); ++c) {
      size_t b = size_t(motion.channelBones[c]);
      const Bone& bone = bones_[b];
      Quaternion q = bone.restRotation;
      if (channels[c].rotation) q = bone.restRotation * Quat::Euler(channels[c].rotation(seconds));
      Vector3 p = bone.restPosition;
      if (channels[c].position) p += channels[c].position(seconds);
      BonePose& acc = layerPose_[b];
      acc.rotation = AddAligned(acc.rotation, q, bone.restRotation, w);
      acc.position += p * w;
      acc.weight += w;
    }
  }
}

void Animator::ApplyPose() {
  // Starting from rest in each step lets a bone that no layer drives return there, instead of
  // keeping what was last written.
  for (size_t b = 0; b < bones_.size(); ++b) {
    pose_[b].rotation = bones_[b].restRotation;
    pose_[b].position = bones_[b].restPosition;
  }
  float fullBody = 0.0f;  // how much the base layer plays a whole-body state
  for (size_t l = 0; l < layers_.size(); ++l) {
    const LayerRuntime& r = layers_[l];
    const AnimatorLayer& def = controller_->layers[l];
    if (r.current < 0) continue;
    float fade = r.next >= 0 ? Mathf::Clamp01(r.fadeElapsed / std::max(r.fadeDuration, 1e-6f)) : 0.0f;
    const AnimatorState& cur = def.states[size_t(r.current)];
    const AnimatorState* nx = r.next >= 0 ? &def.states[size_t(r.next)] : nullptr;
    float layerWeight = 1.0f;
    if (l == 0) {
      // A full-body state a quarter faded out into an ordinary one leaves 0.75 here, so an upper
      // layer of weight 1 plays at 0.25. Layer 0 must therefore be handled first.
      fullBody = (cur.fullBody ? 1.0f - fade : 0.0f) + (nx && nx->fullBody ? fade : 0.0f);
    } else {
      layerWeight = r.weight * (1.0f - fullBody);
    }
    if (layerWeight <= 0.0f) continue;
    // A zero quaternion, not the default identity, which would pull the sum toward no rotation.
    for (BonePose& p : layerPose_) p = BonePose{Quaternion(0, 0, 0, 0), Vector3(0.0f), 0.0f};
    AccumulateState(cur, r.time, 1.0f - fade);
    if (nx) AccumulateState(*nx, r.nextTime, fade);
    for (size_t b = 0; b < bones_.size(); ++b) {
      const BonePose& acc = layerPose_[b];
      if (acc.weight <= 0.0f || !def.maskedBones[b]) continue;
      Quaternion q = glm::normalize(acc.rotation);
      // The weights may add up to less than 1, as light motions are skipped and some clips lack
      // the bone; undivided, the position would shrink toward the origin.
      Vector3 p = acc.position / acc.weight;
      // If only one side of a half-done fade has a channel for the bone, its weight is 0.5, and
      // the bone goes half way from the pose of the layers below to the clip's pose.
      float k = layerWeight * std::min(acc.weight, 1.0f);
      pose_[b].rotation = Quat::Slerp(pose_[b].rotation, q, k);
      pose_[b].position = pose_[b].position + (p - pose_[b].position) * k;
    }
  }
  for (size_t b = 0; b < bones_.size(); ++b)
    if (Transform* t = bones_[b].transform.get()) {
      t->set_localRotation(pose_[b].rotation);
      t->set_localPosition(pose_[b].position);
    }
}

void Animator::FireEvents(const EventRange& range) {
  const AnimatorState& s = *range.state;
  if (s.motions.empty()) return;
  // Events of the dominant motion only, so a blend does not double its footsteps.
  MotionWeights(s);
  size_t best = 0;
  for (size_t m = 1; m < s.motions.size(); ++m)
    if (weights_[m] > weights_[best]) best = m;
  const AnimationClip& clip = *s.motions[best].clip;
  // A negative state speed moves time backwards, and such spans send nothing.
  if (clip.events().empty() || range.to < range.from) return;
  GameObject* go = gameObject();
  auto crossed = [&](float t) {
    // Open at the start and closed at the end: an event at 0.5 fires in the step from 0.4 to 0.5
    // and not again from 0.5 to 0.6. A freshly entered state includes its start, or an event at
    // time 0 would be lost.
    return (t > range.from || (range.inclusive && t >= range.from)) && t <= range.to;
  };
  if (!clip.loop()) {
    for (const AnimationEvent& e : clip.events())
      if (crossed(e.time)) go->SendMessage(e.functionName, e.argument);
    return;
  }
  // A long step may cross several cycles; each crossing fires once.
  float first = std::floor(range.from);
  // Limits the burst after a huge step: crossings in cycles more than sixteen past the first are
  // dropped.
  float last = std::min(std::floor(range.to), first + 16.0f);
  for (float cycle = first; cycle <= last; cycle += 1.0f)
    for (const AnimationEvent& e : clip.events())
      if (crossed(cycle + e.time)) go->SendMessage(e.functionName, e.argument);
}

void Animator::Advance(float dt) {
  // The pose code indexes bones_ by the controller's bone list, so the step is skipped when the
  // sizes differ.
  if (!controller_ || bones_.size() != controller_->bones().size()) return;
  eventRanges_.clear();
  float step = std::max(0.0f, dt * speed);
  for (int l = 0; l < layerCount(); ++l) AdvanceLayer(l, step);
  // The pose is written before events go out, so receivers find the bones where this step put
  // them; changes they make to parameters or states show in the next step.
  ApplyPose();
  // Receivers may change this animator (flags, Play); fire from a copy-free snapshot of spans.
  size_t n = eventRanges_.size();
  // A receiver that sets another controller empties eventRanges_, so the size is checked again on
  // each pass.
  for (size_t i = 0; i < n && i < eventRanges_.size(); ++i) {
    EventRange range = eventRanges_[i];
    FireEvents(range);
  }
}

}  // namespace engine
