#pragma once
// What cars and tracked vehicles stand on: one body floating on a downward ray per wheel, pushed
// up by a spring and a damper, its wheels placed where the rays land. The driving itself (drive,
// steering, grip) is each subclass's, from the shared pieces below.
#include <array>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/core/Log.h"
#include "game/data/Data.h"
#include "game/data/GenericFunctionsScript.h"
#include "game/vehicles/Vehicle.h"
#include "game/vehicles/cars/DriveData.h"

namespace gorsan {

class HoverVehicle : public Vehicle {
 public:
  static constexpr int MaxWheels = 8;

  bool frozen = false;
  bool hovering = false;
  std::vector<engine::Ref<engine::GameObject>> wheelList;
  std::vector<float> wheelRadiusList;
  std::vector<engine::Vector3> wheelLocalList;
  std::vector<float> wheelOffsetList;
  std::array<bool, MaxWheels> wheelOnGroundArray{};
  engine::Vector3 bodyDownVector{0.0f, -1.0f, 0.0f};
  engine::Vector3 bodyUpVector{0.0f, 1.0f, 0.0f};
  engine::Vector3 centerCom{0.0f};
  engine::Vector3 com{0.0f};
  float upsideDownTimer = 0.0f;
  engine::Ray ray;
  engine::RaycastHit rayCastHit;
  int layerMask = 0;  // what the wheel rays stand on

 protected:
  explicit HoverVehicle(int aLayerMask) : layerMask(aLayerMask) {}

  // The drive record from "CarSettings" -> typeSetting, its mass the vehicle's.
  template <class Record>
  void ReadDriveRecord(Record& aRecord);
  // The body's colliders: convex meshes, and the slippery material that lets the springs carry it.
  void PrepareColliders();
  // "<body>WheelLF", "WheelRF", then the pairs "WheelLB<n>"/"WheelRB<n>". aRayAtRadius: each ray
  // starts a radius above the bottom of the hull, whatever the wheel's own height.
  void FindWheels(bool aRayAtRadius);
  // The centre of mass a wheel's radius up at the middle of the wheels, and the ride height
  // raised by that radius.
  void PlaceCenterOfMass(engine::Rigidbody& aBody, DriveData& aDrive);
  // The wheels' rays and springs for one fixed step; the grounded share in aGrounded. False when
  // no wheel touches the ground: then it counts how long the body lies on its back and stops it
  // after two seconds, and there is nothing to drive on. aLastGround: push on the last distances
  // instead of casting.
  bool StandOnWheels(engine::Rigidbody& aBody, const DriveData& aDrive, float aForwardSpeed, bool aLastGround,
                     float& aGrounded);
  // currentSpeed along the body and its share of the top speed.
  void MeasureSpeed(DriveData& aDrive);
  // Throttle, brake and reverse along the body, on the grounded share aGrounded.
  void Drive(engine::Rigidbody& aBody, const DriveData& aDrive, float aForwardSpeed, float aGrounded, float aVerAxis);
  // The spin held back: a torque against the turn (aGrounded x aTurn) and less of it at walking
  // speeds.
  void DampSpin(engine::Rigidbody& aBody, engine::Vector3 anOmega, float aForwardSpeed, float aGrounded, float aTurn,
                float aMass);
  // Sideways grip against the slide across the body.
  void Grip(engine::Rigidbody& aBody, engine::Vector3 aVelocity, float aGrounded, float aMass, float aGrip);
  // Righting is not done yet: the body is stopped where it lies.
  void StopOnItsBack();

 private:
  float CastWheels(engine::Rigidbody& aBody, const DriveData& aDrive, bool aLastGround);
};

template <class Record>
void HoverVehicle::ReadDriveRecord(Record& aRecord) {
  aRecord = Record();
  if (!GenericFunctionsScript::ParseEntryToClass(Data::SharedDict("CarSettings"), vehicleData.typeSetting, aRecord))
    engine::Debug::LogWarning("[" + ClassName() + "] No CarSettings entry " + vehicleData.typeSetting);
  aRecord.mass = float(vehicleData.mass);
}

}  // namespace gorsan
