/*
 * Applies one change to an object and what hangs below it: active state, layer, particles or
 * sound, and also detaches children or tests whether an object is on screen. Component changes
 * share ForEachBelow, while active state and layer walk the transforms recursively. A null object
 * is accepted throughout and gives no effect, an empty list or false.
 */
#include "game/camera/SceneObjectExtensions.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/camera/CameraManager.h"

namespace gorsan {

using namespace engine;

namespace {
template <class T, class F>
void ForEachBelow(GameObject* object, F&& f) {
  if (!object) return;
  // Gathers the components before the first call, so f does not run during the search.
  std::vector<T*> found;
  object->GetComponentsInChildren(found, true);
  for (T* c : found) f(c);
}
}  // namespace

void SceneObjectExtensions::SetChildrenActiveRecursively(GameObject* object, bool active) {
  if (!object) return;
  // Walks a copy of the child list, so a change to it during activation cannot upset the loop. The
  // object itself keeps its state.
  for (Transform* c : std::vector<Transform*>(object->transform()->children())) {
    c->gameObject()->SetActive(active);
    SetChildrenActiveRecursively(c->gameObject(), active);
  }
}

void SceneObjectExtensions::SetLayerRecursively(GameObject* object, int layer) {
  if (!object) return;
  object->layer = layer;
  for (Transform* c : object->transform()->children()) SetLayerRecursively(c->gameObject(), layer);
}

// Flattens the hierarchy: grandchildren become roots as well. With onlyMeshes, objects without a
// MeshRenderer stay under their current parent.
std::vector<GameObject*> SceneObjectExtensions::UnparentChildren(GameObject* object, bool onlyMeshes) {
  std::vector<GameObject*> out;
  if (!object) return out;
  std::vector<Transform*> all;
  object->GetComponentsInChildren(all, true);
  for (Transform* t : all) {
    // The search also returns the object's own transform, which must keep its parent.
    if (t == object->transform()) continue;
    if (onlyMeshes && !t->gameObject()->GetComponent<MeshRenderer>()) continue;
    out.push_back(t->gameObject());
  }
  for (GameObject* g : out) g->transform()->SetParent(nullptr, true);
  return out;
}

void SceneObjectExtensions::SetEmissionInChildren(GameObject* object, bool on) {
  ForEachBelow<ParticleSystem>(object, [on](ParticleSystem* p) { p->emissionEnabled = on; });
}

void SceneObjectExtensions::EmitInChildren(GameObject* object, int count) {
  ForEachBelow<ParticleSystem>(object, [count](ParticleSystem* p) { p->Emit(count); });
}

void SceneObjectExtensions::PlayInChildren(GameObject* object) {
  ForEachBelow<ParticleSystem>(object, [](ParticleSystem* p) { p->Play(false); });
}

void SceneObjectExtensions::StopInChildren(GameObject* object) {
  ForEachBelow<ParticleSystem>(object, [](ParticleSystem* p) { p->Stop(false); });
}

void SceneObjectExtensions::SetAudioSourcesInChildren(GameObject* object, bool on) {
  ForEachBelow<AudioSource>(object, [on](AudioSource* s) { s->set_enabled(on); });
}

// Tests only the object's position, so a large object whose origin lies off screen counts as out
// of view, and one hidden behind a wall counts as in view.
bool SceneObjectExtensions::IsInView(GameObject* object) {
  if (!object) return false;
  GameObject* camObj = CameraManager::activeCamera.get();
  Camera* cam = camObj ? camObj->GetComponentInChildren<Camera>() : Camera::main();
  if (!cam) return false;
  Vector3 v = cam->WorldToViewportPoint(object->transform()->position());
  return v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

}  // namespace gorsan
