#pragma once
// The shared description of an animator: parameters, layers with their states and transitions.
// Built once (usually by a content builder) and shared between every copy of a character.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/math/Math.h"

namespace engine {

// Stable 32-bit hash of a state or parameter name (FNV-1a).
int AnimatorHash(std::string_view name);

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  int hash = 0;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0.0f;  // bools and triggers: non-zero is set
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  ConditionMode mode = ConditionMode::If;
  std::string parameter;
  float threshold = 0.0f;
  int parameterIndex = -1;  // resolved by Build
};

struct AnimatorTransition {
  std::string destination;
  std::vector<AnimatorCondition> conditions;
  float duration = 0.25f;    // seconds of cross-fade
  bool hasExitTime = false;  // may fire only once the source reached exitTime
  float exitTime = 1.0f;     // normalized time of the source state
  float offset = 0.0f;       // normalized start time in the destination
  bool canTransitionToSelf = false;  // any-state transitions only
  int destinationIndex = -1;         // resolved by Build

  AnimatorTransition& If(std::string parameter);
  AnimatorTransition& IfNot(std::string parameter);
  AnimatorTransition& Greater(std::string parameter, float threshold);
  AnimatorTransition& Less(std::string parameter, float threshold);
  AnimatorTransition& Equals(std::string parameter, int value);
  AnimatorTransition& Duration(float seconds);
  AnimatorTransition& ExitTime(float normalizedTime);
};

// A clip placed in a 2D blend space (for example x = "Horizontal", y = "Vertical").
struct BlendPoint {
  ClipPtr clip;
  Vector2 position{0.0f};
};

struct AnimatorState {
  std::string name;
  int nameHash = 0;
  ClipPtr clip;                   // single motion, or none (an empty state)
  std::vector<BlendPoint> blend;  // when not empty: a 2D blend replacing `clip`
  std::string blendX, blendY;     // float parameters placing the blend
  float speed = 1.0f;
  // While it plays on the base layer, the layers above fade out: a death or a hit reaction reads
  // on the whole body even when the character still holds a weapon.
  bool fullBody = false;
  std::vector<AnimatorTransition> transitions;

  AnimatorTransition& AddTransition(std::string destination);

  // Filled by Build.
  struct Motion {
    const AnimationClip* clip = nullptr;
    Vector2 position{0.0f};
    std::vector<int> channelBones;  // controller bone index of each clip channel
  };
  std::vector<Motion> motions;
  int blendXIndex = -1, blendYIndex = -1;
};

struct AnimatorLayer {
  std::string name;
  float defaultWeight = 1.0f;
  // Bones this layer may drive; empty means every bone. Upper layers override the layers below
  // on these bones, in proportion to their weight.
  std::vector<std::string> mask;
  std::string defaultState;  // first state when empty
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyStateTransitions;

  AnimatorState& AddState(std::string name, ClipPtr clip = nullptr);
  AnimatorState& AddBlendState(std::string name, std::string xParameter, std::string yParameter,
                               std::vector<BlendPoint> points);
  AnimatorTransition& AddAnyStateTransition(std::string destination);

  // Filled by Build.
  std::vector<char> maskedBones;  // per controller bone: 1 when the layer may drive it
  int defaultStateIndex = 0;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = "Controller") : name(std::move(name)) {}

  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  AnimatorController& AddFloat(std::string name, float defaultValue = 0.0f);
  AnimatorController& AddInt(std::string name, int defaultValue = 0);
  AnimatorController& AddBool(std::string name, bool defaultValue = false);
  AnimatorController& AddTrigger(std::string name);
  AnimatorLayer& AddLayer(std::string name, float defaultWeight = 1.0f);

  // Resolves names to indices and collects the bones every clip drives. Logs a warning for each
  // unknown parameter or state; such conditions never hold and such transitions never fire.
  // Animators build their controller on first use; changing it afterwards needs a new Build.
  void Build();
  bool IsBuilt() const { return built_; }

  int FindParameter(int hash) const;
  int FindParameter(std::string_view name) const { return FindParameter(AnimatorHash(name)); }
  int FindState(int layer, int hash) const;
  int FindLayer(std::string_view name) const;
  const std::vector<std::string>& bones() const { return bones_; }

 private:
  int BoneIndex(const std::string& bone);
  std::vector<std::string> bones_;
  bool built_ = false;
};

using ControllerPtr = std::shared_ptr<AnimatorController>;

}  // namespace engine
