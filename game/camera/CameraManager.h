#pragma once
// The game camera: one rig per camera object, switched between named settings from the
// shared "Cameras" entry; image effects and culling distances by quality level.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/camera/CameraData.h"
#include "game/camera/CameraSettingValue.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace gorsan {

class CameraScript;

class CameraManager {
 public:
  using STATES = CameraStates;

  static inline bool initialized = false;
  static inline std::vector<engine::Ref<engine::GameObject>> cameraList;
  static inline engine::Ref<engine::GameObject> activeCamera;
  static inline engine::Ref<CameraScript> activeCameraScript;
  // The active rig's record (shakes are requested by raising its shakeIntensity).
  static CameraData* activeCameraData();

  static void Initialize();
  static engine::GameObject* AddCamera();

  static void UpdateSettings(const std::string& aSetting);
  static void UpdateSettings(const std::string& aSetting, engine::Transform* aTarget);
  static void UpdateSettings(const std::string& aSetting, engine::GameObject* aTarget);
  static void UpdateSettings(engine::GameObject* aCamera, const std::string& aSetting,
                             engine::Transform* aTarget);

  static void UpdateSetting(std::string_view aSetting, const CameraSettingValue& aValue);
  static void UpdateSetting(std::string_view aSetting, const CameraSettingValue& aValue,
                            engine::GameObject* aCamera);
  // std::monostate when neither record has the field.
  static CameraSettingValue GetSetting(std::string_view aSetting);
  static CameraSettingValue GetSetting(std::string_view aSetting, engine::GameObject* aCamera);

  static void AllowInput(bool aState);
  static void AllowInput(engine::GameObject* aCamera, bool aState);

  static void SetPostProcessingEffects(bool aState);
  static void SetPostProcessingEffects(engine::GameObject* aCamera, bool aState);
  static void SetCullingDistances(const std::string& aQualitySetting);
  static void SetCullingDistances(engine::GameObject* aCamera, const std::string& aQualitySetting);

  // Removes every camera object and empties the list.
  static void Reset();

 private:
  static CameraScript* ScriptOf(engine::GameObject* aCamera);
};

}  // namespace gorsan
