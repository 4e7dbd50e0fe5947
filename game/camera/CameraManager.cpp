#include "game/camera/CameraManager.h"

#include "engine/core/Log.h"

void CameraManager::Initialize() { engine::Debug::Log("[CameraManager] Initialize()"); }
void CameraManager::AddCamera() { engine::Debug::Log("[CameraManager] AddCamera()"); }
