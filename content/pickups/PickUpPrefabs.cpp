/*
 * Registers builders for the pick-up models and their collection bursts under resource paths, so
 * other code can ask for them by name. Each model builder first calls Model() to lay the coloured
 * ring and get the child that carries the shape, then hangs primitive boxes, spheres, cones and
 * cylinders on it through Part(). Nearly all the materials come from one lazily made set behind
 * P(), so changing one of them changes every model that uses it. The bursts go another way:
 * BuildSparkle() puts a particle system straight on the root, with no ring or model child.
 */
#include "content/pickups/PickUpPrefabs.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/resources/Resources.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::MaterialPtr;
using engine::MeshPtr;
using engine::Primitives::Box;
using engine::Primitives::Cone;
using engine::Primitives::Cylinder;
using engine::Primitives::Sphere;
using engine::Quat::Euler;
using engine::Vector3;

namespace {

// The emission is the paint's own colour scaled by glow, so red at 0.25 adds a quarter of its own
// red and keeps its hue in shade. The default of 0 gives black emission, which leaves the part to
// the scene's light alone.
MaterialPtr Paint(const char* name, Color c, float glow = 0.0f) {
  auto m = engine::Material::Create(name, c);
  m->emissionColor = Color(c.r * glow, c.g * glow, c.b * glow, 1.0f);
  return m;
}

// A see-through tint, not an additive glow: on a sunlit street additive rings burn out to white.
MaterialPtr Glow(const char* name, Color c) {
  // The alpha of c is replaced by 0.55, so callers can pass opaque colours.
  auto m = engine::Material::Create(name, Color(c.r, c.g, c.b, 0.55f));
  m->lit = false;
  m->blendMode = engine::BlendMode::Transparent;
  // A transparent surface that wrote depth could hide things drawn after it that lie behind it,
  // though they should show through.
  m->depthWrite = false;
  m->doubleSided = true;
  return m;
}

// The shared paints: made once, used by every template.
struct Paints {
  MaterialPtr white = Paint("PickUpWhite", Color::FromBytes(240, 240, 236), 0.15f);
  MaterialPtr red = Paint("PickUpRed", Color::FromBytes(210, 30, 30), 0.25f);
  MaterialPtr note = Paint("PickUpBanknote", Color::FromBytes(70, 170, 80), 0.2f);
  MaterialPtr noteBand = Paint("PickUpBand", Color::FromBytes(235, 220, 150), 0.2f);
  MaterialPtr leather = Paint("PickUpLeather", Color::FromBytes(70, 45, 30));
  MaterialPtr gold = Paint("PickUpGold", Color::FromBytes(255, 200, 60), 0.35f);
  MaterialPtr silver = Paint("PickUpSilver", Color::FromBytes(200, 205, 215), 0.3f);
  MaterialPtr ruby = Paint("PickUpRuby", Color::FromBytes(230, 20, 50), 0.45f);
  MaterialPtr diamond = Paint("PickUpDiamond", Color::FromBytes(120, 200, 255), 0.5f);
  MaterialPtr gunMetal = Paint("PickUpGunMetal", Color::FromBytes(55, 58, 64));
  MaterialPtr wood = Paint("PickUpWood", Color::FromBytes(130, 85, 45));
  MaterialPtr olive = Paint("PickUpOlive", Color::FromBytes(75, 95, 45), 0.1f);
  MaterialPtr orange = Paint("PickUpOrange", Color::FromBytes(253, 120, 30), 0.5f);
  MaterialPtr card = Paint("PickUpCardboard", Color::FromBytes(176, 130, 80), 0.1f);
  MaterialPtr tape = Paint("PickUpTape", Color::FromBytes(230, 200, 90), 0.3f);
  MaterialPtr can = Paint("PickUpCan", Color::FromBytes(30, 120, 200), 0.25f);
  MaterialPtr skinTone = Paint("PickUpSkinTone", Color::FromBytes(225, 180, 140));
  // The ring under each pick-up says what it is from across the street.
  MaterialPtr ringHealth = Glow("PickUpRingHealth", Color::FromBytes(255, 70, 70));
  MaterialPtr ringCash = Glow("PickUpRingCash", Color::FromBytes(60, 255, 110));
  MaterialPtr ringGold = Glow("PickUpRingGold", Color::FromBytes(255, 210, 84));
  MaterialPtr ringWeapon = Glow("PickUpRingWeapon", Color::FromBytes(80, 140, 255));
  MaterialPtr ringGadget = Glow("PickUpRingGadget", Color::FromBytes(253, 110, 30));
  MaterialPtr ringSkin = Glow("PickUpRingSkin", Color::FromBytes(230, 90, 230));
};

// The paints are made on the first call rather than at program start, so no material is created
// during static initialisation. The struct is const, but the materials behind its pointers are
// still shared and mutable.
const Paints& P() {
  static const Paints paints;
  return paints;
}

// Position and rotation are local to parent, with angles in degrees. The mesh and material arrive
// by value and are moved into the renderer, so a caller that keeps a static mesh passes a copy of
// the pointer and can use it again.
GameObject* Part(GameObject* parent, const char* name, MeshPtr mesh, MaterialPtr material, Vector3 at,
                 Vector3 euler = Vector3(0.0f)) {
  auto* go = GameObject::Create(name, parent);
  go->transform()->set_localPosition(at);
  go->transform()->set_localRotation(Euler(euler));
  go->AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  return go;
}

// Every template: a "Model" child (it bobs) over a glowing ring on the ground.
GameObject* Model(GameObject* root, const MaterialPtr& ring, float ringRadius = 0.45f) {
  // One disc of radius 1 serves every ring. The scale below stretches it to ringRadius in x and z
  // and leaves y at 1, so a wider ring stays 0.02 thick.
  static MeshPtr disc = Cylinder(1.0f, 0.02f, 20);
  auto* glow = GameObject::Create("Ring", root);
  // The ring lies 0.62 below the root, so the root has to float at about that height for the ring
  // to meet the ground.
  glow->transform()->set_localPosition({0.0f, -0.62f, 0.0f});
  glow->transform()->set_localScale({ringRadius, 1.0f, ringRadius});
  glow->AddComponent<engine::MeshRenderer>(disc, ring);
  // The ring and the model are siblings: moving the returned object carries the parts added to it
  // and leaves the ring where it is.
  return GameObject::Create("Model", root);
}

// The bars are centred on m, so callers place the cross by moving its parent. Both have the same
// depth and paint, so their overlap in the middle doesn't show.
void Cross(GameObject* m, float size, float depth) {
  Part(m, "CrossV", Box({size * 0.28f, size, depth}), P().red, {0.0f, 0.0f, 0.0f});
  Part(m, "CrossH", Box({size, size * 0.28f, depth}), P().red, {0.0f, 0.0f, 0.0f});
}

void BuildHealth(GameObject* root, bool big) {
  GameObject* m = Model(root, P().ringHealth, big ? 0.6f : 0.45f);
  const float s = big ? 0.7f : 0.45f;
  Part(m, "Kit", Box({s, s * 0.75f, s * 0.45f}), P().white, {0.0f, 0.0f, 0.0f});
  GameObject* front = GameObject::Create("Front", m);
  // The offset is just over half the kit's depth (0.225 of s), so the cross is half sunk and half
  // proud. For the big kit, s is 0.7: the face is at 0.1575, the cross is centred at 0.161 and its
  // outer side reaches 0.176.
  front->transform()->set_localPosition({0.0f, 0.0f, -s * 0.23f});
  Cross(front, s * 0.55f, 0.03f);
  GameObject* back = GameObject::Create("Back", m);
  back->transform()->set_localPosition({0.0f, 0.0f, s * 0.23f});
  Cross(back, s * 0.55f, 0.03f);
  // The handle sits on the lid: with s at 0.7 the kit's top is at 0.2625 and the handle starts at
  // 0.264.
  if (big) Part(m, "Handle", Box({s * 0.4f, 0.06f, 0.08f}), P().red, {0.0f, s * 0.42f, 0.0f});
}

void BillStack(GameObject* m, Vector3 at, float turn) {
  Part(m, "Bills", Box({0.36f, 0.12f, 0.18f}), P().note, at, {0.0f, turn, 0.0f});
  // The band shares the bills' centre and turn but is 0.005 taller and deeper, which keeps its
  // faces clear of theirs so the two don't flicker.
  Part(m, "Band", Box({0.07f, 0.125f, 0.185f}), P().noteBand, at, {0.0f, turn, 0.0f});
}

void BuildCash(GameObject* root, int stacks) {
  // The ring grows with the pile: radius 0.45 for one stack, 0.55 for three, 0.7 for six.
  GameObject* m = Model(root, P().ringCash, 0.4f + 0.05f * float(stacks));
  // The spots run from the bottom up: three on the ground layer, two at 0.13, one at 0.26. A count
  // of three therefore fills just the lowest layer, and no stack hangs over an empty one. Layers
  // are 0.13 apart because a band is 0.125 tall.
  const Vector3 spots[] = {{0, 0, 0}, {0.2f, 0, 0.12f}, {-0.2f, 0, -0.1f}, {0.02f, 0.13f, 0.02f},
                           {0.22f, 0.13f, 0.1f}, {-0.1f, 0.26f, 0.0f}};
  // Counts above six add no more stacks, since there are six spots. Each stack turns 23 degrees
  // further than the last, so the pile looks untidy.
  for (int i = 0; i < stacks && i < 6; ++i) BillStack(m, spots[i] - Vector3(0, 0.1f, 0), float(i) * 23.0f);
}

void BuildBriefcase(GameObject* root) {
  GameObject* m = Model(root, P().ringCash, 0.6f);
  Part(m, "Case", Box({0.7f, 0.5f, 0.18f}), P().leather, {0.0f, 0.0f, 0.0f});
  Part(m, "Handle", Box({0.24f, 0.06f, 0.06f}), P().leather, {0.0f, 0.3f, 0.0f});
  // The clasps are 0.2 deep and the note 0.19 against the case's 0.18, so each shows on both the
  // front and the back.
  Part(m, "ClaspL", Box({0.06f, 0.06f, 0.2f}), P().gold, {-0.2f, 0.22f, 0.0f});
  Part(m, "ClaspR", Box({0.06f, 0.06f, 0.2f}), P().gold, {0.2f, 0.22f, 0.0f});
  Part(m, "Dollar", Box({0.1f, 0.22f, 0.19f}), P().note, {0.0f, -0.02f, 0.0f});
}

void BuildBars(GameObject* root, const MaterialPtr& metal, int bars) {
  GameObject* m = Model(root, P().ringGold, 0.5f);
  static MeshPtr bar = Box({0.36f, 0.12f, 0.16f});
  // Two bars lie side by side and the third rests on them, so silver's two make a flat pair and
  // gold's three a small pyramid.
  const Vector3 spots[] = {{-0.1f, -0.06f, 0}, {0.1f, -0.06f, 0.02f}, {0.0f, 0.07f, 0.01f}};
  for (int i = 0; i < bars && i < 3; ++i) Part(m, "Bar", bar, metal, spots[i]);
}

void BuildGem(GameObject* root, const MaterialPtr& stone, float size) {
  GameObject* m = Model(root, P().ringGold, 0.45f);
  Part(m, "Crown", Cone(size * 0.5f, size * 0.35f, 6), stone, {0.0f, size * 0.1f, 0.0f});
  // The same cone radius turned over at the same height, so the gem tapers both ways. The two
  // heights, 0.35 and 0.65 of size, add up to size: 0.175 and 0.325 for the diamond at 0.5.
  Part(m, "Pavilion", Cone(size * 0.5f, size * 0.65f, 6), stone, {0.0f, size * 0.1f, 0.0f}, {180.0f, 0.0f, 0.0f});
}

void BuildWeapon(GameObject* root) {
  GameObject* m = Model(root, P().ringWeapon, 0.6f);
  Part(m, "Receiver", Box({0.5f, 0.14f, 0.1f}), P().gunMetal, {0.0f, 0.0f, 0.0f});
  // The gun points along +x. The barrel starts at 0.23, inside the receiver that ends at 0.25, so
  // no gap shows at the joint.
  Part(m, "Barrel", Box({0.5f, 0.05f, 0.05f}), P().gunMetal, {0.48f, 0.03f, 0.0f});
  Part(m, "Stock", Box({0.3f, 0.16f, 0.08f}), P().wood, {-0.38f, -0.03f, 0.0f}, {0.0f, 0.0f, -8.0f});
  Part(m, "Magazine", Box({0.08f, 0.22f, 0.07f}), P().gunMetal, {0.08f, -0.15f, 0.0f}, {0.0f, 0.0f, 12.0f});
  Part(m, "Grip", Box({0.07f, 0.16f, 0.07f}), P().wood, {-0.14f, -0.12f, 0.0f}, {0.0f, 0.0f, -15.0f});
}

// The named weapons a crate can hold: the launcher is a tube with its warhead, the pistols short.
void BuildLauncher(GameObject* root) {
  GameObject* m = Model(root, P().ringWeapon, 0.7f);
  // Cylinders stand along y, so a quarter turn about z lays the tube along x. It ends at 0.45,
  // inside the warhead, which spans 0.39 to 0.61.
  Part(m, "Tube", Cylinder(0.07f, 0.9f, 12), P().olive, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f});
  Part(m, "Warhead", Sphere(0.11f, 10, 8), P().olive, {0.5f, 0.0f, 0.0f});
  Part(m, "Tip", Cylinder(0.04f, 0.12f, 8), P().red, {0.6f, 0.0f, 0.0f}, {0.0f, 0.0f, 90.0f});
  Part(m, "Grip", Box({0.07f, 0.16f, 0.07f}), P().gunMetal, {-0.05f, -0.12f, 0.0f}, {0.0f, 0.0f, -15.0f});
  Part(m, "Sight", Box({0.08f, 0.08f, 0.04f}), P().gunMetal, {0.1f, 0.1f, 0.0f});
}

