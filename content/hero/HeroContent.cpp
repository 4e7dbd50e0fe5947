/*
 * Builds the hero's figure, jetpack and dust puffs in code, and registers each builder under a
 * resource path. The body is made in a fixed order: the figure with its bones, then the aiming
 * pivot and grip, then the clothing, and last the animator's rebind and the layer. Parts are hung
 * on bones found by name, and a bone that isn't found just leaves its parts out.
 */
#include "content/hero/HeroContent.h"

#include <string>
#include <vector>

#include "content/effects/CombatEffects.h"
#include "content/figures/FigureBuilder.h"
#include "content/figures/HumanoidSkeleton.h"
#include "content/weapons/WeaponModels.h"
#include "engine/animation/Animator.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/resources/Resources.h"
#include "game/data/GameLayers.h"

namespace content {

namespace {

using namespace engine;

// Sets the layer object by object down the whole subtree, so it covers just what exists at the
// time of the call; anything added later has to set its own.
void SetLayer(GameObject* go, int layer) {
  go->layer = layer;
  for (Transform* c : go->transform()->children()) SetLayer(c->gameObject(), layer);
}

// Position and angles are in the parent's local frame. The size goes into the box mesh and the
// object's scale is left alone, so children hung on a piece would not be stretched.
GameObject* Piece(GameObject* parent, const char* name, Vector3 size, Vector3 at, const MaterialPtr& mat,
                  Vector3 euler = Vector3(0.0f)) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->set_localPosition(at);
  go->transform()->set_localEulerAngles(euler);
  go->AddComponent<MeshRenderer>(Primitives::Box(size), mat);
  return go;
}

// The aiming pivot sits where the chest starts and is not animated; its local z points to the
// hero's left, so a turn about it by the camera's pitch leans the upper body up and down.
void InsertSpinePivot(GameObject* root) {
  Transform* spineBone = FindBone(root, bone::Spine);
  Transform* chest = FindBone(root, bone::Chest);
  // Both bones are checked before anything is created, so a figure without them keeps its bone
  // tree unchanged.
  if (!spineBone || !chest) return;
  GameObject* pivot = GameObject::Create("Spine_01", spineBone->gameObject());
  // Read while the chest still has its old parent: after the SetParent below, its local position
  // is measured from the pivot instead.
  pivot->transform()->set_localPosition(chest->localPosition());
  pivot->transform()->set_localRotation(Quat::Euler(Vector3(0.0f, -90.0f, 0.0f)));
  // The chest and whatever hangs from it now follow the pivot's turns. This puts the chest one
  // level deeper in the tree, so it has to happen before BuildHeroBody rebinds the animator.
  chest->SetParent(pivot->transform(), true);
}

// The strap is 0.29 deep against the vest's 0.27 and both are centred at z 0, so it stands out
// 0.01 at the front and back instead of flickering in the same plane. The same reasoning applies
// when resizing either piece.
void Dress(GameObject* root) {
  auto bandana = Material::Create("GorsanBandana", Color::FromBytes(190, 30, 30));
  auto vest = Material::Create("GorsanVest", Color::FromBytes(120, 96, 60));
  auto belt = Material::Create("GorsanBelt", Color::FromBytes(40, 30, 22));
  if (Transform* head = FindBone(root, bone::Head)) {
    Piece(head->gameObject(), "Bandana", {0.25f, 0.06f, 0.27f}, {0.0f, 0.13f, 0.0f}, bandana);
    // Hangs behind the head: it reaches from z -0.125 to -0.155, while the bandana's back face is
    // at -0.135.
    Piece(head->gameObject(), "BandanaTail", {0.05f, 0.14f, 0.03f}, {0.05f, 0.07f, -0.14f}, bandana, {0, 0, -15});
  }
  if (Transform* chest = FindBone(root, bone::Chest)) {
    Piece(chest->gameObject(), "Vest", {0.4f, 0.3f, 0.27f}, {0.0f, 0.12f, 0.0f}, vest);
    Piece(chest->gameObject(), "Strap", {0.06f, 0.42f, 0.29f}, {0.04f, 0.1f, 0.0f}, belt, {0, 0, 30});
  }
  if (Transform* hips = FindBone(root, bone::Hips))
    Piece(hips->gameObject(), "Belt", {0.36f, 0.07f, 0.25f}, {0.0f, 0.04f, 0.0f}, belt);
}

// One tongue of flame: a hot white-yellow core of small quick dots inside a larger orange
// plume that reddens and thins out; soft round dots overlap into one flame.
ParticleSystem* FlameLayer(GameObject* parent, const char* name, Vector3 at, bool core) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->set_localPosition(at);
  go->transform()->set_localEulerAngles({90.0f, 0.0f, 0.0f});  // emits downwards
  auto* p = go->AddComponent<ParticleSystem>();
  p->loop = true;
  // Carried with the pack, so the tongue stays on the nozzle however fast he climbs.
  p->simulationSpace = ParticleSimulationSpace::Local;
  p->material = EffectGlowMaterial();
  p->colorOverLifetime = true;
  // Speed times lifetime sets a tongue's length: the core reaches at most 8 x 0.09 = 0.72 m, the
  // plume 6 x 0.22 = 1.32 m. Rate times lifetime bounds the dots alive at once: about 14 in the
  // core and 26 in the plume.
  if (core) {
    p->rateOverTime = 160.0f;
    p->startLifetime = MinMax(0.05f, 0.09f);
    p->startSpeed = MinMax(6.0f, 8.0f);
    p->startSize = MinMax(0.08f, 0.12f);
    p->shapeAngle = 3.0f;
    p->shapeRadius = 0.015f;
    p->startColor = Color(1.0f, 1.0f, 0.85f);
    p->startColor2 = Color(1.0f, 0.9f, 0.55f);
    p->colorOverLifetimeStart = Color(1.0f, 1.0f, 0.9f, 1.0f);
    p->colorOverLifetimeEnd = Color(1.0f, 0.75f, 0.3f, 0.2f);
    p->sizeOverLifetimeStart = 1.0f;
    p->sizeOverLifetimeEnd = 0.6f;
  } else {
    p->rateOverTime = 120.0f;
    p->startLifetime = MinMax(0.12f, 0.22f);
    p->startSpeed = MinMax(4.0f, 6.0f);
    p->startSize = MinMax(0.2f, 0.32f);
    p->shapeAngle = 8.0f;
    p->shapeRadius = 0.03f;
    p->startColor = Color(1.0f, 0.7f, 0.25f);
    p->startColor2 = Color(1.0f, 0.45f, 0.1f);
    p->colorOverLifetimeStart = Color(1.0f, 0.75f, 0.35f, 0.9f);
    // Alpha ends at zero, so plume dots fade out instead of popping away when their lifetime ends.
    p->colorOverLifetimeEnd = Color(0.7f, 0.12f, 0.02f, 0.0f);
    p->sizeOverLifetimeStart = 0.8f;
    p->sizeOverLifetimeEnd = 0.25f;
  }
  return p;
}

