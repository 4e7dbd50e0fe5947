// Muzzle flashes ("Effects/<kind>MuzzleFlash_Prefab") fire a short burst along the muzzle's
// forward; shells ("Effects/<kind>Shell_Prefab") are emitted one per shot and fall in the world.
#include <string>

#include "content/weapons/WeaponModels.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"

namespace content {

namespace {

using namespace engine;

// What differs between the flashes. Size and speed are upper limits, from which the lower ends of
// the ranges are worked out; angle is the opening of the cone.
struct Flash {
  int count;
  float size, speed, angle;
  Color core, edge;
};

void MuzzleFlash(const std::string& kind, Flash f) {
  // The values are captured by copy because the builder can run after this function has returned.
  Resources::RegisterTemplate("Prefabs/Effects/" + kind + "MuzzleFlash_Prefab", [f](GameObject* root) {
    auto* p = root->AddComponent<ParticleSystem>();
    p->loop = false;
    // Neither looping nor starting by itself, the flash stays unseen until something plays it.
    p->playOnAwake = false;
    p->duration = 0.03f;
    p->rateOverTime = 0.0f;
    // All particles leave at time zero, since the steady rate is zero. For the rifle that is 9
    // particles, at speeds from 1.4 to 3.5.
    p->bursts.push_back({0.0f, f.count});
    p->startLifetime = MinMax(0.03f, 0.06f);
    p->startSpeed = MinMax(f.speed * 0.4f, f.speed);
    p->startSize = MinMax(f.size * 0.6f, f.size);
    p->startColor = f.core;
    p->startColor2 = f.edge;
    p->colorOverLifetime = true;
    p->colorOverLifetimeStart = f.core;
    // Keeps the edge colour but drops its alpha to zero, so the flash fades out.
    p->colorOverLifetimeEnd = Color(f.edge.r, f.edge.g, f.edge.b, 0.0f);
    p->sizeOverLifetimeStart = 1.0f;
    p->sizeOverLifetimeEnd = 0.4f;
    p->shape = ParticleShape::Cone;
    p->shapeAngle = f.angle;
    p->shapeRadius = 0.01f;
    // The flash moves along with the muzzle, whereas the shells below are left behind in the
    // world.
    p->simulationSpace = ParticleSimulationSpace::Local;
  });
}

void Shells(const std::string& kind, Vector3 size, Color color) {
  Resources::RegisterTemplate("Prefabs/Effects/" + kind + "Shell_Prefab", [size, color](GameObject* root) {
    auto* p = root->AddComponent<ParticleSystem>();
    // Playing with no rate of its own: each shot emits one.
    p->loop = true;
    p->playOnAwake = true;
    p->rateOverTime = 0.0f;
    p->startLifetime = MinMax(0.7f, 0.9f);
    p->startSpeed = MinMax(1.5f, 2.5f);
    // The vector is used as a range: x is the smallest size and y the largest, while z is not
    // read.
    p->startSize = MinMax(size.x, size.y);
    p->angularVelocity = MinMax(-720.0f, 720.0f);
    p->gravityModifier = 1.0f;
    p->startColor = color;
    p->startColor2 = Color(color.r * 0.8f, color.g * 0.8f, color.b * 0.8f);
    p->shape = ParticleShape::Cone;
    p->shapeAngle = 12.0f;
    p->shapeRadius = 0.0f;
    p->simulationSpace = ParticleSimulationSpace::World;
    // Shells live at most 0.9 seconds, so this limit is reached only above about 44 shots a
    // second.
    p->maxParticles = 40;
  });
}

}  // namespace

void RegisterWeaponEffects() {
  const Color hot(1.0f, 0.92f, 0.55f), orange(1.0f, 0.55f, 0.12f);
  MuzzleFlash("Pistol", {6, 0.16f, 2.5f, 18.0f, hot, orange});
  MuzzleFlash("Rifle", {9, 0.22f, 3.5f, 14.0f, hot, orange});
  MuzzleFlash("Rocket", {24, 0.45f, 5.0f, 30.0f, Color(1.0f, 0.8f, 0.4f), Color(0.5f, 0.5f, 0.5f)});
  const Color brass(0.85f, 0.68f, 0.28f), red(0.75f, 0.12f, 0.1f);
  Shells("Pistol", {0.035f, 0.045f, 0.0f}, brass);
  Shells("Rifle", {0.04f, 0.05f, 0.0f}, brass);
  Shells("Shotgun", {0.06f, 0.07f, 0.0f}, red);
}

}  // namespace content