// The slide's metal is the one thing that differs between the two pistols registered below.
void BuildPistol(GameObject* root, const MaterialPtr& aSlide) {
  GameObject* m = Model(root, P().ringWeapon, 0.45f);
  Part(m, "Slide", Box({0.34f, 0.1f, 0.07f}), aSlide, {0.04f, 0.04f, 0.0f});
  Part(m, "Grip", Box({0.09f, 0.2f, 0.07f}), P().wood, {-0.08f, -0.1f, 0.0f}, {0.0f, 0.0f, -12.0f});
}

void BuildExplosive(GameObject* root) {
  GameObject* m = Model(root, P().ringHealth, 0.45f);
  static MeshPtr shell = Sphere(0.15f, 8, 6);
  // The lever is on the +x side of both shells, so the pair is repeated rather than mirrored.
  for (float x : {-0.13f, 0.13f}) {
    Part(m, "Shell", shell, P().olive, {x, -0.05f, 0.0f});
    Part(m, "Fuse", Box({0.07f, 0.1f, 0.07f}), P().gunMetal, {x, 0.12f, 0.0f});
    Part(m, "Lever", Box({0.03f, 0.16f, 0.04f}), P().gunMetal, {x + 0.07f, 0.04f, 0.0f}, {0.0f, 0.0f, -10.0f});
  }
}