// Makes the wide plume first and the core second, both at the same point; the core's object takes
// the given name with "Core" added.
void Flame(GameObject* parent, const char* name, Vector3 at) {
  FlameLayer(parent, name, at, false);
  FlameLayer(parent, (std::string(name) + "Core").c_str(), at, true);
}

void BuildJetpack(GameObject* root) {
  // The pack hangs off the aiming pivot turned as the pivot wants; the model inside is built in
  // the hero's own frame (y up, z forward) and turned back into it.
  GameObject* model = GameObject::Create("JetpackModel", root);
  // For a pack root held at 90 degrees about z under the pivot, which itself is at -90 about y,
  // the turns cancel in pairs: Y(-90) Z(90) Z(-90) Y(90) is no turn at all. If the pivot's angle
  // in InsertSpinePivot changes, this must change with it.
  model->transform()->set_localRotation(Quat::Inverse(Quat::Euler(Vector3(0.0f, 0.0f, 90.0f))) *
                                        Quat::Euler(Vector3(0.0f, 90.0f, 0.0f)));
  auto metal = Material::Create("JetpackMetal", Color::FromBytes(150, 155, 165));
  auto dark = Material::Create("JetpackDark", Color::FromBytes(45, 45, 50));
  auto stripe = Material::Create("JetpackStripe", Color::FromBytes(230, 170, 30));
  Piece(model, "Frame", {0.34f, 0.36f, 0.08f}, {0.0f, 0.0f, 0.02f}, dark);
  for (float side : {-0.1f, 0.1f}) {
    GameObject* tank = GameObject::Create(side < 0 ? "TankL" : "TankR", model);
    tank->transform()->set_localPosition({side, 0.02f, -0.06f});
    tank->AddComponent<MeshRenderer>(Primitives::Cylinder(0.075f, 0.46f, 10), metal);
    Piece(model, "Stripe", {0.16f, 0.04f, 0.16f}, {side, 0.12f, -0.06f}, stripe);
    GameObject* nozzle = GameObject::Create("Nozzle", model);
    nozzle->transform()->set_localPosition({side, -0.27f, -0.06f});
    // Turns the cone upside down about x.
    nozzle->transform()->set_localEulerAngles({180.0f, 0.0f, 0.0f});
    nozzle->AddComponent<MeshRenderer>(Primitives::Cone(0.06f, 0.1f, 8), dark);
    // Hung on the model and not on the nozzle, whose half turn would send the flame upwards.
    Flame(model, side < 0 ? "FlameL" : "FlameR", {side, -0.3f, -0.06f});
  }
}

