/*
 * Keeps the state of a camera rig apart from the code that runs it. CameraData holds what applies
 * in any mode, CameraSettingsFollow the extra values of the follow rig, and CameraMouseSettings
 * the look angles. CameraData::settings names the entry overlaid on the first two, while
 * CameraSettingsFollow::mouseSettings names the one for the third.
 */
#pragma once
// The camera records, filled by name from a "Cameras" entry (and "CameraMouseSettings").
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "game/data/DataRecord.h"

namespace gorsan {

enum class CameraStates { None, Follow, Mimic, Free };
GORSAN_ENUM_NAMES(CameraStates, None, Follow, Mimic, Free)

struct CameraData {
  bool allowInput = false;
  bool debug = false;
  int id = 0;
  CameraStates state = CameraStates::Follow;
  std::string settings = "Default";
  bool useUnscaledDeltaTime = false;
  float deltaTime = 0.01f;
  float lastframe = 0.0f;
  float currentframe = 0.0f;
  float myDelta = 0.0f;
  bool shake = true;
  float shakeIntensity = 0.0f;
  engine::Quaternion shakeSourceRotation = engine::Quat::identity;
  engine::Quaternion shakeTargetRotation = engine::Quat::identity;

  // The two shake rotations are left out, so they cannot be reached by name.
  GORSAN_FIELDS(allowInput, debug, id, state, settings, useUnscaledDeltaTime, deltaTime, lastframe,
                currentframe, myDelta, shake, shakeIntensity)
};

struct CameraSettingsFollow {
  // True hangs the target pivot under the target, so it turns with it; false copies only the
  // position and leaves the pivot its own rotation.
  bool parentToTarget = false;
  bool useTargetUp = false;
  engine::Vector3 previousUp{0.0f, 1.0f, 0.0f};
  // Share of the gap closed per frame, not per second: 0.01 moves previousUp 1% of the way in one
  // update.
  float targetUpLerp = 0.01f;
  std::string targetName = "None";
  // Lost when a named setting is applied, because the whole record is replaced; it has to be
  // assigned again afterwards.
  engine::Ref<engine::Transform> target;
  engine::Vector3 targetOffset{0.0f, 0.0f, 0.0f};
  std::string lookAtName = "None";
  engine::Ref<engine::Transform> lookAt;
  engine::Vector3 lookAtOffset{0.0f, 1.0f, 0.0f};
  std::string positionName = "None";
  engine::Ref<engine::Transform> position;
  engine::Vector3 positionOffset{0.0f, 1.0f, 1.0f};
  engine::Vector3 lerpMultiplier{15.0f, 15.0f, 15.0f};
  bool lerp = false;
  float fov = 60.0f;
  std::string mouseSettings = "Default";
  bool rayCasting = true;
  // 0x4000 + 0x2000 + 0x1, so bits 14, 13 and 0.
  int rayCastLayers = 0x6001;  // default, destructibles, buildings
  engine::RaycastHit rayCastHit{};
  engine::Ref<engine::GameObject> cameraTarget;
  engine::Ref<engine::GameObject> cameraLookAt;
  engine::Ref<engine::GameObject> cameraPosition;

  GORSAN_FIELDS(parentToTarget, useTargetUp, previousUp, targetUpLerp, targetName, target,
                targetOffset, lookAtName, lookAt, lookAtOffset, positionName, position,
                positionOffset, lerpMultiplier, lerp, fov, mouseSettings, rayCasting, rayCastLayers)
};

struct CameraMouseSettings {
  bool invertMouse = false;
  bool mouseLookX = false;
  bool mouseLookY = false;
  engine::Vector2 mouseLookXLimit{0.0f, 0.0f};  // not used
  engine::Vector2 mouseLookYLimit{0.0f, 0.0f};  // min / max pitch
  engine::Vector2 mouseSensitivity{1.0f, 1.0f};
  float x = 0.0f;        // yaw step of this frame
  float y = 0.0f;        // pitch angle
  float storedY = 0.0f;  // pitch when the touch drag started

  GORSAN_FIELDS(invertMouse, mouseLookX, mouseLookY, mouseLookXLimit, mouseLookYLimit,
                mouseSensitivity, x, y, storedY)
};

// Mimic and free modes carry no behaviour.
struct CameraSettingsMimic {};
struct CameraSettingsFree {};

}  // namespace gorsan
