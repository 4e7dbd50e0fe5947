#include "game/vehicles/tanks/TrackedVehicle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/data/Loader.h"
#include "game/data/Scripts.h"
#include "game/data/TransformExtensions.h"
#include "game/services/AudioManager.h"
#include "game/vehicles/cars/CarPhysics.h"

namespace gorsan {

using namespace engine;

GameObject* TrackedVehicle::Part(const std::string& aPath) const {
  Transform* t = const_cast<TrackedVehicle*>(this)->transform()->Find(aPath);
  return t ? t->gameObject() : nullptr;
}

AudioSource* TrackedVehicle::SilentLoop(const std::string& aName, GameObject* aObject) {
  AudioManager* audio = Scripts::audioManager.get();
  if (!audio || !aObject) return nullptr;
  AudioSource* s = audio->PlaySFX3D(aName, aObject, "Aiming");
  if (s) s->set_enabled(false);
  return s;
}

GameObject* TrackedVehicle::MuzzleEffect(const std::string& aName, GameObject* aAnchor) {
  if (!aAnchor || aName.empty()) return aAnchor;
  GameObject* flash = Loader::LoadSceneObject("Effects/" + aName + "_Prefab");
  if (!flash) return aAnchor;  // shots still leave from the muzzle, without a flash
  TransformExtensions::ResetToParent(flash->transform(), aAnchor->transform());
  return flash;
}

void TrackedVehicle::SetDrivingSound(bool on) {
  if (AudioSource* s = DrivingSound())
    if (s->enabled() != on) s->set_enabled(on);
}

void TrackedVehicle::SetAimingSound(bool on) {
  if (AudioSource* s = AimingSound())
    if (s->enabled() != on) s->set_enabled(on);
}

void TrackedVehicle::InitializeDrive(const TrackLook& aLook) {
  carData = TankCarData();
  if (!GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("CarSettings"), vehicleData.typeSetting, carData))
    Debug::LogWarning("[" + ClassName() + "] No CarSettings entry " + vehicleData.typeSetting);
  carData.mass = float(vehicleData.mass);

  Rigidbody* body = gameObject()->GetComponent<Rigidbody>();
  if (!body) body = gameObject()->AddComponent<Rigidbody>();
  body->set_mass(std::max(1.0f, carData.mass));
  body->set_isKinematic(false);
  body->set_useGravity(true);
  body->interpolation = true;

  std::vector<MeshCollider*> meshes;
  gameObject()->GetComponentsInChildren(meshes, true);
  for (MeshCollider* m : meshes) m->set_convex(true);

  InitializeTracks(aLook);
  FindWheels();
  centerCom = Vec3::zero;
  for (const Vector3& p : wheelLocalList) centerCom += p;
  if (!wheelLocalList.empty()) centerCom /= float(wheelLocalList.size());
  wheelOnGroundArray.fill(false);
  wheelOffsetList.assign(wheelList.size(), 0.0f);
  const float firstRadius = wheelRadiusList.empty() ? 0.0f : wheelRadiusList[0];
  com = Vector3(0.0f, firstRadius, centerCom.z);
  body->set_centerOfMass(com);

  PhysicMaterial grip;
  grip.dynamicFriction = 0.5f;
  grip.staticFriction = 0.1f;
  grip.bounciness = 0.05f;
  if (GameObject* b = vehicle.get()) {
    std::vector<Collider*> colliders;
    b->GetComponents(colliders);
    for (Collider* c : colliders) c->set_material(grip);
  }
  carData.hoverOffset += firstRadius;
  carData.maxSpeedInverse = -0.5f * carData.maxSpeed;
}

void TrackedVehicle::InitializeTracks(const TrackLook& aLook) {
  trackSpeedMultiplier = aLook.speedMultiplier;
  trackSpeedMultiplier2 = aLook.turnMultiplier;
  GameObject* body = vehicle.get();
  if (!body) return;
  const MaterialPtr source = Loader::LoadMaterial(std::string("Vehicles/") + aLook.material);
  auto track = [&](const char* suffix, Ref<GameObject>& object, MaterialPtr& material) {
    object = GenericFunctionsScript::FindChild(body, body->name + suffix);
    MeshRenderer* r = object ? object->GetComponent<MeshRenderer>() : nullptr;
    if (!r || !source) return;
    material = source->Copy();
    r->set_sharedMaterial(material);
  };
  track(aLook.leftSuffix, tankTrackLeft, trackLeft);
  track(aLook.rightSuffix, tankTrackRight, trackRight);
}

