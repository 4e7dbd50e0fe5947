#pragma once
// A teleporter: whatever steps into it sends the player to its point after a moment, through a
// fade to black and back.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Image;
}

namespace gorsan {

class Teleport final : public engine::Behaviour {
  GORSAN_CLONEABLE(Teleport)
 public:
  engine::Transform* teleportPoint = nullptr;
  engine::GameObject* player = nullptr;  // the object tagged "Player" when unset
  bool teleporting = false;
  bool teleported = false;
  void Start() override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  engine::Sequence Send();
};

class TeleportFade final : public engine::Behaviour {
  GORSAN_CLONEABLE(TeleportFade)
 public:
  float fadeSpeed = 1.5f;
  Teleport* teleport = nullptr;
  engine::Image* tint = nullptr;  // on the same object when unset
  void Awake() override;
  void Update() override;
};

}  // namespace gorsan
