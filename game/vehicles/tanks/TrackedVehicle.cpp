/*
 * Sets up and runs the physics, track textures, road wheels and sound loops of a vehicle on
 * tracks. InitializeDrive reads the drive record first, because the body's mass and centre of mass
 * come from it. After that UpdateSpecific handles what is seen, scrolling the treads and rolling
 * the wheels, while FixedUpdateSpecific applies the forces. Both take the steering from the
 * controller's axes, and both work without a controller.
 */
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
  // The source is created once and left disabled; SetDrivingSound and SetAimingSound later only
  // switch it on and off.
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
  // Callers may ask every frame, so the source is touched only when its state really changes.
  if (AudioSource* s = DrivingSound())
    if (s->enabled() != on) s->set_enabled(on);
}

void TrackedVehicle::SetAimingSound(bool on) {
  if (AudioSource* s = AimingSound())
    if (s->enabled() != on) s->set_enabled(on);
}

void TrackedVehicle::InitializeDrive(const TrackLook& aLook) {
  ReadDriveRecord(carData);

  Rigidbody* body = gameObject()->GetComponent<Rigidbody>();
  if (!body) body = gameObject()->AddComponent<Rigidbody>();
  // A record with no mass or a tiny one still gives a body of mass 1.
  body->set_mass(std::max(1.0f, carData.mass));
  body->set_isKinematic(false);
  body->set_useGravity(true);
  body->interpolation = true;

  PrepareColliders();
  InitializeTracks(aLook);
  FindWheels(true);
  PlaceCenterOfMass(*body, carData);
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
    // If the track object, its renderer or the material is not found, this side's material stays
    // null and the scrolling skips it.
    if (!r || !source) return;
    // Each side needs its own copy, since the two offsets differ while turning; one shared
    // material would move both treads alike.
    material = source->Copy();
    r->set_sharedMaterial(material);
  };
  track(aLook.leftSuffix, tankTrackLeft, trackLeft);
  track(aLook.rightSuffix, tankTrackRight, trackRight);
}

void TrackedVehicle::UpdateSpecific() {
  if (Data::pause) return;
  MeasureSpeed(carData);
  const Rigidbody* body = rigidBody.get();

  // The treads run with the ground; turning on the spot runs them against each other.
  float left = -carData.currentSpeed * trackSpeedMultiplier;
  float right = left;
  const VehicleInputController* c = controller.get();
  if (c && c->horAxis != 0.0f && body) {
    const float omega = body->angularVelocity().y;
    // At a standstill with omega = 1, left scrolls by -trackSpeedMultiplier2 and right by the same
    // amount forwards.
    left -= omega * trackSpeedMultiplier2;
    right += omega * trackSpeedMultiplier2;
  }
  // The texture repeats, so the offset is kept small.
  auto scroll = [](Material* m, float by) {
    // fmod keeps the sign, so this works both ways: 0.9 + 0.3 gives 0.2, and -0.9 - 0.3 gives
    // -0.2.
    if (m) m->mainTextureOffset.y = std::fmod(m->mainTextureOffset.y + by, 1.0f);
  };
  scroll(trackLeft.get(), left);
  scroll(trackRight.get(), right);

  // Road wheels roll with the ground.
  const float radius = wheelRadiusList.empty() ? 0.0f : wheelRadiusList[0];
  // The first wheel's radius serves for all wheels; without a radius they stay still, which also
  // avoids dividing by zero.
  if (radius > 0.0f) {
    // Speed over radius is the turning rate in radians: speed 5 on radius 0.5 is 10 per second, or
    // about 11.5 degrees in a 0.02 second frame.
    wheelSpin_ = std::fmod(wheelSpin_ + carData.currentSpeed / radius * Mathf::Rad2Deg * Time::deltaTime, 360.0f);
    for (const Ref<GameObject>& w : wheelList)
      if (GameObject* wheel = w.get()) wheel->transform()->set_localRotation(Quat::Euler(Vector3(wheelSpin_, 0.0f, 0.0f)));
  }
}

void TrackedVehicle::FixedUpdateSpecific() {
  Rigidbody* body = rigidBody.get();
  if (!body || body->isKinematic()) return;
  const Transform* root = transform();
  const Vector3 v = body->velocity();
  const float s = Vec3::Dot(v, root->forward());
  const Vector3 omega = body->angularVelocity();

  float g = 0.0f;
  // Without ground contact the step ends here: no drive, steering, damping or grip in the air.
  // Otherwise g, filled in by this call, scales the steering torque and the creep brake below.
  if (!StandOnWheels(*body, carData, s, false, g)) return;

  const VehicleInputController* c = controller.get();
  const float verAxis = c ? c->verAxis : 0.0f;
  const float horAxis = c ? c->horAxis : 0.0f;
  const float m = carData.mass;
  Drive(*body, carData, s, g, verAxis);

  // Tracks turn on the spot: the torque does not fade with speed.
  if (std::fabs(horAxis) > 0.01f) {
    // Inverted only when clearly reversing: standing, a hair of backward drift must not swap it.
    const float sign = s < -ReverseSpeed ? -1.0f : 1.0f;
    // The sign flips only beyond ReverseSpeed: at s = -0.3 the steering stays as it is, at s = -2
    // it is inverted.
    body->AddRelativeTorque(Vector3(0.0f, g * horAxis * carData.turnGain * m * sign, 0.0f));
  }
  DampSpin(*body, omega, s, g, carData.turnGain, m);

  Grip(*body, v, g, m, carData.grip);
  // The mass cancels out, so drag is a deceleration per unit of speed: s = 4 with drag 0.5 slows
  // by 2 per second, and only while the drive stick is centred.
  if (verAxis == 0.0f) body->AddRelativeForce(Vector3(0.0f, 0.0f, -s * carData.drag * m));
  // With the sticks let go a tank at a crawl stops dead: the hover springs alone would let it creep.
  const bool pushed = Time::frameCount - pushedFrame_ <= 2;
  // A push counts for its own frame and the next two, as physics steps and frames do not run one
  // to one. The start value of -10 keeps frame 0 from looking pushed.
  if (!pushed && verAxis == 0.0f && horAxis == 0.0f && Vec3::Magnitude(v) < CreepSpeed) {
    const Vector3 along = v - bodyUpVector * Vec3::Dot(v, bodyUpVector);
    // Only the part of the velocity along the ground is braked, so the springs can still move the
    // hull up and down. With g = 1 it halves each physics step: 0.4, 0.2, 0.1.
    body->set_velocity(v - along * (g * 0.5f));
  }
  upsideDownTimer = 0.0f;
}

void TrackedVehicle::Push(Vector3 aVelocityChange) {
  // The frame is noted so that the creep brake in FixedUpdateSpecific does not cancel the push at
  // once.
  pushedFrame_ = Time::frameCount;
  if (Rigidbody* body = rigidBody.get()) body->AddForce(aVelocityChange, ForceMode::VelocityChange);
}

}  // namespace gorsan