void TrackedVehicle::FindWheels() {
  wheelList.clear();
  wheelRadiusList.clear();
  wheelLocalList.clear();
  GameObject* body = vehicle.get();
  if (!body) return;
  const std::string& name = body->name;
  auto add = [&](GameObject* wheel) {
    if (!wheel || wheelList.size() >= MaxWheels) return;
    wheelList.emplace_back(wheel);
    const MeshRenderer* r = wheel->GetComponentInChildren<MeshRenderer>(true);
    const float radius = r ? r->bounds().extents.y : 0.0f;
    wheelRadiusList.push_back(radius);
    // The ray starts a radius above the bottom of the hull, whatever the wheel's own height.
    const Vector3 local = wheel->transform()->localPosition();
    wheelLocalList.emplace_back(local.x, radius, local.z);
  };
  add(GenericFunctionsScript::FindChild(body, name + "WheelLF"));
  add(GenericFunctionsScript::FindChild(body, name + "WheelRF"));
  for (int n = 1; n <= 3; ++n) {
    GameObject* left = GenericFunctionsScript::FindChild(body, name + "WheelLB" + std::to_string(n));
    if (!left) break;
    add(left);
    add(GenericFunctionsScript::FindChild(body, name + "WheelRB" + std::to_string(n)));
  }
}

void TrackedVehicle::UpdateSpecific() {
  if (Data::pause) return;
  const Rigidbody* body = rigidBody.get();
  const Vector3 v = body ? body->velocity() : Vec3::zero;
  carData.currentSpeed = Vec3::Dot(v, transform()->forward());
  carData.currentSpeedPerc = CarPhysics::SpeedPercent(carData.currentSpeed, carData.maxSpeed);

  // The treads run with the ground; turning on the spot runs them against each other.
  float left = -carData.currentSpeed * trackSpeedMultiplier;
  float right = left;
  const VehicleInputController* c = controller.get();
  if (c && c->horAxis != 0.0f && body) {
    const float omega = body->angularVelocity().y;
    left -= omega * trackSpeedMultiplier2;
    right += omega * trackSpeedMultiplier2;
  }
  // The texture repeats, so the offset is kept small.
  auto scroll = [](Material* m, float by) {
    if (m) m->mainTextureOffset.y = std::fmod(m->mainTextureOffset.y + by, 1.0f);
  };
  scroll(trackLeft.get(), left);
  scroll(trackRight.get(), right);

  // Road wheels roll with the ground.
  const float radius = wheelRadiusList.empty() ? 0.0f : wheelRadiusList[0];
  if (radius > 0.0f) {
    wheelSpin_ = std::fmod(wheelSpin_ + carData.currentSpeed / radius * Mathf::Rad2Deg * Time::deltaTime, 360.0f);
    for (const Ref<GameObject>& w : wheelList)
      if (GameObject* wheel = w.get()) wheel->transform()->set_localRotation(Quat::Euler(Vector3(wheelSpin_, 0.0f, 0.0f)));
  }
}

float TrackedVehicle::CastWheels() {
  Rigidbody* body = rigidBody.get();
  Transform* root = transform();
  bodyUpVector = root->up();
  bodyDownVector = -bodyUpVector;
  hovering = false;
  float g = 0.0f;
  const size_t n = wheelList.size();
  if (n == 0) return 0.0f;
  const float share = 1.0f / float(n);
  for (size_t i = 0; i < n; ++i) {
    GameObject* wheel = wheelList[i].get();
    const Vector3 origin = root->TransformPoint(wheelLocalList[i]);
    ray.origin = origin;
    ray.direction = bodyDownVector;
    const float radius = wheelRadiusList[i];
    if (Physics::Raycast(origin, bodyDownVector, rayCastHit, carData.hoverOffset, layerMask,
                         QueryTriggerInteraction::Ignore)) {
      const float d = rayCastHit.distance;
      wheelOffsetList[i] = d;
      const float spring = carData.strength * (carData.hoverOffset - d);
      const float damper = carData.damping * Vec3::Dot(body->GetPointVelocity(origin), bodyDownVector);
      body->AddForceAtPosition(bodyUpVector * ((spring + damper) * carData.mass), origin);
      hovering = true;
      g += share;
      GameObject* ground = rayCastHit.gameObject();
      if (!rayCastHit.rigidbody && ground && ground->layer != 1) {
        wheelOnGroundArray[i] = true;
        if (wheel) wheel->transform()->set_localPosition(wheelLocalList[i] + Vector3(0.0f, -(d - radius), 0.0f));
      }
    } else {
      wheelOffsetList[i] = 0.0f;
      wheelOnGroundArray[i] = false;
      if (wheel)
        wheel->transform()->set_localPosition(wheelLocalList[i] + Vector3(0.0f, -(carData.hoverOffset - radius), 0.0f));
    }
  }
  return g;
}

