// Object templates of the pooled projectiles and effects. Simple shapes and particle bursts for
// now; the combat work gives them their final looks under the same paths.
#include "content/prefabs/pools/PoolPrefabs.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/resources/Resources.h"

namespace content {

namespace {

using namespace engine;

// The lambda copies the name pointer, not its text, and reads it when the builder runs, so name
// must outlive the registration. String literals do.
void Projectile(const char* name, MeshPtr mesh, Color color) {
  Resources::RegisterTemplate(std::string("Prefabs/Projectiles/") + name + "_Prefab", [=](GameObject* root) {
    root->AddComponent<MeshRenderer>(mesh, Material::Create(name, color));
  });
}

// One burst's settings. Lifetime, speed and size are upper limits; Effect derives the lower ones
// from them.
struct Burst {
  int count;
  float lifetime, speed, size, gravity;
  Color from, to;
  ParticleShape shape;
};

// Emits all particles at time 0 and nothing after, as the steady rate is zero and looping is off.
// ExplosionSmall thus throws 30 particles that live 0.48 to 0.8 seconds, start at speed 3 to 6 and
// measure 0.72 to 1.2.
void Effect(const char* name, Burst b) {
  Resources::RegisterTemplate(std::string("Prefabs/Effects/") + name + "_Prefab", [=](GameObject* root) {
    auto* p = root->AddComponent<ParticleSystem>();
    p->loop = false;
    // Equal to the longest particle lifetime, so the system's run covers the last particle of the
    // burst.
    p->duration = b.lifetime;
    p->rateOverTime = 0.0f;
    p->bursts.push_back({0.0f, b.count});
    p->startLifetime = MinMax(b.lifetime * 0.6f, b.lifetime);
    p->startSpeed = MinMax(b.speed * 0.5f, b.speed);
    p->startSize = MinMax(b.size * 0.6f, b.size);
    p->gravityModifier = b.gravity;
    p->startColor = b.from;
    p->startColor2 = b.to;
    p->colorOverLifetime = true;
    p->colorOverLifetimeStart = b.from;
    // Alpha ends at zero, so particles fade out instead of vanishing at full strength.
    p->colorOverLifetimeEnd = Color(b.to.r, b.to.g, b.to.b, 0.0f);
    p->shape = b.shape;
  });
}

}  // namespace

void RegisterPoolPrefabs() {
  Projectile("DefaultBullet", Primitives::Box({0.05f, 0.05f, 0.4f}), Color(1.0f, 0.85f, 0.3f));
  Projectile("Grenade", Primitives::Sphere(0.12f, 8, 6), Color(0.25f, 0.32f, 0.18f));
  Projectile("RpgRocket", Primitives::Cylinder(0.08f, 0.7f, 8), Color(0.35f, 0.38f, 0.3f));

  // Explosions take a slightly negative gravity so that fire and smoke drift upwards; sparks and
  // blood use 1 and fall.
  const Color fire(1.0f, 0.6f, 0.15f), smoke(0.25f, 0.25f, 0.25f);
  Effect("ExplosionSmall", {30, 0.8f, 6.0f, 1.2f, -0.2f, fire, smoke, ParticleShape::Sphere});
  Effect("ExplosionDefault", {60, 1.2f, 9.0f, 2.0f, -0.2f, fire, smoke, ParticleShape::Sphere});
  Effect("ExplosionDeluxe", {120, 1.8f, 12.0f, 3.0f, -0.2f, fire, smoke, ParticleShape::Sphere});
  Effect("Ricochet", {8, 0.25f, 8.0f, 0.08f, 1.0f, Color(1, 0.9f, 0.5f), Color(1, 0.5f, 0.1f), ParticleShape::Cone});
  Effect("BloodSplatsLQ", {12, 0.5f, 3.0f, 0.15f, 1.0f, Color(0.6f, 0.0f, 0.0f), Color(0.3f, 0, 0), ParticleShape::Cone});
  Effect("VehicleCollision", {25, 0.4f, 7.0f, 0.1f, 1.0f, Color(1, 0.95f, 0.6f), Color(1, 0.6f, 0.2f), ParticleShape::Sphere});
}

}  // namespace content
