/*
 * Assembles a box figure on a humanoid skeleton. BuildFigure creates the bones first, then AddPart
 * finds the bone for each row of the part table and hangs a rendered box on it, coloured from the
 * FigureLook; last comes the animator with its controller. The skeleton has to exist before the
 * parts, since a part whose bone is not found is skipped silently. Meshes and materials live in
 * static caches shared by all figures.
 */
#include "content/figures/FigureBuilder.h"

#include <map>
#include <string>
#include <tuple>

#include "content/figures/HumanoidSkeleton.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::MaterialPtr;
using engine::MeshPtr;
using engine::Vector3;

namespace {

// Names a colour slot and not a colour: PaintColor looks it up in the figure's look, except for
// the eyes, which are the same on everyone.
enum class Paint { Skin, Shirt, Trousers, Shoes, Hair, Helmet, Eyes };

// The offset is built into the mesh, so the part's object stays at the joint and turns around it.
struct Part {
  std::string_view bone;
  const char* name;
  Vector3 size;
  Vector3 center;  // in the bone, metres at scale 1
  Paint paint;
};

// Boxes hang from their joints, so a rotated bone swings its whole limb.
constexpr Part kParts[] = {
    {bone::Hips, "Pelvis", {0.34f, 0.20f, 0.21f}, {0, 0.0f, 0}, Paint::Trousers},
    {bone::Spine, "Belly", {0.32f, 0.22f, 0.19f}, {0, 0.10f, 0}, Paint::Shirt},
    {bone::Chest, "Torso", {0.44f, 0.28f, 0.24f}, {0, 0.12f, 0}, Paint::Shirt},
    {bone::Neck, "NeckPart", {0.10f, 0.10f, 0.10f}, {0, 0.04f, 0}, Paint::Skin},
    {bone::Head, "Skull", {0.22f, 0.25f, 0.24f}, {0, 0.12f, 0.01f}, Paint::Skin},
    {bone::Head, "Eyes", {0.16f, 0.035f, 0.02f}, {0, 0.145f, 0.13f}, Paint::Eyes},
    {bone::LeftUpperArm, "LeftSleeve", {0.11f, 0.28f, 0.11f}, {0, -0.13f, 0}, Paint::Shirt},
    {bone::LeftLowerArm, "LeftForearm", {0.09f, 0.25f, 0.09f}, {0, -0.12f, 0}, Paint::Skin},
    {bone::LeftHand, "LeftFist", {0.08f, 0.10f, 0.07f}, {0, -0.05f, 0}, Paint::Skin},
    {bone::RightUpperArm, "RightSleeve", {0.11f, 0.28f, 0.11f}, {0, -0.13f, 0}, Paint::Shirt},
    {bone::RightLowerArm, "RightForearm", {0.09f, 0.25f, 0.09f}, {0, -0.12f, 0}, Paint::Skin},
    {bone::RightHand, "RightFist", {0.08f, 0.10f, 0.07f}, {0, -0.05f, 0}, Paint::Skin},
    {bone::LeftUpperLeg, "LeftThigh", {0.15f, 0.42f, 0.15f}, {0, -0.20f, 0}, Paint::Trousers},
    {bone::LeftLowerLeg, "LeftShin", {0.12f, 0.42f, 0.12f}, {0, -0.20f, 0}, Paint::Trousers},
    {bone::LeftFoot, "LeftShoe", {0.11f, 0.07f, 0.25f}, {0, -0.025f, 0.05f}, Paint::Shoes},
    {bone::RightUpperLeg, "RightThigh", {0.15f, 0.42f, 0.15f}, {0, -0.20f, 0}, Paint::Trousers},
    {bone::RightLowerLeg, "RightShin", {0.12f, 0.42f, 0.12f}, {0, -0.20f, 0}, Paint::Trousers},
    {bone::RightFoot, "RightShoe", {0.11f, 0.07f, 0.25f}, {0, -0.025f, 0.05f}, Paint::Shoes},
};
// Hair and helmet are alternatives for the same place. Both are wider than the 0.22 skull and
// overlap its top, which ends at 0.245: the hair spans 0.19 to 0.27, the helmet 0.175 to 0.305.
constexpr Part kHair{bone::Head, "Hair", {0.235f, 0.08f, 0.25f}, {0, 0.23f, -0.005f}, Paint::Hair};
constexpr Part kHelmet{bone::Head, "Helmet", {0.27f, 0.13f, 0.29f}, {0, 0.24f, 0}, Paint::Helmet};

// Shared by every figure: one material per colour keeps draw calls batched, one mesh per size.
MaterialPtr MaterialFor(const Color& c) {
  // Keyed by the exact colour values, so equal colours share a material even across slots, such as
  // a suit's shirt and trousers. Changing a cached material would recolour every figure that uses
  // it.
  static std::map<std::tuple<float, float, float, float>, MaterialPtr> cache;
  MaterialPtr& m = cache[{c.r, c.g, c.b, c.a}];
  if (!m) m = engine::Material::Create("Figure", c);
  return m;
}

MeshPtr MeshFor(const Part& p, float scale) {
  // The key holds the address of the name, not its text. That works because the parts are
  // constants with literal names; names built at run time would miss the cache or match a stale
  // address.
  static std::map<std::tuple<const char*, float>, MeshPtr> cache;
  MeshPtr& m = cache[{p.name, scale}];
  // Size and offset grow by the same factor as the skeleton, so joints still meet: at 1.35 a thigh
  // of 0.42 becomes 0.567 and its centre moves from -0.20 to -0.27.
  if (!m) m = engine::Primitives::Box(p.size * scale, p.center * scale);
  return m;
}

Color PaintColor(const FigureLook& look, Paint paint) {
  switch (paint) {
    case Paint::Skin: return look.skin;
    case Paint::Shirt: return look.shirt;
    case Paint::Trousers: return look.trousers;
    case Paint::Shoes: return look.shoes;
    case Paint::Hair: return look.hair;
    case Paint::Helmet: return look.helmetColor;
    case Paint::Eyes: return Color::FromBytes(20, 20, 25);
  }
  return look.skin;
}

void AddPart(GameObject* root, const Part& p, const FigureLook& look) {
  engine::Transform* b = FindBone(root, p.bone);
  if (!b) return;
  GameObject* go = GameObject::Create(p.name, b->gameObject());
  // Copied once at build time; changing the root's layer later does not reach the parts.
  go->layer = root->layer;
  go->AddComponent<engine::MeshRenderer>(MeshFor(p, look.scale), MaterialFor(PaintColor(look, p.paint)));
}

Color Rgb(int r, int g, int b) { return Color::FromBytes(r, g, b); }

}  // namespace