// Registers a one-shot puff. The lambda captures count, speed and size by value because it can run
// after this call has returned. Speed and size are upper limits: 2.0 and 0.5 give speeds of 0.8 to
// 2.0 and sizes of 0.3 to 0.5.
void Dust(const char* path, int count, float speed, float size) {
  Resources::RegisterTemplate(path, [=](GameObject* root) {
    auto* p = root->AddComponent<ParticleSystem>();
    p->loop = false;
    // Nothing starts the puff by itself; whoever creates it has to play it. With a rate of zero,
    // the single burst at time 0 is all it emits.
    p->playOnAwake = false;
    p->duration = 0.2f;
    p->rateOverTime = 0.0f;
    p->bursts.push_back({0.0f, count});
    p->startLifetime = MinMax(0.5f, 0.9f);
    p->startSpeed = MinMax(speed * 0.4f, speed);
    p->startSize = MinMax(size * 0.6f, size);
    // Negative gravity lets the dust drift slowly upwards.
    p->gravityModifier = -0.02f;
    p->drag = 0.6f;
    p->shape = ParticleShape::Hemisphere;
    p->shapeRadius = 0.3f;
    p->startColor = Color(0.62f, 0.56f, 0.48f, 0.55f);
    p->startColor2 = Color(0.5f, 0.46f, 0.4f, 0.45f);
    p->colorOverLifetime = true;
    p->colorOverLifetimeStart = Color(1, 1, 1, 0.8f);
    p->colorOverLifetimeEnd = Color(1, 1, 1, 0.0f);
    p->sizeOverLifetimeEnd = 2.2f;
    auto mat = Material::Create("Dust", Color::White());
    mat->blendMode = BlendMode::Transparent;
    mat->lit = false;
    // Without depth writes, overlapping puffs blend instead of cutting holes in each other.
    mat->depthWrite = false;
    p->material = mat;
  });
}

}  // namespace

void BuildHeroBody(GameObject* root) {
  HumanoidControllerOptions options;
  options.deathStatePrefix = "GorsanDeath";
  BuildFigure(root, LookForCharacter("Gorsan"), options);
  InsertSpinePivot(root);
  if (Transform* hand = FindBone(root, bone::RightHand)) {
    GameObject* grip = GameObject::Create("Hand_R", hand->gameObject());
    grip->transform()->set_localPosition({0.0f, -0.07f, 0.02f});
  }
  Dress(root);
  // Comes after the pivot, grip and clothing, so the animator binds to the finished tree and not
  // to the one BuildFigure left.
  if (auto* animator = root->GetComponent<Animator>()) animator->Rebind();
  // Last, so the pivot, the grip and the clothes get the layer as well.
  SetLayer(root, gorsan::GameLayers::Gorsan);
}

void RegisterHeroContent() {
  RegisterWeaponModels();
  RegisterWeaponEffects();
  Resources::RegisterTemplate("Prefabs/Gorsan/Gorsan_Prefab", BuildHeroBody);
  Resources::RegisterTemplate("Prefabs/Effects/Jetpack_Prefab", BuildJetpack);
  Dust("Prefabs/Effects/JumpSmoke_Prefab", 10, 1.2f, 0.35f);
  Dust("Prefabs/Effects/LandSmoke_Prefab", 18, 2.0f, 0.5f);
}

}  // namespace content
