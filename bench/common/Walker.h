#pragma once
// A character that walks forward and turns slowly, animating as it goes, with no weapon: the
// moving, animated load the benchmarks compare against or fill a crowd with.
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/characters/Character.h"

namespace bench_common {

class Walker : public gorsan::Character {
  GORSAN_CLONEABLE(Walker)
 public:
  Walker() = default;
  bool enemy = false;  // counted among the enemies (a crowd to fight)

  void InitializeSpecific() override {
    controller = gameObject()->AddComponent<gorsan::CharacterInputController>();
  }
  void UpdateSpecific() override {
    if (gorsan::CharacterInputController* c = controller.get()) c->verAxis = 1.0f;
    transform()->Rotate(engine::Vector3(0.0f, 20.0f * engine::Time::deltaTime, 0.0f));
    if (engine::Animator* a = animator.get()) a->SetFloat("Vertical", 1.0f);
  }
  bool IsEnemy() const override { return enemy; }
};

// The same walker counted among the enemies, made by name as the enemy kind of a crowd.
class EnemyWalker final : public Walker {
  GORSAN_CLONEABLE(EnemyWalker)
 public:
  EnemyWalker() { enemy = true; }
};

}  // namespace bench_common
