#pragma once
// The follow rig on the game camera: three pivots (target, look-at point, camera position) placed
// around the followed object, mouse and touch look, pull-in in front of walls, smoothing and
// shake, all run after every other per-frame update.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "game/camera/CameraData.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace gorsan {

class CameraScript : public engine::Behaviour {
  GORSAN_CLONEABLE(CameraScript)
 public:
  // The near plane never drops below this, even when a wall touches the look-at point.
  static constexpr float MinNearClipPlane = 0.05f;
  // In the air the camera climbs up to MaxAirLift above its usual place, reached at about 18 m
  // over the ground; a vertical speed of VerticalCatchUpSpeed doubles its vertical follow rate.
  static constexpr float MaxAirLift = 6.0f;
  static constexpr float MaxAirLiftHeight = 200.0f;
  static constexpr float VerticalCatchUpSpeed = 4.0f;

  void Initialize(const CameraData& aCameraData);
  void InitializeSettings();
  void InitializeFollow() { InitializeFollow(true); }
  void InitializeFollow(bool reParse);
  void UpdateFollow();
  void UpdateMouseInput();
  void Reset();
  void ResetFollow();
  void InitializeMimic() {}
  void UpdateMimic() {}
  void InitializeFree() {}
  void UpdateFree() {}

  void LateUpdate() override;

  engine::Ref<engine::Camera> cameraObject;
  CameraData cameraData;
  CameraMouseSettings mouseSettings;
  CameraSettingsFollow follow;
  CameraSettingsMimic mimic;
  CameraSettingsFree free;
  engine::Ref<engine::GameObject> audioObject;

 private:
  engine::GameObject* FindOrCreatePivot(const char* suffix);
  // High above the ground (a super jump, jetpack flight) the hero's camera rises and backs off
  // so it looks down on him with the ground in the picture, and it keeps up with him vertically.
  void FollowIntoTheAir(const engine::Transform* aTarget, engine::Vector3& aDesired);
  float smoothDeltaTime_ = 0.02f;
  float airLift_ = 0.0f;
  float targetVerticalSpeed_ = 0.0f;
  float lastTargetHeight_ = 0.0f;
  bool hadTarget_ = false;
};

}  // namespace gorsan
