/*
 * Assembles the hand weapons from boxes, cylinders and a cone and registers each one as a prefab.
 * Builders add the visible pieces with Part or Barrel, and then empty markers for the muzzle and
 * the shell exit. Register ties a weapon's name to its builder, and that name becomes the prefix
 * of the markers, so one builder can serve several weapons. The weapons point along +Z and share
 * one set of materials.
 */
#include "content/weapons/WeaponModels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/resources/Resources.h"

namespace content {

namespace {

using namespace engine;

// One set of materials for all the weapons, so a change to one of them shows on every weapon that
// uses it.
struct Paint {
  MaterialPtr steel = Material::Create("WeaponSteel", Color::FromBytes(58, 60, 66));
  MaterialPtr dark = Material::Create("WeaponDark", Color::FromBytes(28, 28, 32));
  MaterialPtr chrome = Material::Create("WeaponChrome", Color::FromBytes(170, 172, 178));
  MaterialPtr wood = Material::Create("WeaponWood", Color::FromBytes(120, 72, 38));
  MaterialPtr olive = Material::Create("WeaponOlive", Color::FromBytes(78, 92, 52));
  MaterialPtr brass = Material::Create("WeaponBrass", Color::FromBytes(196, 160, 70));
};

const Paint& Paints() {
  // Made on the first call and kept until the program ends, so no material is created during
  // static start-up and references into it stay valid.
  static const Paint p;
  return p;
}

// Position and angles, in degrees, are relative to the parent.
GameObject* Part(GameObject* parent, const char* name, const MeshPtr& mesh, const MaterialPtr& mat, Vector3 at,
                 Vector3 euler = Vector3(0.0f)) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->set_localPosition(at);
  go->transform()->set_localEulerAngles(euler);
  go->AddComponent<MeshRenderer>(mesh, mat);
  return go;
}

// A barrel along +Z: the cylinder primitive stands on Y, so it is laid down.
GameObject* Barrel(GameObject* parent, const char* name, float radius, float length, const MaterialPtr& mat,
                   Vector3 center) {
  // The given centre is the middle of the barrel, so it reaches half its length to either side
  // along Z.
  return Part(parent, name, Primitives::Cylinder(radius, length, 8), mat, center, Vector3(90.0f, 0.0f, 0.0f));
}

// An empty object with a place and a direction but nothing to draw.
void Marker(GameObject* parent, const std::string& name, Vector3 at, Vector3 euler = Vector3(0.0f)) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform()->set_localPosition(at);
  go->transform()->set_localEulerAngles(euler);
}

// Shells fly out to the right and a little up.
constexpr Vector3 kEjectRightUp{-35.0f, 90.0f, 0.0f};

// Serves two weapons: the heavy one is longer, has a chrome body and gains a cylinder.
void Pistol(GameObject* root, const std::string& name, bool heavy) {
  const Paint& p = Paints();
  const float len = heavy ? 0.30f : 0.24f;
  const MaterialPtr& body = heavy ? p.chrome : p.steel;
  Part(root, "Grip", Primitives::Box({0.035f, 0.11f, 0.05f}), p.dark, {0.0f, -0.04f, -0.01f}, {-12.0f, 0, 0});
  // The offset pins the rear end at -0.04 whatever the length, so a longer slide grows forwards
  // only. At 0.24 it ends at 0.20, at 0.30 it ends at 0.26.
  Part(root, "Slide", Primitives::Box({0.04f, 0.045f, len}), body, {0.0f, 0.03f, len * 0.5f - 0.04f});
  Part(root, "Guard", Primitives::Box({0.012f, 0.02f, 0.06f}), p.dark, {0.0f, -0.015f, 0.04f});
  if (heavy) Barrel(root, "Cylinder", 0.028f, 0.05f, p.steel, {0.0f, 0.01f, 0.03f});
  // Follows the length too and stays 1 cm ahead of the slide: 0.21 or 0.27.
  Marker(root, name + "Fire1_Dummy", {0.0f, 0.035f, len - 0.03f});
  // The yaw of 90 turns the marker's forward from +Z to the right, and the pitch of -35 tips it
  // upwards.
  Marker(root, name + "Shell1_Dummy", {0.025f, 0.05f, 0.02f}, kEjectRightUp);
}