// Starts from the default look and overrides only what differs, so an unknown or differently
// spelled type still yields a complete figure. Types with a helmet leave the hair colour alone,
// since BuildFigure then adds no hair.
FigureLook LookForCharacter(std::string_view type) {
  FigureLook l;
  if (type == "Gorsan") {
    l.shirt = Rgb(45, 45, 50);
    l.trousers = Rgb(95, 90, 60);
    l.hair = Rgb(30, 22, 15);
  } else if (type == "EnemySuit") {
    l.shirt = Rgb(28, 28, 34);
    l.trousers = Rgb(28, 28, 34);
    l.hair = Rgb(15, 15, 15);
  } else if (type == "EnemySwat") {
    l.shirt = Rgb(32, 40, 62);
    l.trousers = Rgb(32, 40, 62);
    l.helmet = true;
    l.helmetColor = Rgb(22, 26, 40);
  } else if (type == "EnemyArmored") {
    l.shirt = Rgb(105, 108, 112);
    l.trousers = Rgb(60, 62, 66);
    l.helmet = true;
    l.helmetColor = Rgb(80, 82, 86);
    l.scale = 1.1f;
  } else if (type == "EnemySoldier") {
    l.shirt = Rgb(88, 98, 58);
    l.trousers = Rgb(72, 78, 50);
    l.helmet = true;
    l.helmetColor = Rgb(70, 80, 45);
  } else if (type == "EnemyJuggernaut") {
    l.shirt = Rgb(120, 30, 28);
    l.trousers = Rgb(45, 40, 40);
    l.helmet = true;
    l.helmetColor = Rgb(60, 20, 18);
    l.scale = 1.35f;
  } else if (type == "EnemyKatie") {
    l.shirt = Rgb(170, 30, 60);
    l.trousers = Rgb(30, 30, 35);
    l.hair = Rgb(200, 160, 60);
    l.scale = 1.12f;  // a head above her gang
  } else if (type == "EnemyBigBoss") {
    l.shirt = Rgb(220, 220, 215);
    l.trousers = Rgb(220, 220, 215);
    l.hair = Rgb(120, 120, 120);
    l.scale = 1.25f;
  }
  return l;
}

GameObject* BuildFigure(GameObject* root, const FigureLook& look,
                        const HumanoidControllerOptions& options) {
  GameObject* hips = BuildHumanoidSkeleton(root, look.scale);
  for (const Part& p : kParts) AddPart(root, p, look);
  // Exactly one head covering is added, after the table parts.
  AddPart(root, look.helmet ? kHelmet : kHair, look);
  auto* animator = root->GetComponent<engine::Animator>();
  // An Animator already on the root is reused and given the new controller, so the root does not
  // end up with two driving the same bones.
  if (!animator) animator = root->AddComponent<engine::Animator>();
  animator->SetController(BuildHumanoidController(options));
  return hips;
}

}  // namespace content
