// The car's drift trail: skid marks per wheel and drift smoke per wheel, both only while driven.
#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/Loader.h"
#include "game/vehicles/cars/Car.h"
#include "game/vehicles/cars/Skidmarks.h"

namespace gorsan {

using namespace engine;

// Builds one mark object per wheel, using the wheel's index in every array, so wheelList must not
// outgrow MaxWheels. The active flag makes a repeated call harmless.
void Car::CreateSkidMarks() {
  if (skidMarksActive) return;
  MaterialPtr material = Loader::LoadMaterial("Effects/Skidmarks_Material");
  for (size_t i = 0; i < wheelList.size(); ++i) {
    // The object is not parented to the car, so it does not follow the car's movement, and
    // DestroySkidMarks has to remove it explicitly.
    GameObject* go = GameObject::Create("Skidmark");
    auto* marks = go->AddComponent<Skidmarks>();
    marks->mesh = std::make_shared<Mesh>("Skidmark");
    marks->mesh->dynamic = true;
    go->AddComponent<MeshRenderer>(marks->mesh, material);
    pSkidMarkObject[i] = go;
    pSkidMarkScript[i] = marks;
    pSkidMarkLastIndex[i] = -1;
  }
  skidMarksActive = true;
}

void Car::DestroySkidMarks() {
  // Goes over every slot, filled or not, so it can run again after leaving, being killed or being
  // destroyed.
  for (auto& go : pSkidMarkObject) {
    if (GameObject* g = go.get()) engine::Destroy(g);
    go.reset();
  }
  for (auto& s : pSkidMarkScript) s.reset();
  skidMarksActive = false;
}

void Car::UpdateSkidMarks() {
  // Intensity grows by 0.01 per unit of speed: 20 gives 0.2, and from 70 on it stays at 0.7.
  const float intensity = std::min(0.7f, std::fabs(carData.currentSpeed) * 0.01f);
  if (!DriftHeld() || !hovering) {
    // Forgetting the last indices keeps the next drift from passing on the index where this one
    // ended.
    pSkidMarkLastIndex.fill(-1);
    return;
  }
  for (size_t i = 0; i < wheelList.size(); ++i) {
    GameObject* wheel = wheelList[i].get();
    Skidmarks* marks = pSkidMarkScript[i].get();
    if (!wheel || !marks) continue;
    const Vector3 point = wheel->transform()->position() - Vec3::up * wheelRadiusList[i];
    pSkidMarkLastIndex[i] = marks->AddSkidMark(point, Vec3::up, intensity, pSkidMarkLastIndex[i]);
  }
}

void Car::CreateDriftSmoke() {
  if (driftSmokeActive) return;
  for (size_t i = 0; i < wheelList.size(); ++i) {
    GameObject* wheel = wheelList[i].get();
    GameObject* smoke = Loader::LoadSceneObject("Effects/CarDriftSmoke_Prefab");
    if (!wheel || !smoke) continue;
    // Placed at the wheel's underside before parenting; the smoke then rides along with the car,
    // unlike the marks.
    smoke->transform()->set_position(wheel->transform()->position() - Vec3::up * wheelRadiusList[i]);
    smoke->transform()->SetParent(transform(), true);
    smoke->SetActive(false);
    pDriftSmokeObject[i] = smoke;
  }
  driftSmokeActive = true;
}

void Car::DestroyDriftSmoke() {
  for (auto& go : pDriftSmokeObject) {
    if (GameObject* g = go.get()) engine::Destroy(g);
    go.reset();
  }
  driftSmokeActive = false;
}

void Car::UpdateDriftSmoke() {
  const bool on = hovering && DriftHeld();
  // The state is compared first, so SetActive runs on a change and not every frame.
  for (auto& go : pDriftSmokeObject)
    if (GameObject* g = go.get(); g && g->activeSelf() != on) g->SetActive(on);
}

}  // namespace gorsan