void Shotgun(GameObject* root, const std::string& name) {
  const Paint& p = Paints();
  Part(root, "Stock", Primitives::Box({0.04f, 0.08f, 0.26f}), p.wood, {0.0f, -0.03f, -0.2f}, {8.0f, 0, 0});
  Part(root, "Receiver", Primitives::Box({0.05f, 0.07f, 0.2f}), p.steel, {0.0f, 0.01f, 0.03f});
  Barrel(root, "Barrel", 0.018f, 0.55f, p.dark, {0.0f, 0.035f, 0.4f});
  Barrel(root, "Pump", 0.026f, 0.18f, p.wood, {0.0f, -0.005f, 0.3f});
  // The barrel ends at 0.4 + 0.275 = 0.675, so the muzzle point lies just outside it. Move both
  // together.
  Marker(root, name + "Fire1_Dummy", {0.0f, 0.035f, 0.68f});
  Marker(root, name + "Shell1_Dummy", {0.03f, 0.03f, 0.05f}, kEjectRightUp);
}

void Rifle(GameObject* root, const std::string& name) {
  const Paint& p = Paints();
  Part(root, "Stock", Primitives::Box({0.04f, 0.07f, 0.22f}), p.wood, {0.0f, -0.01f, -0.2f}, {6.0f, 0, 0});
  Part(root, "Receiver", Primitives::Box({0.05f, 0.07f, 0.26f}), p.steel, {0.0f, 0.02f, 0.05f});
  Part(root, "Grip", Primitives::Box({0.03f, 0.09f, 0.04f}), p.dark, {0.0f, -0.05f, -0.03f}, {-15.0f, 0, 0});
  // The curved magazine that makes it read as an assault rifle.
  Part(root, "Magazine", Primitives::Box({0.03f, 0.13f, 0.05f}), p.dark, {0.0f, -0.07f, 0.1f}, {20.0f, 0, 0});
  Part(root, "Handguard", Primitives::Box({0.045f, 0.05f, 0.16f}), p.wood, {0.0f, 0.015f, 0.26f});
  Barrel(root, "Barrel", 0.012f, 0.26f, p.dark, {0.0f, 0.03f, 0.42f});
  Part(root, "Sight", Primitives::Box({0.01f, 0.04f, 0.01f}), p.dark, {0.0f, 0.06f, 0.5f});
  // Just past the barrel's end at 0.42 + 0.13 = 0.55, and at the same height as the barrel.
  Marker(root, name + "Fire1_Dummy", {0.0f, 0.03f, 0.56f});
  Marker(root, name + "Shell1_Dummy", {0.03f, 0.04f, 0.08f}, kEjectRightUp);
}

void Launcher(GameObject* root, const std::string& name) {
  const Paint& p = Paints();
  // Carried on the shoulder: the tube runs back past the hand.
  Barrel(root, "Tube", 0.05f, 1.0f, p.olive, {0.0f, 0.07f, 0.1f});
  Part(root, "Warhead", Primitives::Cone(0.07f, 0.2f, 8), p.olive, {0.0f, 0.07f, 0.68f}, {90.0f, 0, 0});
  Part(root, "Grip", Primitives::Box({0.03f, 0.09f, 0.04f}), p.dark, {0.0f, -0.01f, 0.0f});
  Part(root, "Sight", Primitives::Box({0.03f, 0.05f, 0.06f}), p.dark, {-0.06f, 0.11f, 0.2f});
  // Just ahead of the tube's front end at 0.6, on its axis.
  Marker(root, name + "Fire1_Dummy", {0.0f, 0.07f, 0.62f});
  // The tube's rear end, 0.1 - 0.5 = -0.4. Unlike the other weapons' shell markers it is not
  // turned to the side.
  Marker(root, name + "Shell1_Dummy", {0.0f, 0.07f, -0.4f});
}

// Takes a plain function pointer, so a lambda passed here must not capture anything. The name is
// copied into the template, since the caller's string may be a temporary. "AK47" gives
// "Prefabs/Weapons/AK47_Prefab" and a marker called "AK47Fire1_Dummy".
void Register(const std::string& name, void (*build)(GameObject*, const std::string&)) {
  Resources::RegisterTemplate("Prefabs/Weapons/" + name + "_Prefab", [name, build](GameObject* root) { build(root, name); });
}

}  // namespace

void RegisterWeaponModels() {
  // Pistol takes an extra flag, so a lambda fits it to the expected signature; the builders
  // without such a flag are passed directly.
  Register("DesertEagle", [](GameObject* r, const std::string& n) { Pistol(r, n, false); });
  Register("Magnum", [](GameObject* r, const std::string& n) { Pistol(r, n, true); });
  Register("Remington", Shotgun);
  Register("AK47", Rifle);
  Register("Rpg", Launcher);
}

}  // namespace content
