#pragma once
// A stand-in player for unattended runs (gorsan --autoplay): it drives the hero through the same
// named axes and buttons a player's devices feed (move, turn and aim, fire, grenades, the
// jetpack), queued as input events for the next frame, towards the mission's current targets.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {
class InputModule;
}

namespace gorsan {

class Gorsan;
class Character;

class AutoplayBot : public engine::Behaviour {
  GORSAN_CLONEABLE(AutoplayBot)
 public:
  AutoplayBot() = default;

  // Keeps its distance between these (metres), closing in or backing off.
  static constexpr float FarEnough = 26.0f;
  static constexpr float TooClose = 9.0f;
  // Fires when the aim is this close to the target's chest (degrees).
  static constexpr float FireCone = 2.5f;
  static constexpr float RethinkEvery = 0.25f;

  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  Character* ChooseTarget(Gorsan& hero) const;
  // A pick-up within aPickUpReach, else the nearest spawner with enemies still to send.
  void FindDestination(Gorsan& hero, float aPickUpReach);
  void GoTo(Gorsan& hero, engine::Vector3 aPoint, float dt);
  void Aim(Gorsan& hero, engine::Vector3 aPoint, float& anError);
  void Move(Gorsan& hero, float aDistance, float dt);
  void Grenade(Gorsan& hero, const Character& aTarget, float aDistance, float anError);
  void BulletTime(Gorsan& hero, bool aFighting);
  void Stand();
  void SetAxis(const char* aName, float aValue, float& aLast);
  void SetButton(const char* aName, bool aDown, bool& aLast);

  engine::InputModule* input_ = nullptr;
  engine::Ref<engine::GameObject> target_;
  engine::Vector3 destination_{0.0f};
  bool hasDestination_ = false;
  float rethink_ = 0.0f;
  float strafe_ = 1.0f;
  float strafeTimer_ = 0.0f;
  float stuckTime_ = 0.0f;
  float jetpackTime_ = 0.0f;
  float grenadeCooldown_ = 0.0f;
  float holdStill_ = 0.0f;
  float coverTime_ = 0.0f;
  bool grenadeHeld_ = false;
  engine::Vector3 lastPosition_{0.0f};
  // What was last sent, so an unchanged control sends nothing.
  float vertical_ = 0.0f, horizontal_ = 0.0f, mouseX_ = 0.0f, mouseY_ = 0.0f;
  bool fire_ = false, fire2_ = false, jump_ = false, bulletTimeHeld_ = false;
  bool bulletTime_ = false;
};

}  // namespace gorsan
