#pragma once
// Plays an AnimatorController on the bones below its object: parameters drive transitions,
// layers blend on top of each other, clip events call receivers by name on the object.
// Evaluated after every Update by the AnimationModule, on scaled time.
#include <limits>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class AnimationModule;

struct AnimatorStateInfo {
  int nameHash = 0;
  std::string_view name;      // empty when the layer has no such state
  float normalizedTime = 0;   // keeps counting past 1 on loops (1.5 = halfway through the 2nd)
  float length = 0;           // seconds of one cycle
  bool loop = false;
  bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

class Animator final : public Component {
  GORSAN_CLONEABLE(Animator)
 public:
  Animator() = default;
  Animator(const Animator& other);
  ~Animator() override;

  // Sets the controller and binds its bones by name below this object; parameters and states
  // start from their defaults.
  void SetController(ControllerPtr controller);
  const ControllerPtr& controller() const { return controller_; }
  // Finds the bones again (after the skeleton below changed).
  void Rebind();

  bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  bool IsEnabledSelf() const override { return enabled_; }

  float speed = 1.0f;
  // Kept for callers that switch it; the game moves its characters itself, so no clip moves the
  // object that carries the animator.
  bool applyRootMotion = false;

  // Parameters. Unknown names log a warning and change nothing.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  // Layers
  int layerCount() const;
  int GetLayerIndex(std::string_view name) const;
  float GetLayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // States. layer -1 takes the first layer that has the state. Play starts the state at once at
  // `normalizedTime` (restarting it when it is already current); CrossFade blends into it over
  // `seconds`. An unknown state logs a warning and changes nothing.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
  void PlayHash(int stateHash, int layer = -1, float normalizedTime = 0.0f);
  void CrossFade(std::string_view stateName, float seconds, int layer = -1,
                 float normalizedTime = 0.0f);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
  AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
  bool IsInTransition(int layer) const;

  // One step of `dt` seconds: transitions, time, pose, events. The module calls it every frame.
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const CloneMap& map) override;

 private:
  struct LayerRuntime {
    int current = -1;
    float time = 0;       // normalized time of the current state
    int next = -1;        // destination of the running cross-fade, or -1
    float nextTime = 0;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    float weight = 1;
    bool currentFresh = true;  // its events at the start time are still due
    bool nextFresh = true;
  };
  struct EventRange {
    const AnimatorState* state;
    float from, to;
    bool inclusive;
  };
  struct BonePose {
    Quaternion rotation{1, 0, 0, 0};
    Vector3 position{0.0f};
    float weight = 0;
  };
  struct Bone {
    Ref<Transform> transform;
    Quaternion restRotation{1, 0, 0, 0};
    Vector3 restPosition{0.0f};
  };

  void ResetRuntime();
  void EnsureBuffers();
  void Unlist();
  int ParameterIndex(std::string_view name) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  void ConsumeTriggers(const AnimatorTransition& t);
  bool TryTransitions(int layer);
  void StartTransition(int layer, const AnimatorTransition& t);
  void AdvanceLayer(int layer, float dt);
  // Weight of each motion of the state into weights_; returns the state's cycle length.
  float MotionWeights(const AnimatorState& state) const;
  void AccumulateState(const AnimatorState& state, float normalizedTime, float weight);
  void ApplyPose();
  void FireEvents(const EventRange& range);
  int ResolveLayer(int hash, int layer) const;

  ControllerPtr controller_;
  std::vector<float> values_;  // per parameter
  std::vector<LayerRuntime> layers_;
  std::vector<Bone> bones_;
  std::vector<BonePose> layerPose_;  // scratch, per bone
  std::vector<BonePose> pose_;       // result, per bone
  mutable std::vector<float> weights_;  // scratch for blends
  std::vector<EventRange> eventRanges_;  // this step's crossed time spans, fired at its end
  bool enabled_ = true;
  bool registered_ = false;
  AnimationModule* module_ = nullptr;
};

}  // namespace engine
