/*
 * Keeps the list of camera objects and the active one in static state, and routes named settings
 * into the records of a rig. Initialize has to run before AddCamera, since it empties the list and
 * raises the flag that the quality calls test. UpdateSettings overlays a whole named entry and
 * then finds the rig a target, while UpdateSetting and GetSetting reach one field by name. Calls
 * that name no camera act on the active one.
 */
#include "game/camera/CameraManager.h"

#include "game/services/Options.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/camera/CameraScript.h"
#include "game/data/Data.h"
#include "game/data/GameData.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Loader.h"

namespace gorsan {

using namespace engine;

CameraData* CameraManager::activeCameraData() {
  CameraScript* script = activeCameraScript.get();
  return script ? &script->cameraData : nullptr;
}

// Only forgets the references; the camera objects themselves are destroyed by Reset.
void CameraManager::Initialize() {
  Debug::Log("[CameraManager] Initialize()");
  cameraList.clear();
  activeCamera.reset();
  activeCameraScript.reset();
  initialized = true;
}

GameObject* CameraManager::AddCamera() {
  bool lowQuality = Application::isWebPlatform || GameData::mobile;
  GameObject* camera =
      Loader::LoadSceneObject(lowQuality ? "Cameras/DefaultCameraLQ" : "Cameras/DefaultCameraHQ");
  if (!camera) {
    Debug::LogError("[CameraManager] AddCamera: no camera template");
    return nullptr;
  }
  // Counts from 1, so the first camera is "Camera1". The rig builds its pivot names from this id,
  // and two cameras sharing one would share pivots.
  int id = int(cameraList.size()) + 1;
  camera->name = "Camera" + std::to_string(id);

  // Without a "Default" entry the record keeps its member defaults, so the camera still starts in
  // Follow.
  CameraData data;
  if (DicDictionary* cameras = Data::SharedDict("Cameras")) {
    if (const DicDictionary* e = cameras->GetDict("Default")) GenericFunctionsScript::ParseDictionaryToClass(*e, data);
  } else {
    Debug::LogWarning("[CameraManager] AddCamera: no \"Cameras\" entry in the shared data");
  }
  // Set after the overlay, so that the data cannot replace the id or the name of the entry the rig
  // reads next.
  data.id = id;
  data.settings = "Default";

  auto* script = camera->AddComponent<CameraScript>();
  script->Initialize(data);

  if (cameraList.empty()) {
    activeCamera = camera;
    activeCameraScript = script;
  } else {
    camera->SetActive(false);
  }
  // Has to come before the two quality calls, which return at once while the list is empty.
  cameraList.emplace_back(camera);

  SetPostProcessingEffects(Data::quality == "Fantastic");
  SetCullingDistances(Data::quality);
  return camera;
}

CameraScript* CameraManager::ScriptOf(GameObject* aCamera) {
  if (!aCamera) return activeCameraScript.get();
  return aCamera->GetComponent<CameraScript>();
}

void CameraManager::UpdateSettings(const std::string& aSetting) {
  UpdateSettings(activeCamera.get(), aSetting, nullptr);
}

void CameraManager::UpdateSettings(const std::string& aSetting, Transform* aTarget) {
  UpdateSettings(activeCamera.get(), aSetting, aTarget);
}

void CameraManager::UpdateSettings(const std::string& aSetting, GameObject* aTarget) {
  UpdateSettings(activeCamera.get(), aSetting, aTarget ? aTarget->transform() : nullptr);
}

// The entry is looked up first, so an unknown name leaves the rig as it was. Without aTarget the
// target is searched in the world by the entry's targetName.
void CameraManager::UpdateSettings(GameObject* aCamera, const std::string& aSetting, Transform* aTarget) {
  DicDictionary* cameras = Data::SharedDict("Cameras");
  const DicDictionary* entry = cameras ? cameras->GetDict(aSetting) : nullptr;
  if (!entry) {
    Debug::LogWarning("[CameraManager] Set does not exist. Please check SharedData.txt");
    return;
  }
  CameraScript* script = ScriptOf(aCamera);
  if (!script) {
    Debug::LogWarning("[CameraManager] UpdateSettings(" + aSetting + "): no camera");
    return;
  }
  GenericFunctionsScript::ParseDictionaryToClass(*entry, script->cameraData);
  // InitializeSettings reads the follow record from the entry named here, so the name must be in
  // place before that call.
  script->cameraData.settings = aSetting;
  script->InitializeSettings();

  GameObject* cameraObject = script->gameObject();
  // InitializeSettings has just replaced the follow record, and the old target reference went with
  // it.
  if (aTarget) {
    UpdateSetting("targetName", CameraSettingValue(aTarget->gameObject()->name), activeCamera.get());
    UpdateSetting("target", CameraSettingValue(aTarget), cameraObject);
    return;
  }
  CameraSettingValue name = GetSetting("targetName", cameraObject);
  const std::string* targetName = std::get_if<std::string>(&name);
  // Also ends here when the rig is not in Follow, because GetSetting then returns no string for
  // targetName.
  if (!targetName || *targetName == "None") return;
  World* world = World::Current();
  GameObject* found = world ? world->Find(*targetName) : nullptr;
  if (found) UpdateSetting("target", CameraSettingValue(found->transform()), cameraObject);
  else Debug::LogWarning("[CameraManager] UpdateSettings: no target named " + *targetName);
}

void CameraManager::UpdateSetting(std::string_view aSetting, const CameraSettingValue& aValue) {
  UpdateSetting(aSetting, aValue, activeCamera.get());
}

void CameraManager::UpdateSetting(std::string_view aSetting, const CameraSettingValue& aValue,
                                  GameObject* aCamera) {
  CameraScript* script = ScriptOf(aCamera);
  if (!script) return;
  // Stays true for an unknown name, which is ignored silently. A field that exists but refuses the
  // type gives the warning: "fov" takes the int 60 as 60.0, while "lerp" refuses an int.
  bool fitted = true;
  bool found = camera_fields::Set(script->cameraData, aSetting, aValue, fitted);
  if (!found && script->cameraData.state == CameraStates::Follow)
    found = camera_fields::Set(script->follow, aSetting, aValue, fitted);
  if (found && !fitted)
    Debug::LogWarning("[CameraManager] UpdateSetting: wrong value type for " + std::string(aSetting));
}

CameraSettingValue CameraManager::GetSetting(std::string_view aSetting) {
  return GetSetting(aSetting, activeCamera.get());
}

CameraSettingValue CameraManager::GetSetting(std::string_view aSetting, GameObject* aCamera) {
  CameraScript* script = ScriptOf(aCamera);
  CameraSettingValue out;
  if (!script) return out;
  if (camera_fields::Get(script->cameraData, aSetting, out)) return out;
  if (script->cameraData.state == CameraStates::Follow) camera_fields::Get(script->follow, aSetting, out);
  return out;
}

void CameraManager::AllowInput(bool aState) { AllowInput(activeCamera.get(), aState); }

void CameraManager::AllowInput(GameObject* aCamera, bool aState) {
  CameraScript* script = ScriptOf(aCamera);
  if (!script) return;
  script->cameraData.allowInput = aState;
  // The yaw step keeps its last value once input is no longer read, and UpdateFollow would go on
  // turning the pivot by it; Reset zeroes it.
  script->Reset();
}

void CameraManager::Reset() {
  World* world = World::Current();
  for (auto& camera : cameraList)
    if (GameObject* go = camera.get(); go && world) world->Destroy(go);
  cameraList.clear();
  activeCamera.reset();
  activeCameraScript.reset();
  initialized = false;
}

}  // namespace gorsan