void TrackedVehicle::FixedUpdateSpecific() {
  Rigidbody* body = rigidBody.get();
  if (!body || body->isKinematic()) return;
  const Transform* root = transform();
  const Vector3 v = body->velocity();
  const float s = Vec3::Dot(v, root->forward());
  const Vector3 omega = body->angularVelocity();

  const float g = CastWheels();
  if (!hovering) {
    if (s >= 2.0f) return;
    if (Vec3::Dot(bodyUpVector, Vec3::up) < 0.3f) {
      upsideDownTimer += Time::fixedDeltaTime;
      if (upsideDownTimer > 2.0f) {
        ResetTank();
        upsideDownTimer = 0.0f;
      }
    } else {
      upsideDownTimer = 0.0f;
    }
    return;
  }

  const VehicleInputController* c = controller.get();
  const float verAxis = c ? c->verAxis : 0.0f;
  const float horAxis = c ? c->horAxis : 0.0f;
  const float m = carData.mass;
  const float drive = CarPhysics::DriveAcceleration(carData.maxSpeed, carData.maxSpeedInverse, carData.accelerationGain,
                                                    carData.decelerationGain, s, g, verAxis);
  if (drive != 0.0f) body->AddRelativeForce(Vector3(0.0f, 0.0f, drive * m));

  // Tracks turn on the spot: the torque does not fade with speed.
  if (std::fabs(horAxis) > 0.01f) {
    // Inverted only when clearly reversing: standing, a hair of backward drift must not swap it.
    const float sign = s < -ReverseSpeed ? -1.0f : 1.0f;
    body->AddRelativeTorque(Vector3(0.0f, g * horAxis * carData.turnGain * m * sign, 0.0f));
  }
  if (Vec3::Magnitude(omega) > 0.0f) {
    body->AddRelativeTorque(Vector3(0.0f, -Vec3::Dot(omega, bodyUpVector) * g * carData.turnGain * m, 0.0f));
    const float speed = std::fabs(s);
    Vector3 w = body->angularVelocity();
    if (speed < 20.0f) w *= 0.9f + 0.005f * speed;
    if (speed < 5.0f) w *= 0.8f + 0.04f * speed;
    body->set_angularVelocity(w);
  }

  const float lateral = Vec3::Dot(root->right(), v);
  body->AddRelativeForce(Vector3(-(g * lateral * m * carData.grip), 0.0f, 0.0f));
  if (verAxis == 0.0f) body->AddRelativeForce(Vector3(0.0f, 0.0f, -s * carData.drag * m));
  // With the sticks let go a tank at a crawl stops dead: the hover springs alone would let it creep.
  const bool pushed = Time::frameCount - pushedFrame_ <= 2;
  if (!pushed && verAxis == 0.0f && horAxis == 0.0f && Vec3::Magnitude(v) < CreepSpeed) {
    const Vector3 along = v - bodyUpVector * Vec3::Dot(v, bodyUpVector);
    body->set_velocity(v - along * (g * 0.5f));
  }
  upsideDownTimer = 0.0f;
}

void TrackedVehicle::Push(Vector3 aVelocityChange) {
  pushedFrame_ = Time::frameCount;
  if (Rigidbody* body = rigidBody.get()) body->AddForce(aVelocityChange, ForceMode::VelocityChange);
}

void TrackedVehicle::ResetTank() {
  Debug::Log("Not working yet!");
  if (Rigidbody* body = rigidBody.get()) {
    body->set_velocity(Vec3::zero);
    body->set_angularVelocity(Vec3::zero);
  }
}

}  // namespace gorsan
