#pragma once
// Helpers on scene objects and their trees.
#include <vector>

#include "engine/core/GameObject.h"

namespace gorsan {

class SceneObjectExtensions {
 public:
  static void SetChildrenActiveRecursively(engine::GameObject* object, bool active);
  static void SetLayerRecursively(engine::GameObject* object, int layer);
  // Detaches the descendants (or only those with a mesh) and returns them.
  static std::vector<engine::GameObject*> UnparentChildren(engine::GameObject* object, bool onlyMeshes = false);
  static void SetEmissionInChildren(engine::GameObject* object, bool on);
  static void EmitInChildren(engine::GameObject* object, int count);
  static void PlayInChildren(engine::GameObject* object);
  static void StopInChildren(engine::GameObject* object);
  static void SetAudioSourcesInChildren(engine::GameObject* object, bool on);
  // In front of the game camera and inside the screen.
  static bool IsInView(engine::GameObject* object);
};

}  // namespace gorsan