void BuildGadget(GameObject* root) {
  GameObject* m = Model(root, P().ringGadget, 0.5f);
  Part(m, "Core", Sphere(0.2f, 10, 8), P().orange, {0.0f, 0.0f, 0.0f});
  // Turned about x, the flat disc stands upright, and the core bulges out of both its faces.
  Part(m, "Band", Cylinder(0.3f, 0.05f, 14), P().gunMetal, {0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f});
  Part(m, "Cap", Cylinder(0.08f, 0.12f, 8), P().gold, {0.0f, 0.22f, 0.0f});
}

void BuildColdOne(GameObject* root) {
  GameObject* m = Model(root, P().ringCash, 0.35f);
  Part(m, "Can", Cylinder(0.12f, 0.4f, 12), P().can, {0.0f, 0.0f, 0.0f});
  // The can's top is at 0.2 and this lid is 0.03 thick, so a centre at 0.215 rests it exactly on
  // the rim.
  Part(m, "Top", Cylinder(0.1f, 0.03f, 12), P().silver, {0.0f, 0.215f, 0.0f});
  Part(m, "Label", Cylinder(0.125f, 0.12f, 12), P().white, {0.0f, 0.02f, 0.0f});
}

void BuildPackage(GameObject* root) {
  GameObject* m = Model(root, P().ringGold, 0.6f);
  Part(m, "Box", Box({0.5f, 0.4f, 0.5f}), P().card, {0.0f, 0.0f, 0.0f});
  // Each strip is 0.02 larger than the box across the faces it wraps, so it stands 0.01 proud of
  // them.
  Part(m, "TapeX", Box({0.52f, 0.42f, 0.08f}), P().tape, {0.0f, 0.0f, 0.0f});
  Part(m, "TapeZ", Box({0.08f, 0.42f, 0.52f}), P().tape, {0.0f, 0.0f, 0.0f});
  Part(m, "Bow", Sphere(0.09f, 6, 4), P().ruby, {0.0f, 0.24f, 0.0f});
}

