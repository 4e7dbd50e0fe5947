/*
 * Assembles shot bodies from primitive meshes and registers a builder for each kind under a
 * resource path. A builder is handed a root object and hangs coloured parts on it through Paint
 * and Part; bullets also get a trail on the root itself, and the grenade a collider. The
 * rocket-like kinds share one builder that derives its proportions from a length, so they differ
 * just in length and colour.
 */
#include "content/prefabs/combat/ProjectilePrefabs.h"

#include <string>

#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"
#include "engine/resources/Resources.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

engine::MaterialPtr Paint(const Color& c, bool glow = false) {
  auto m = engine::Material::Create(glow ? "ProjectileGlow" : "ProjectilePaint", c);
  if (glow) {
    // Unlit and emitting its own colour, a glowing part looks equally bright in sun and shade.
    m->lit = false;
    m->emissionColor = c;
  }
  return m;
}

GameObject* Part(GameObject* root, const char* name, engine::MeshPtr mesh, engine::MaterialPtr material,
                 Vector3 localPosition = Vector3(0.0f)) {
  auto* go = GameObject::Create(name, root);
  go->transform()->set_localPosition(localPosition);
  go->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return go;
}

}  // namespace

// Width shrinks to zero and alpha falls from 0.9 to 0 along the trail, so it thins out with no
// hard end. The streak's length is speed times trailTime: at 100 units a second, 0.06 leaves about
// 6 units and 0.16 about 16.
void BuildTracerBody(GameObject* root, Color core, Color tail, float trailTime, float width) {
  auto glow = Paint(core, true);
  // One mesh serves all tracer bodies. Its long side lies on Y because shots point along their
  // local up axis.
  static auto slug = engine::Primitives::Box(Vector3(0.05f, 0.4f, 0.05f));
  Part(root, "Slug", slug, glow);
  auto* tracer = root->AddComponent<engine::TrailRenderer>();
  tracer->time = trailTime;
  tracer->startWidth = width;
  tracer->endWidth = 0.0f;
  tracer->minVertexDistance = 0.3f;
  tracer->startColor = Color(core.r, core.g, core.b, 0.9f);
  tracer->endColor = Color(tail.r, tail.g, tail.b, 0.0f);
  auto m = engine::Material::Create("Tracer", Color::White());
  m->blendMode = engine::BlendMode::Additive;
  m->lit = false;
  m->depthWrite = false;
  tracer->set_sharedMaterial(m);
}

void BuildBulletBody(GameObject* root) {
  BuildTracerBody(root, Color(1.0f, 0.9f, 0.45f), Color(1.0f, 0.6f, 0.2f), 0.06f, 0.06f);
}

void BuildGrenadeBody(GameObject* root) {
  // Made on the first call and shared by all grenades, so changing either material later recolours
  // every one.
  static auto olive = Paint(Color::FromBytes(70, 85, 45));
  static auto metal = Paint(Color::FromBytes(120, 120, 125));
  Part(root, "Shell", engine::Primitives::Sphere(0.12f, 8, 6), olive);
  Part(root, "Fuse", engine::Primitives::Box(Vector3(0.05f, 0.08f, 0.05f)), metal, Vector3(0, 0.13f, 0));
  // Same radius as the shell; the fuse reaches up to 0.17 and sticks out of the collider.
  root->AddComponent<engine::SphereCollider>()->set_radius(0.12f);
}

void BuildRocketBody(GameObject* root, float length, Color paint) {
  // With a length of 0.9 the radius is 0.054, the tube 0.63 and the nose 0.27, which add up to the
  // full length. The nose is moved up by 0.315, half the tube.
  const float r = length * 0.06f;
  Part(root, "Tube", engine::Primitives::Cylinder(r, length * 0.7f, 8), Paint(paint));
  Part(root, "Nose", engine::Primitives::Cone(r, length * 0.3f, 8), Paint(Color::FromBytes(60, 60, 60)),
       Vector3(0, length * 0.35f, 0));
  Part(root, "Fins", engine::Primitives::Box(Vector3(r * 5.0f, length * 0.15f, r * 0.5f)),
       Paint(Color::FromBytes(40, 40, 40)), Vector3(0, -length * 0.3f, 0));
}

void BuildBombBody(GameObject* root) {
  auto dark = Paint(Color::FromBytes(50, 55, 60));
  Part(root, "Casing", engine::Primitives::Capsule(0.2f, 0.9f, 8), dark);
  Part(root, "Tail", engine::Primitives::Box(Vector3(0.45f, 0.15f, 0.04f)), dark, Vector3(0, -0.5f, 0));
}

void RegisterProjectilePrefabs() {
  using engine::Resources;
  // The name becomes part of the path, so "Grenade" is registered as
  // "Prefabs/Projectiles/Grenade_Prefab". PoolPrefabs.cpp uses the same paths for DefaultBullet,
  // Grenade and RpgRocket; keep that in mind when changing names or the order of registration.
  auto reg = [](const std::string& name, Resources::TemplateBuilder b) {
    Resources::RegisterTemplate("Prefabs/Projectiles/" + name + "_Prefab", std::move(b));
  };
  reg("DefaultBullet", BuildBulletBody);
  // Red and with a long streak, so the player sees where the fire comes from.
  reg("EnemyBullet", [](GameObject* r) {
    BuildTracerBody(r, Color(1.0f, 0.35f, 0.2f), Color(0.9f, 0.1f, 0.05f), 0.16f, 0.08f);
  });
  reg("Grenade", BuildGrenadeBody);
  reg("RpgRocket", [](GameObject* r) { BuildRocketBody(r, 0.9f, Color::FromBytes(90, 100, 70)); });
  reg("Missile", [](GameObject* r) { BuildRocketBody(r, 1.6f, Color::FromBytes(210, 210, 215)); });
  reg("ApacheRocket", [](GameObject* r) { BuildRocketBody(r, 1.0f, Color::FromBytes(150, 150, 150)); });
  reg("Shell", [](GameObject* r) { BuildRocketBody(r, 0.6f, Color::FromBytes(160, 130, 60)); });
  reg("Bomb", BuildBombBody);
}

}  // namespace content
