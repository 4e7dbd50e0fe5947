#pragma once
// Named flip-book animations on a sprite renderer, at a fixed frame rate, once or looping, with
// frame triggers that call a method by name on this object and its parents. It also turns the
// sprite to face left or right.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/SpriteRenderer.h"

namespace gorsan {

class SpriteAnimator final : public engine::Behaviour {
  GORSAN_CLONEABLE(SpriteAnimator)
 public:
  struct AnimationTrigger {
    int frame = 0;
    std::string name;
  };
  struct Animation {
    std::string name;
    int fps = 10;
    std::vector<engine::WorldSpritePtr> frames;
    std::vector<AnimationTrigger> triggers;
  };

  engine::SpriteRenderer* spriteRenderer = nullptr;
  std::vector<Animation> animations;
  std::string playAnimationOnStart;

  bool playing() const { return playing_; }
  void set_playing(bool on) { playing_ = on; }
  const Animation* currentAnimation() const {
    return current_ >= 0 && current_ < int(animations.size()) ? &animations[size_t(current_)] : nullptr;
  }
  int currentFrame() const { return currentFrame_; }
  bool loop() const { return loop_; }
  // Time gathered towards the next frame (tests read it).
  float timer() const { return timer_; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnCloned(const engine::CloneMap& map) override;

  void Play(const std::string& name, bool aLoop = true, int startFrame = 0);
  void ForcePlay(const std::string& name, bool aLoop = true, int startFrame = 0);
  void SlipPlay(const std::string& name, int wantFrame, const std::vector<std::string>& otherNames);
  bool IsPlaying(const std::string& name) const;
  const Animation* GetAnimation(const std::string& name) const;
  int GetFacing() const;
  void FlipTo(float dir);
  void FlipTo(engine::Vector3 position);

 private:
  engine::Sequence PlayAnimation();
  void NextFrame(const Animation& anim);
  void Show();
  int IndexOf(const std::string& name) const;
  // By index, so a copy of this component never points into the original's list.
  int current_ = -1;
  unsigned playId_ = 0;  // a trigger may start another animation in the middle of a frame step
  int currentFrame_ = 0;
  bool loop_ = false;
  bool playing_ = false;
  float timer_ = 0.0f;
};

}  // namespace gorsan