// A bust in the skin's shirt: head, shoulders, and the shirt's colour.
void BuildSkin(GameObject* root, Color shirt) {
  GameObject* m = Model(root, P().ringSkin, 0.45f);
  // The shirt paint depends on the skin, so it is made here on each build instead of being kept in
  // Paints.
  Part(m, "Torso", Box({0.42f, 0.32f, 0.22f}), Paint("PickUpShirt", shirt, 0.2f), {0.0f, -0.12f, 0.0f});
  // The head, of radius 0.13, just touches the torso's top at 0.04.
  Part(m, "Head", Sphere(0.13f, 8, 6), P().skinTone, {0.0f, 0.17f, 0.0f});
}

// The collection burst: a ring of sparks in the pick-up's colour rising and fading.
void BuildSparkle(GameObject* root, Color colour) {
  // One white material serves all the bursts; the colour comes from the particle system's own
  // settings.
  static engine::MaterialPtr spark = [] {
    auto m = engine::Material::Create("PickUpSpark", Color::White());
    m->blendMode = engine::BlendMode::Additive;
    m->lit = false;
    m->depthWrite = false;
    m->doubleSided = true;
    return m;
  }();
  auto* ps = root->AddComponent<engine::ParticleSystem>();
  ps->loop = false;
  ps->duration = 0.6f;
  ps->rateOverTime = 0.0f;
  // With a zero rate and no loop, these 28 sparks at time zero are all that is emitted.
  ps->bursts = {{0.0f, 28}};
  ps->shape = engine::ParticleShape::Sphere;
  ps->shapeRadius = 0.35f;
  // The longest sparks live 0.8 seconds, past the duration of 0.6, so removing the object at the
  // end of its duration would cut them short.
  ps->startLifetime = {0.35f, 0.8f};
  ps->startSpeed = {1.5f, 4.0f};
  ps->startSize = {0.08f, 0.2f};
  // Negative gravity makes the sparks drift upwards.
  ps->gravityModifier = -0.15f;
  ps->drag = 0.8f;
  ps->startColor = colour;
  ps->startColor2 = Color::White();
  ps->colorOverLifetime = true;
  ps->colorOverLifetimeStart = colour;
  ps->colorOverLifetimeEnd = Color(colour.r, colour.g, colour.b, 0.0f);
  ps->sizeOverLifetimeEnd = 0.3f;
  ps->material = spark;
}

}  // namespace

