/*
 * Runs a single pick-up from placement to removal. Initialize must come first: it finds the ground
 * below, sets the collecting radius and switches the pick-up on. From then on Update turns and
 * bobs it, lets it fall, and measures the distance to its target, which leads to collection, a
 * pull by the magnet or nothing. Collection and expiry both end in DestroyPickup, which hands the
 * object to PickUpManager for removal.
 */
#include "game/missions/PickUp.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/CameraManager.h"
#include "game/missions/PickUpManager.h"
#include "game/data/Data.h"
#include "game/data/Loader.h"

namespace gorsan {

using namespace engine;

namespace {

// The sum of bits 0, 13 and 14: 1 + 8192 + 16384.
constexpr int kGroundMask = 24577;  // Default, Destructibles, Buildings
// Compared directly with targetData.distance, as radius is, so all three must stay in the same
// unit.
constexpr float kMagnetReach = 50.0f;
constexpr float kMaxFallSpeed = 20.0f;

// The squared half-diagonal of the model, from the corner of its bounds (it stands at the
// origin when this is measured), never below 0.5.
float ModelRadius(GameObject* object) {
  std::vector<MeshRenderer*> renderers;
  object->GetComponentsInChildren(renderers, true);
  if (renderers.empty()) return 0.5f;
  Bounds all = renderers.front()->bounds();
  for (MeshRenderer* r : renderers) all.Encapsulate(r->bounds());
  return std::max(0.5f, Vec3::SqrMagnitude(all.min() - object->transform()->position()));
}

void SetLayerInTree(GameObject* object, int layer) {
  object->layer = layer;
  for (Transform* child : object->transform()->children()) SetLayerInTree(child->gameObject(), layer);
}

}  // namespace

void PickUp::Initialize(const PickUpData& aData, const Vector3& aPosition, bool aFalling) {
  pickUpData = aData;
  // Cuts the six letters of "PickUp". The size test also keeps substr from throwing on a shorter
  // name; such a name gives an empty kind.
  pickUp = pickUpData.prefab.size() > 6 ? pickUpData.prefab.substr(6) : std::string();
  pickUpActive = true;
  // At the floor of 0.5 the hover height is 0.707 + 0.02, about 0.73, and the collecting radius
  // below is 2.5 * 0.5 = 1.25.
  const float r = ModelRadius(gameObject());
  const float hover = std::sqrt(r) + 0.02f;
  SetLayerInTree(gameObject(), PickUpManager::pickupLayer);
  fallingPickup = aFalling;

  // A falling pick-up is probed from 100 above its drop point, a standing one from just 0.5 above,
  // so that a surface higher up is not taken for its ground.
  const Vector3 start = aPosition + Vector3(0.0f, aFalling ? 100.0f : 0.5f, 0.0f);
  RaycastHit hit;
  if (Physics::Raycast(start, Vec3::down, hit, 200.0f, kGroundMask)) {
    if (aFalling) {
      transform()->set_position(aPosition);
      targetPosition = hit.point + Vector3(0.0f, hover, 0.0f);
    } else {
      transform()->set_position(hit.point + Vector3(0.0f, hover, 0.0f));
    }
  } else {
    transform()->set_position(aPosition + Vector3(0.0f, hover, 0.0f));
    // Without a hit targetPosition was not set, and Fall would end by moving the pick-up there.
    fallingPickup = false;
  }
  radius = 2.5f * r;
  if (Transform* model = transform()->Find("Model")) model_ = model->gameObject();
  // Taken from the final position, so that pick-ups side by side bob out of step: 2 apart in x
  // shifts the phase by 1.4.
  hoverPhase_ = transform()->position().x * 0.7f + transform()->position().z * 1.3f;
}

void PickUp::Hover() {
  GameObject* model = model_.get();
  if (!model) return;
  // One bob takes 2π / 2.6, about 2.4 seconds; the sway runs on half the angle and takes twice as
  // long.
  const float t = Time::time * 2.6f + hoverPhase_;
  model->transform()->set_localPosition(Vector3(0.0f, 0.12f * std::sin(t), 0.0f));
  model->transform()->set_localRotation(Quat::Euler(0.0f, 25.0f * std::sin(t * 0.5f), 0.0f));
}

void PickUp::FaceCamera() {
  GameObject* camera = CameraManager::activeCamera.get();
  if (!camera) return;
  Vector3 toCamera = camera->transform()->position() - transform()->position();
  // Dropping the height difference keeps the pick-up upright. If the camera is straight above,
  // almost no direction is left, and the old rotation stays.
  toCamera.y = 0.0f;
  if (Vec3::SqrMagnitude(toCamera) > 1e-6f) transform()->set_rotation(Quat::LookRotation(toCamera, Vec3::up));
}

void PickUp::Fall() {
  // gravity holds the current fall speed and grows with each call: 1, 2.1, 3.31 and so on, until
  // the cap of 20 is reached on the twelfth.
  gravity = std::min(kMaxFallSpeed, gravity * 1.1f + 1.0f);
  Vector3 p = transform()->position();
  p.y -= gravity * deltaTime;
  // Landing snaps to the target, so a long frame cannot carry the pick-up through the ground.
  if (p.y <= targetPosition.y) {
    p = targetPosition;
    fallingPickup = false;
  }
  transform()->set_position(p);
}

void PickUp::Update() {
  if (gone_ || Data::pause || !pickUpActive) return;
  deltaTime = Time::deltaTime;
  FaceCamera();
  Hover();
  if (fallingPickup) Fall();

  targetData = TargetManager::GetTargetData(gameObject());
  if (targetData.target) {
    if (radius >= targetData.distance) {
      Collect();
      return;
    }
    if (PickUpManager::pickUpMagnetActive && targetData.distance < kMagnetReach) {
      // The pull squares the progress: at 0.5 it covers a quarter of the remaining way, at 1 all
      // of it. After one second in reach the pick-up is collected whatever the distance. Progress
      // is kept when the target leaves the reach.
      magnetProgression += deltaTime;
      const float t = std::min(1.0f, magnetProgression * magnetProgression);
      transform()->set_position(Vec3::Lerp(transform()->position(), targetData.position, t));
      if (magnetProgression >= 1.0f) {
        Collect();
        return;
      }
    }
  }

  if (pickUpData.lifeTime > 0.0f) {
    pickUpData.lifeTime -= deltaTime;
    // Exactly 0 must expire here, since the outer test would take it for a pick-up that lasts
    // forever.
    if (pickUpData.lifeTime <= 0.0f) DestroyPickup(false);
  }
}

void PickUp::Collect() {
  PickUpManager::PickUpReward(gameObject(), pickUp, pickUpData);
  DestroyPickup(true);
}

void PickUp::DestroyPickup(bool anEffect) {
  // Makes a second call harmless, so the effect and the removal happen once.
  if (gone_) return;
  gone_ = true;
  pickUpActive = false;
  if (anEffect && !pickUpData.effect.empty() && pickUpData.effect != "None") {
    if (GameObject* effect = Loader::LoadSceneObject("Effects/" + pickUpData.effect + "_PS")) {
      effect->transform()->set_position(transform()->position());
      World::Current()->Destroy(effect, 1.2f);
    }
  }
  PickUpManager::Remove(gameObject());
}

}  // namespace gorsan
