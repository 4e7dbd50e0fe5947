/*
 * Builds the smoke, fire and tyre smoke prefabs and supplies the materials for skid marks, debris
 * and physics objects. Each prefab builder gets its particle systems from Emitter, which applies
 * the settings they share, and then sets rate, size, motion and colour itself. Materials take
 * another route: loader functions that compare the requested path and return null for one they do
 * not handle.
 */
#include "content/vehicles/VehicleEffects.h"

#include <memory>
#include <string>

#include "content/effects/CombatEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"

namespace content {

using namespace engine;

namespace {

// The particle system sits on a child of the root, so one effect can hold several emitters, each
// with its own offset.
ParticleSystem* Emitter(GameObject* root, const char* name, bool additive) {
  GameObject* go = GameObject::Create(name, root);
  go->transform()->SetParent(root->transform(), false);
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->loop = true;
  ps->shape = ParticleShape::Sphere;
  // Particles stay where they were released while the vehicle drives on, which draws the smoke out
  // into a trail.
  ps->simulationSpace = ParticleSimulationSpace::World;
  ps->colorOverLifetime = true;
  ps->material = EffectParticleMaterial(additive);
  return ps;
}

// Dark oily smoke from under the hood.
void BuildVehicleSmoke(GameObject* root) {
  ParticleSystem* ps = Emitter(root, "Smoke", false);
  ps->rateOverTime = 22.0f;
  ps->shapeRadius = 0.35f;
  ps->startLifetime = {1.4f, 2.6f};
  ps->startSpeed = {0.3f, 1.0f};
  ps->startSize = {0.5f, 0.9f};
  // A negative modifier turns gravity upwards, here at 12 percent of its strength, so the smoke
  // rises.
  ps->gravityModifier = -0.12f;
  ps->drag = 0.3f;
  ps->startColor = Color(0.18f, 0.17f, 0.17f, 0.75f);
  ps->startColor2 = Color(0.32f, 0.31f, 0.3f, 0.6f);
  ps->colorOverLifetimeStart = Color(0.25f, 0.24f, 0.23f, 0.7f);
  // The alpha ends at zero so that a puff fades out instead of vanishing at the end of its life.
  ps->colorOverLifetimeEnd = Color(0.45f, 0.45f, 0.45f, 0.0f);
  // Puffs swell as they thin out: taken as a factor on the start size, 0.9 grows to 2.7.
  ps->sizeOverLifetimeEnd = 3.0f;
}

// Flames licking up from the engine bay, black smoke above them, and their glow.
void BuildVehicleFire(GameObject* root) {
  ParticleSystem* flames = Emitter(root, "Flames", true);
  // At 75 a second and at most 0.8 seconds of life, about 60 flames are alive at once. Raising
  // either number raises the drawing cost.
  flames->rateOverTime = 75.0f;
  flames->shapeRadius = 0.5f;
  flames->startLifetime = {0.35f, 0.8f};
  flames->startSpeed = {0.3f, 1.0f};
  flames->startSize = {0.8f, 1.5f};
  flames->gravityModifier = -0.5f;
  flames->startColor = Color(1.0f, 0.8f, 0.3f, 1.0f);
  flames->startColor2 = Color(1.0f, 0.45f, 0.1f, 1.0f);
  flames->colorOverLifetimeStart = Color(1.0f, 0.75f, 0.3f, 1.0f);
  flames->colorOverLifetimeEnd = Color(0.8f, 0.15f, 0.0f, 0.0f);
  // Flames shrink towards their tips, where the smoke grows.
  flames->sizeOverLifetimeEnd = 0.4f;

  ParticleSystem* smoke = Emitter(root, "FireSmoke", false);
  smoke->rateOverTime = 18.0f;
  smoke->shapeRadius = 0.4f;
  smoke->startLifetime = {1.8f, 3.0f};
  smoke->startSpeed = {0.8f, 1.6f};
  smoke->startSize = {0.8f, 1.3f};
  smoke->gravityModifier = -0.2f;
  smoke->startColor = Color(0.08f, 0.08f, 0.08f, 0.8f);
  smoke->colorOverLifetimeStart = Color(0.1f, 0.1f, 0.1f, 0.75f);
  smoke->colorOverLifetimeEnd = Color(0.3f, 0.3f, 0.3f, 0.0f);
  smoke->sizeOverLifetimeEnd = 3.5f;
  // Lifts the smoke's source above the centre of the flames, so that it seems to come off them.
  smoke->transform()->set_localPosition({0.0f, 0.8f, 0.0f});

  // The light is on the root itself and has a fixed strength. Nothing here dims it, so it shines
  // for as long as the component is there and enabled.
  auto* glow = root->AddComponent<Light>();
  glow->type = LightType::Point;
  glow->color = Color(1.0f, 0.55f, 0.2f, 1.0f);
  glow->range = 9.0f;
  glow->intensity = 2.2f;
}

// Pale tyre smoke left hanging in the air behind a drifting wheel.
void BuildDriftSmoke(GameObject* root) {
  ParticleSystem* ps = Emitter(root, "TyreSmoke", false);
  // With lives of up to 1.9 seconds this keeps at most about 76 puffs in the air for each emitter.
  ps->rateOverTime = 40.0f;
  ps->shapeRadius = 0.2f;
  ps->startLifetime = {1.0f, 1.9f};
  ps->startSpeed = {0.3f, 1.0f};
  ps->startSize = {0.6f, 1.0f};
  ps->gravityModifier = -0.04f;
  ps->drag = 0.6f;
  ps->startColor = Color(0.9f, 0.9f, 0.9f, 0.55f);
  ps->startColor2 = Color(0.75f, 0.75f, 0.75f, 0.45f);
  ps->colorOverLifetimeStart = Color(0.9f, 0.9f, 0.9f, 0.5f);
  ps->colorOverLifetimeEnd = Color(0.8f, 0.8f, 0.8f, 0.0f);
  ps->sizeOverLifetimeEnd = 3.5f;
}

MaterialPtr MakeMaterial(const std::string& path) {
  if (path == "Materials/Effects/Skidmarks_Material") {
    // Black, its darkness in the vertex alpha.
    auto m = Material::Create("Skidmarks", Color(1.0f, 1.0f, 1.0f, 0.85f));
    m->blendMode = BlendMode::Transparent;
    m->lit = false;
    // Overlapping marks must blend with each other, and writing depth could let one hide another.
    m->depthWrite = false;
    m->doubleSided = true;
    return m;
  }
  if (path == "Materials/Effects/Debris_Material") return Material::Create("Debris", Color(0.22f, 0.2f, 0.19f));
  // Null tells the caller that this loader has nothing for the path.
  return nullptr;
}

}  // namespace

void RegisterVehicleEffects() {
  auto reg = [](const std::string& name, Resources::TemplateBuilder b) {
    // The short name is expanded into the full path: "VehicleFire" becomes
    // "Prefabs/Effects/VehicleFire_Prefab".
    Resources::RegisterTemplate("Prefabs/Effects/" + name + "_Prefab", std::move(b));
  };
  reg("VehicleSmoke", BuildVehicleSmoke);
  reg("VehicleFire", BuildVehicleFire);
  reg("CarDriftSmoke", BuildDriftSmoke);
  Resources::SetLoader<Material>(MakeMaterial, "Vehicles");
  Resources::SetLoader<PhysicMaterial>(
      [](const std::string& path) -> std::shared_ptr<PhysicMaterial> {
        // Compares the whole path, so a variant spelling gets null. Each match makes a new object;
        // nothing is cached here.
        if (path != "PhysicMaterials/ObjectPhysics_Material") return nullptr;
        auto m = std::make_shared<PhysicMaterial>();
        m->dynamicFriction = 0.6f;
        m->staticFriction = 0.6f;
        m->bounciness = 0.15f;
        return m;
      },
      "Vehicles");
}

}  // namespace content
