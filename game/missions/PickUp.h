#pragma once
// A collectible: hovers over the ground facing the camera, may fall from where it was dropped,
// is pulled in by the magnet, expires after its lifetime and pays its reward when the player's
// body comes close.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Math.h"
#include "game/missions/PickUpData.h"
#include "game/missions/TargetManager.h"

namespace gorsan {

class PickUp : public engine::Behaviour {
  GORSAN_CLONEABLE(PickUp)
 public:
  bool pickUpActive = false;
  std::string pickUp;  // the kind
  PickUpData pickUpData;
  float deltaTime = 0.0f;
  float radius = 1.25f;
  TargetData targetData;
  bool fallingPickup = false;
  engine::Vector3 targetPosition{0.0f};
  float gravity = 0.0f;
  float magnetProgression = 0.0f;

  void Initialize(const PickUpData& aData, const engine::Vector3& aPosition, bool aFalling);
  void Update() override;
  // With the effect when collected; without when it expired.
  void DestroyPickup(bool anEffect);

 private:
  void FaceCamera();
  void Fall();
  void Collect();
  void Hover();
  bool gone_ = false;  // collected or expired: the object goes at the end of the frame
  engine::Ref<engine::GameObject> model_;  // the child "Model" bobs; the pick-up itself stays put
  float hoverPhase_ = 0.0f;
};

}  // namespace gorsan
