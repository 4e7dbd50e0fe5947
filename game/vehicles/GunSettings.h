#pragma once
// The aim-and-fire block that every armed vehicle's settings entry holds, and the parts a gun
// turns on. One record, read the one way, for tanks, emplacements, helicopters and the jet.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/Data.h"
#include "game/data/DataRecord.h"
#include "game/data/GenericFunctionsScript.h"

namespace gorsan {

struct GunSettings {
  float idleToAimRange = 0.0f;  // the AI starts aiming when the target is this near
  float aimSpeed = 0.0f;
  float aimToFireAngle = 0.0f;  // fires once lined up within this many degrees
  float rof = 0.0f;             // seconds between shots
  float currentRof = 0.0f;
  std::string projectile;
  std::string muzzleFlash;
  std::string sound;

  GORSAN_FIELDS(idleToAimRange, aimSpeed, aimToFireAngle, rof, projectile, muzzleFlash, sound)
};

// A gun on a turning head: the head, the barrel, the first muzzle, the body it stands on.
struct GunMount : GunSettings {
  engine::Ref<engine::GameObject> turret;
  engine::Ref<engine::GameObject> barrel;
  engine::Ref<engine::GameObject> muzzleFlash1;
  engine::Ref<engine::Rigidbody> rigidBody;
  engine::Ref<engine::Collider> collider;
  engine::Ref<engine::AudioSource> aimingSound;
};

// The record from aSettings -> aSetting (a warning under aTag when there is none), from blank,
// ready to fire its first shot.
template <class Record>
void ReadGunSettings(const char* aSettings, const std::string& aTag, const std::string& aSetting, Record& aRecord) {
  aRecord = Record();
  if (!GenericFunctionsScript::ParseEntryToClass(Data::SharedDict(aSettings), aSetting, aRecord))
    engine::Debug::LogWarning("[" + aTag + "] No " + aSettings + " entry " + aSetting);
  aRecord.currentRof = aRecord.rof;
}

}  // namespace gorsan
