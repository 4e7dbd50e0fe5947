/*
 * Mixes a car's idle, driving and brake sounds from its speed and a simulated five-gear box.
 * Initialize picks the sounds and has to run first, since Update does nothing without a car. Each
 * Update sets the shift threshold, lets ShiftGear move at most one gear, then derives pitch and
 * volumes. Destroy stops the sources and removes the component itself.
 */
#include "game/vehicles/cars/CarSound.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/services/AudioManager.h"
#include "game/data/Data.h"
#include "game/data/DicEntry.h"
#include "game/data/Scripts.h"
#include "game/vehicles/VehicleInputController.h"
#include "game/vehicles/cars/Car.h"

namespace gorsan {

using namespace engine;

void CarSound::Initialize(Car* aCarData, VehicleInputController* aController) {
  carData = aCarData;
  controller = aController;
  std::string name = "Car";
  const DicDictionary* sets = Data::SharedDict("CarSoundSettings");
  const DicDictionary* set = sets && aCarData ? sets->GetDict(aCarData->carData.soundSet) : nullptr;
  // Without a matching entry the name stays "Car", which gives "Vehicles/CarStationair" and
  // "Vehicles/CarDriving".
  if (const DicEntry* e = set ? set->Get("sound") : nullptr)
    name = e->s();
  else
    Debug::LogWarning("[CarSound] No CarSoundSettings entry " + (aCarData ? aCarData->carData.soundSet : std::string()));
  AudioManager* audio = Scripts::audioManager.get();
  if (!audio) return;
  idleSound = audio->PlaySFX3D("Vehicles/" + name + "Stationair", gameObject(), "CarAudio");
  drivingSound = audio->PlaySFX3D("Vehicles/" + name + "Driving", gameObject(), "CarAudio");
  driftSound = audio->PlaySFX3D("Vehicles/Brake", gameObject(), "CarAudio");
  if (AudioSource* d = driftSound.get()) d->volume = 0.0f;
  if (AudioSource* d = drivingSound.get()) d->volume = 0.0f;
}

void CarSound::ShiftGear() {
  const Car* car = carData.get();
  if (!car) return;
  const float perc = car->carData.currentSpeedPerc;
  // In gear 2 the threshold is 0.4: a speed share of 0.45 with throttle shifts up to 3, and
  // falling below 0.4 shifts back to 2.
  if (gearSwitch < perc) {
    if (currentGear < 5 && Input::GetAxis("Vertical") > 0.0f) ++currentGear;
  } else if (currentGear > 1 && perc < float(currentGear - 1) * 20.0f / 100.0f) {
    --currentGear;
  }
}

void CarSound::Update() {
  if (Data::pause) return;
  const Car* car = carData.get();
  if (!car) return;
  const VehicleInputController* c = controller.get();
  drift = c && c->drift;
  gearSwitch = float(currentGear) / 5.0f;
  ShiftGear();
  // Uses the threshold from before the shift, so a new gear is heard one frame later: at share
  // 0.45, rpm drops from 1.125 in gear 2 to 0.75 in gear 3.
  rpm = std::fabs(car->carData.currentSpeedPerc / gearSwitch);
  const float target = Input::GetAxis("Vertical") > 0.0f ? 1.0f : 0.5f;
  // Only a hundredth of the gap remains after each frame: from 0.5 towards 1 the next value is
  // 0.995.
  currentVolume = target + (currentVolume - target) * 0.01f;
  // With the doubled speed, driving reaches full level at speed 4, the brake sound at 5, and idle
  // is silent from 10.
  const float a = 2.0f * std::fabs(car->carData.currentSpeed);
  if (AudioSource* s = drivingSound.get()) {
    // OpenAL refuses a pitch of 0; at standstill the driving loop is silent anyway.
    s->pitch = std::clamp(rpm * 1.2f, 0.05f, 1.5f);
    s->volume = currentVolume * std::min(1.0f, a * 0.125f) * 0.5f;
  }
  if (AudioSource* s = idleSound.get()) s->volume = 1.0f - std::min(1.0f, a / 20.0f);
  if (AudioSource* s = driftSound.get()) s->volume = drift ? currentVolume * std::min(1.0f, a / 10.0f) * 0.35f : 0.0f;
}

void CarSound::Destroy() {
  for (auto* source : {&driftSound, &idleSound, &drivingSound}) {
    if (AudioSource* s = source->get()) {
      s->Stop();
      engine::Destroy(s);
    }
    source->reset();
  }
  engine::Destroy(this);
}

}  // namespace gorsan
