/*
 * Runs a camera rig from its records. Initialize and InitializeSettings fill the follow record and
 * build three pivots, with the look-at and position pivots hanging under the target pivot, so that
 * turning that one swings both. LateUpdate then takes the frame times and hands over to
 * UpdateFollow, which places the pivots, reads a wished camera position from them, corrects it for
 * height, walls and lag, and finally moves and aims the camera. Modes other than Follow leave the
 * camera where it is.
 */
#include "game/camera/CameraScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/services/AudioManager.h"
#include "game/services/PlayerSettings.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/GenericFunctionsScript.h"

namespace gorsan {

using namespace engine;

namespace {
constexpr float WallGap = 0.25f;         // camera distance kept in front of a wall
constexpr float FreeNearClipPlane = 0.5f;
// An intensity of 4 fades out in about 0.3 s.
constexpr float ShakeDecayPerSecond = 13.33f;

void OverlayFromCameras(const std::string& name, auto& record) {
  DicDictionary* cameras = Data::SharedDict("Cameras");
  if (!cameras) return;
  if (const DicDictionary* entry = cameras->GetDict(name)) GenericFunctionsScript::ParseDictionaryToClass(*entry, record);
}

// Resets the local rotation on each call, even when the parent is unchanged, so any turn given to
// the child before is dropped.
void Parent(GameObject* child, Transform* parent, Vector3 localPosition) {
  if (!child) return;
  Transform* t = child->transform();
  if (t->parent() != parent) t->SetParent(parent, false);
  t->set_localPosition(localPosition);
  t->set_localRotation(Quat::identity);
}
}  // namespace

void CameraScript::Initialize(const CameraData& aCameraData) {
  // Fetched first because InitializeFollow sets the field of view through it.
  cameraObject = gameObject()->GetComponent<Camera>();
  cameraData = aCameraData;
  InitializeSettings();
  audioObject = AudioManager::audioObject;
}

void CameraScript::InitializeSettings() {
  if (cameraData.state == CameraStates::Follow) {
    // Starts from the defaults so that nothing of the previous named setting, its target included,
    // survives into the new one.
    follow = CameraSettingsFollow{};
    InitializeFollow(true);
  }
}

// Looks for an existing pivot such as "Camera1Target" before creating one, so repeated
// initialisation reuses the same three objects.
GameObject* CameraScript::FindOrCreatePivot(const char* suffix) {
  std::string name = "Camera" + std::to_string(cameraData.id) + suffix;
  World* world = World::Current();
  if (!world) return nullptr;
  GameObject* pivot = world->Find(name);
  if (!pivot) pivot = world->CreateObject(name);
  return pivot;
}

// With reParse false the follow record is kept, so the target and values changed one by one
// survive a Reset. The mouse record is rebuilt either way.
void CameraScript::InitializeFollow(bool reParse) {
  if (reParse) OverlayFromCameras(cameraData.settings, follow);
  follow.cameraTarget = FindOrCreatePivot("Target");
  follow.cameraLookAt = FindOrCreatePivot("LookAt");
  follow.cameraPosition = FindOrCreatePivot("Position");
  GameObject* target = follow.cameraTarget.get();
  Transform* targetPivot = target ? target->transform() : nullptr;

  Parent(follow.cameraLookAt.get(), targetPivot, follow.lookAtOffset);
  // Remembered as the parent that UpdateFollow puts the look-at pivot back under.
  follow.lookAt = targetPivot;
  Parent(follow.cameraPosition.get(), targetPivot, follow.positionOffset);
  follow.position = targetPivot;
  Parent(target, follow.target.get(), follow.targetOffset);

  mouseSettings = CameraMouseSettings{};
  if (DicDictionary* mouse = Data::SharedDict("CameraMouseSettings")) {
    if (const DicDictionary* e = mouse->GetDict(follow.mouseSettings))
      GenericFunctionsScript::ParseDictionaryToClass(*e, mouseSettings);
  }
  // The player's own choice wins over the value from the data.
  mouseSettings.invertMouse = GameData::invertMouse;
  if (Camera* cam = cameraObject.get()) cam->fieldOfView = PlayerSettings::PlayFieldOfView(follow.fov, follow.targetName);
}

void CameraScript::Reset() {
  if (cameraData.state == CameraStates::Follow) {
    ResetFollow();
    InitializeFollow(false);
  }
}

void CameraScript::ResetFollow() {
  mouseSettings.x = 0.0f;
  mouseSettings.y = 0.0f;
}

void CameraScript::LateUpdate() {
  cameraData.deltaTime = cameraData.useUnscaledDeltaTime ? Time::unscaledDeltaTime : Time::deltaTime;
  // A running average stands in for a smoothed frame time, so a single slow frame does not jerk.
  smoothDeltaTime_ += (cameraData.deltaTime - smoothDeltaTime_) * 0.2f;
  // Real time, read apart from deltaTime. While lastframe is still at its default 0, myDelta is
  // the whole time since startup; the clamps in UpdateFollow then turn the first smoothed move
  // into a jump to the goal.
  cameraData.currentframe = Time::realtimeSinceStartup;
  cameraData.myDelta = cameraData.currentframe - cameraData.lastframe;
  cameraData.lastframe = cameraData.currentframe;

  switch (cameraData.state) {
    case CameraStates::Follow: UpdateFollow(); break;
    case CameraStates::Mimic: UpdateMimic(); break;
    case CameraStates::Free: UpdateFree(); break;
    case CameraStates::None: break;
  }
  // Comes after the mode update so that the listener gets this frame's camera position.
  if (GameObject* ears = audioObject.get()) ears->transform()->set_position(transform()->position());
}

// The order matters: the target pivot is placed and turned before the wished position is read from
// its child, and the camera is moved before it is aimed.
void CameraScript::UpdateFollow() {
  mouseSettings.invertMouse = GameData::invertMouse;
  if (cameraData.allowInput && (mouseSettings.mouseLookX || mouseSettings.mouseLookY)) UpdateMouseInput();

  GameObject* targetPivotObject = follow.cameraTarget.get();
  GameObject* lookAtObject = follow.cameraLookAt.get();
  GameObject* positionObject = follow.cameraPosition.get();
  Camera* cam = cameraObject.get();
  if (!targetPivotObject || !lookAtObject || !positionObject) return;
  Transform* pivot = targetPivotObject->transform();

  if (Transform* target = follow.target.get()) {
    if (follow.parentToTarget) {
      if (!transform()->IsChildOf(target)) Parent(targetPivotObject, target, follow.targetOffset);
    } else {
      // Keeps the world pose when detaching. The offset below runs along the pivot's axes, so it
      // turns with the mouse look and not with the target.
      if (pivot->parent()) pivot->SetParent(nullptr, true);
      Vector3 o = follow.targetOffset;
      pivot->set_position(target->position() + pivot->right() * o.x + pivot->up() * o.y +
                          pivot->forward() * o.z);
    }
  }

  // Needed in each frame, because the wall handling below moves the look-at pivot away from its
  // offset.
  Parent(lookAtObject, follow.lookAt.get(), follow.lookAtOffset);
  Parent(positionObject, follow.position.get(), follow.positionOffset);

  if (mouseSettings.mouseLookX) pivot->Rotate(Vec3::up, mouseSettings.x, Transform::Space::Self);
  // Yaw adds up in the pivot as a step per frame, but pitch is written as an absolute angle; the
  // zero also removes roll.
  if (mouseSettings.mouseLookY) {
    Vector3 e = pivot->localEulerAngles();
    pivot->set_localEulerAngles({-mouseSettings.y, e.y, 0.0f});
  }

  Vector3 desired = positionObject->transform()->position();
  if (const Transform* target = follow.target.get()) FollowIntoTheAir(target, desired);
  else hadTarget_ = false;
  Vector3 lookAtPoint = lookAtObject->transform()->position();
  Vector3 d = desired - lookAtPoint;
  float length = Vec3::Magnitude(d);
  Vector3 n = Vec3::Normalized(d);

  if (follow.rayCasting && cam) {
    RaycastHit hit;
    // The ray runs from the look-at point out to the camera. At length 0 it has no direction, and
    // the division below would fail.
    if (length > 0.0f &&
        Physics::Raycast(lookAtPoint, n, hit, length, follow.rayCastLayers, QueryTriggerInteraction::Ignore)) {
      follow.rayCastHit = hit;
      // With length 4 and a wall at 3, the camera stops 2.75 from the look-at point, and that
      // point moves 1 further away along the same line, which keeps the viewing direction.
      desired = hit.point - n * WallGap;
      lookAtObject->transform()->set_position(lookAtPoint - n * (length - hit.distance));
      // A wall right at the look-at point would give a zero near plane and a broken depth range.
      cam->nearClipPlane = std::max(MinNearClipPlane, std::min(WallGap, hit.distance / length));
    } else {
      cam->nearClipPlane = FreeNearClipPlane;
    }
  }

  Vector3 current = transform()->position();
  if (follow.lerp) {
    // Mean of three frame times. If all are 0.02 s, a multiplier of 15 closes about 0.3 of the gap
    // in this frame.
    float t = (cameraData.deltaTime + smoothDeltaTime_ + cameraData.myDelta) * 0.33333f;
    Vector3 k = follow.lerpMultiplier;
    // Fast climbs and falls are followed without lag, or the hero leaves the picture.
    const float ky = k.y * (1.0f + std::fabs(targetVerticalSpeed_) / VerticalCatchUpSpeed);
    desired = {Mathf::Lerp(current.x, desired.x, Mathf::Clamp01(t * k.x)),
               Mathf::Lerp(current.y, desired.y, Mathf::Clamp01(t * ky)),
               Mathf::Lerp(current.z, desired.z, Mathf::Clamp01(t * k.z))};
  }

  if (cam) cam->fieldOfView = PlayerSettings::PlayFieldOfView(follow.fov, follow.targetName);

  if (cameraData.shake && cameraData.shakeIntensity > 0.0f) {
    Vector3 offset = Random::onUnitSphere() * cameraData.shakeIntensity;
    cameraData.shakeIntensity =
        std::max(0.0f, cameraData.shakeIntensity - cameraData.deltaTime * ShakeDecayPerSecond);
    // The wished position is already fixed, so in this frame the shake acts through the look-at
    // pivot under the turned one.
    pivot->set_localRotation(pivot->localRotation() * Quat::Euler(offset));
  }

  transform()->set_position(desired);

  Vector3 up = Vec3::up;
  if (follow.useTargetUp) {
    up = pivot->up();
    if (follow.lerp) {
      follow.previousUp = Vec3::Lerp(follow.previousUp, up, follow.targetUpLerp);
      up = follow.previousUp;
    }
  }
  transform()->LookAt(lookAtObject->transform()->position(), up);
}

void CameraScript::FollowIntoTheAir(const Transform* aTarget, Vector3& aDesired) {
  const Vector3 at = aTarget->position();
  const float dt = cameraData.deltaTime;
  // No speed on the first frame with a target or at zero frame time. It is worked out before the
  // settings test because the vertical smoothing uses it for other cameras too.
  targetVerticalSpeed_ = hadTarget_ && dt > 0.0f ? (at.y - lastTargetHeight_) / dt : 0.0f;
  lastTargetHeight_ = at.y;
  hadTarget_ = true;
  // Only the hero's own views: vehicles have cameras tuned for flight.
  if (cameraData.settings.rfind("Gorsan", 0) != 0) {
    airLift_ = 0.0f;
    return;
  }
  // No ground below in reach (over the sea, out of the world): the usual view.
  RaycastHit ground;
  float goal = 0.0f;
  // The ray starts 0.5 above the target so that ground level with its origin is still hit. At 11.5
  // m up the distance is 12 and the goal (12 - 0.5 - 1.5) * 0.35 = 3.5; below 1.5 m it is 0.
  if (Physics::Raycast(at + Vec3::up * 0.5f, Vec3::down, ground, MaxAirLiftHeight, follow.rayCastLayers,
                       QueryTriggerInteraction::Ignore))
    goal = Mathf::Clamp((ground.distance - 0.5f - 1.5f) * 0.35f, 0.0f, MaxAirLift);
  // Eased: a 0.02 s frame closes 8% of the gap.
  airLift_ += (goal - airLift_) * Mathf::Clamp01(dt * 4.0f);
  // Level direction from the target to the camera's last position. With the camera straight above
  // there is none, and the view only rises.
  Vector3 back = transform()->position() - at;
  back.y = 0.0f;
  back = Vec3::SqrMagnitude(back) > 1e-6f ? Vec3::Normalized(back) : Vector3(0.0f);
  aDesired += Vec3::up * airLift_ + back * (airLift_ * 0.6f);
}

void CameraScript::UpdateMouseInput() {
  float sensitivity = GameData::mouseSensitivity;
  mouseSettings.x = Input::GetAxis("Mouse X") * mouseSettings.mouseSensitivity.x * sensitivity;
  float m = Input::GetAxis("Mouse Y");
  // Follows the pitch while the axis rests, so a touch drag starts from the angle last shown.
  if (m == 0.0f) mouseSettings.storedY = mouseSettings.y;
  Vector2 limit = mouseSettings.mouseLookYLimit;
  bool phone = Application::isMobilePlatform || GameData::mobile;
  if (!phone || m == 0.0f) {
    float step = m * mouseSettings.mouseSensitivity.y * sensitivity;
    mouseSettings.y += mouseSettings.invertMouse ? -step : step;
    // Both limits default to 0, which holds the pitch at 0 until the data sets a range.
    mouseSettings.y = Mathf::Clamp(mouseSettings.y, limit.x, limit.y);
  } else {
    // A touch drag moves the pitch relative to where the drag began, eased.
    float v = Mathf::Clamp(mouseSettings.storedY + m * std::fabs(limit.x), limit.x, limit.y);
    // Keeps 70% of the remaining gap per frame: from 0 towards 10 it gives 3, then 5.1.
    mouseSettings.y = v + (mouseSettings.y - v) * 0.7f;
  }
}

}  // namespace gorsan
