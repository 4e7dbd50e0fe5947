#pragma once
// The sprite scene's little hero: runs left and right, jumps, and fires when his animation's
// trigger says the arm is out. Footsteps and shots come from frame triggers, not timers.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class AudioSource;
}

namespace gorsan {

class SpriteAnimator;

class SpriteHero final : public engine::Behaviour {
  GORSAN_CLONEABLE(SpriteHero)
 public:
  float runSpeed = 4.5f;
  float jumpSpeed = 8.5f;
  float gravity = 22.0f;
  float groundY = 0.0f;
  float minX = -9.0f, maxX = 9.0f;
  SpriteAnimator* animator = nullptr;
  engine::GameObject* shotTemplate = nullptr;
  engine::GameObject* dustTemplate = nullptr;
  engine::Transform* muzzle = nullptr;
  engine::AudioSource* stepSound = nullptr;
  engine::AudioSource* jumpSound = nullptr;
  engine::AudioSource* shotSound = nullptr;
  int footsteps = 0;
  int shots = 0;

  void Start() override;
  void Update() override;
  bool OnMessage(std::string_view name, const engine::MessageArg& arg) override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Choose(const char* animation, bool loop);
  engine::Vector2 velocity_{0};
  bool grounded_ = true;
  bool firing_ = false;
  const char* shown_ = "";
};

// A shot of the sprite scene: flies straight and pops the first balloon it reaches.
class SpriteShot final : public engine::Behaviour {
  GORSAN_CLONEABLE(SpriteShot)
 public:
  float speed = 12.0f;
  float direction = 1.0f;
  float life = 1.6f;
  void Update() override;
};

// A balloon that bobs and pops (its "Pop" animation ends in a "Popped" trigger).
class SpriteBalloon final : public engine::Behaviour {
  GORSAN_CLONEABLE(SpriteBalloon)
 public:
  float radius = 0.55f;
  float returnAfter = 3.0f;
  bool popped = false;
  static inline int poppedCount = 0;
  // The balloons on screen, so a shot looks only at them.
  static inline std::vector<SpriteBalloon*> all;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void Pop();
  bool OnMessage(std::string_view name, const engine::MessageArg& arg) override;

 private:
  float baseY_ = 0.0f;
  float phase_ = 0.0f;
};

}  // namespace gorsan