void RegisterPickUpPrefabs() {
  using engine::Resources;
  // The kind is the middle of the path: "Gold" becomes "Prefabs/PickUps/PickUpGold_Prefab". Code
  // that loads a pick-up must spell it the same way.
  auto reg = [](const std::string& kind, Resources::TemplateBuilder b) {
    Resources::RegisterTemplate("Prefabs/PickUps/PickUp" + kind + "_Prefab", std::move(b));
  };
  // Builders that need more than the root are wrapped in a lambda that fixes the other arguments;
  // the rest are passed as they are. P() is called inside the lambdas, so registering them makes
  // no paints.
  reg("HealthSmall", [](GameObject* r) { BuildHealth(r, false); });
  reg("HealthBig", [](GameObject* r) { BuildHealth(r, true); });
  reg("CashSmall", [](GameObject* r) { BuildCash(r, 1); });
  reg("CashMedium", [](GameObject* r) { BuildCash(r, 3); });
  reg("CashBig", [](GameObject* r) { BuildCash(r, 6); });
  reg("CashBriefcase", BuildBriefcase);
  reg("Silver", [](GameObject* r) { BuildBars(r, P().silver, 2); });
  reg("Gold", [](GameObject* r) { BuildBars(r, P().gold, 3); });
  reg("Ruby", [](GameObject* r) { BuildGem(r, P().ruby, 0.4f); });
  reg("Diamond", [](GameObject* r) { BuildGem(r, P().diamond, 0.5f); });
  reg("Weapon", BuildWeapon);
  reg("Rpg", BuildLauncher);
  // These two kinds share the general rifle shape, so they look the same on the street.
  reg("AK47", BuildWeapon);
  reg("Remington", BuildWeapon);
  reg("DesertEagle", [](GameObject* r) { BuildPistol(r, P().silver); });
  reg("Magnum", [](GameObject* r) { BuildPistol(r, P().gunMetal); });
  reg("Explosive", BuildExplosive);
  reg("Gadget", BuildGadget);
  reg("ColdOne", BuildColdOne);
  reg("HiddenPackage", BuildPackage);
  reg("SkinTommy", [](GameObject* r) { BuildSkin(r, Color::FromBytes(60, 60, 70)); });
  reg("SkinSonny", [](GameObject* r) { BuildSkin(r, Color::FromBytes(240, 140, 170)); });
  reg("SkinArnold", [](GameObject* r) { BuildSkin(r, Color::FromBytes(70, 90, 50)); });
  reg("SkinBruce", [](GameObject* r) { BuildSkin(r, Color::FromBytes(230, 230, 225)); });

  auto burst = [](const std::string& name, Color c) {
    // The colour is captured by value because the builder outlives this call.
    Resources::RegisterTemplate("Prefabs/Effects/" + name + "_PS", [c](GameObject* r) { BuildSparkle(r, c); });
  };
  // One burst for each ring family, in a shade close to that ring's colour.
  burst("PickUpHealth", Color::FromBytes(255, 90, 90));
  burst("PickUpCash", Color::FromBytes(90, 255, 130));
  burst("PickUpGold", Color::FromBytes(255, 215, 90));
  burst("PickUpWeapon", Color::FromBytes(110, 170, 255));
  burst("PickUpGadget", Color::FromBytes(255, 140, 50));
  burst("PickUpSkin", Color::FromBytes(240, 120, 240));
}

}  // namespace content
