/*
 * Sets up the two tank types from their gun settings and the named parts below the root. Both go
 * through the same order: settings, parts, tracks and body, then muzzle effects and sound loops,
 * which need the effect names and the parts found earlier. The results go into each tank's data
 * struct, which its controller reads.
 */
#include "game/vehicles/tanks/Tank.h"

#include "engine/core/Log.h"

namespace gorsan {

using namespace engine;

void Tank::InitializeSpecific() {
  TankData& d = tankData;
  ReadGunSettings("TankSettings", ClassName(), vehicleData.typeSetting, d);
  tank = gameObject();
  d.turret = Part("Tank/TankTurret");
  d.barrel = Part("Tank/TankTurret/TankTurretBarrel");
  GameObject* anchor = Part("Tank/TankTurret/TankTurretBarrel/TankMuzzleFlash");
  // A missing part is logged and setup goes on, so code using the turret or barrel has to allow
  // for null.
  if (!d.turret || !d.barrel) Debug::LogError("[Tank] Missing turret or barrel under " + gameObject()->name);

  InitializeDrive({"LeftTrack", "RightTrack", "TankTrack_Material", 0.03f, 0.3f});
  // Fills both the tank's data and the inherited field, which then refer to the same body.
  d.rigidBody = rigidBody = gameObject()->GetComponent<Rigidbody>();
  if (GameObject* b = vehicle.get()) d.collider = b->GetComponent<Collider>();
  // The hero climbs out onto the turret.
  if (d.turret) boundsObject = d.turret;

  d.muzzleFlash1 = MuzzleEffect(d.muzzleFlash, anchor);
  // The loop is attached to the vehicle object, or to the root when there is none.
  d.drivingSound = SilentLoop("Vehicles/TankDriving", vehicle.get() ? vehicle.get() : gameObject());
  d.aimingSound = SilentLoop("Weapons/Aim", d.turret.get());
}

void MammothTank::InitializeSpecific() {
  MammothTankData& d = mammothTankData;
  ReadGunSettings("TankSettings", ClassName(), vehicleData.typeSetting, d);
  mammothTank = gameObject();
  const std::string turret = "MammothTank/MammothTankTurret";
  d.turret = Part(turret);
  d.barrel = Part(turret + "/MammothTankBarrels");
  d.launcher = Part(turret + "/MammothTankLaunchers");
  // The order matters: the first two anchors sit on the barrels and the last two on the launchers,
  // matching the muzzle effects made below.
  GameObject* anchors[4] = {Part(turret + "/MammothTankBarrels/MammothTankMuzzleFlash1"),
                            Part(turret + "/MammothTankBarrels/MammothTankMuzzleFlash2"),
                            Part(turret + "/MammothTankLaunchers/MammothTankMuzzleFlash3"),
                            Part(turret + "/MammothTankLaunchers/MammothTankMuzzleFlash4")};
  if (!d.turret || !d.barrel || !d.launcher)
    Debug::LogError("[MammothTank] Missing turret, barrels or launchers under " + gameObject()->name);

  InitializeDrive({"TrackLeft", "TrackRight", "MammothTankTrack_Material", 0.01f, 0.1f});
  d.rigidBody = rigidBody = gameObject()->GetComponent<Rigidbody>();
  if (GameObject* b = vehicle.get()) d.collider = b->GetComponent<Collider>();
  if (d.turret) boundsObject = d.turret;

  d.muzzleFlash1 = MuzzleEffect(d.muzzleFlash, anchors[0]);
  d.muzzleFlash2 = MuzzleEffect(d.muzzleFlash, anchors[1]);
  // The launchers use the second effect name, so their flash can differ from the cannons'.
  d.muzzleFlash3 = MuzzleEffect(d.muzzleFlashImage2, anchors[2]);
  d.muzzleFlash4 = MuzzleEffect(d.muzzleFlashImage2, anchors[3]);
  d.drivingSound = SilentLoop("Vehicles/TankLoop", vehicle.get() ? vehicle.get() : gameObject());
  d.aimingSound = SilentLoop("Weapons/Aim", d.turret.get());
}

}  // namespace gorsan
