/*
 * Creates the bone hierarchy of a humanoid from one table and answers queries about it.
 * BuildHumanoidSkeleton turns each row into a GameObject under its parent, and FindBone later
 * finds a bone by name in the built tree. The full name list is derived from the table, while the
 * upper-body list is kept by hand and must follow any renaming.
 */
#include "content/figures/HumanoidSkeleton.h"

#include <array>

#include "engine/core/Transform.h"

namespace content {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

namespace {
// A parent's row must come before those of its children, because the builder searches only earlier
// rows.
struct BoneSpec {
  std::string_view name;
  std::string_view parent;  // empty: the figure's root
  Vector3 position;         // in the parent, metres at scale 1
};

// Hips at 0.95 m, legs 0.89 m to the ankles, head top at about 1.8 m.
constexpr std::array<BoneSpec, 17> kBones{{
    {bone::Hips, "", {0.0f, 0.95f, 0.0f}},
    {bone::Spine, bone::Hips, {0.0f, 0.10f, 0.0f}},
    {bone::Chest, bone::Spine, {0.0f, 0.20f, 0.0f}},
    {bone::Neck, bone::Chest, {0.0f, 0.24f, 0.0f}},
    {bone::Head, bone::Neck, {0.0f, 0.09f, 0.0f}},
    {bone::LeftUpperArm, bone::Chest, {-0.21f, 0.19f, 0.0f}},
    {bone::LeftLowerArm, bone::LeftUpperArm, {0.0f, -0.28f, 0.0f}},
    {bone::LeftHand, bone::LeftLowerArm, {0.0f, -0.25f, 0.0f}},
    {bone::RightUpperArm, bone::Chest, {0.21f, 0.19f, 0.0f}},
    {bone::RightLowerArm, bone::RightUpperArm, {0.0f, -0.28f, 0.0f}},
    {bone::RightHand, bone::RightLowerArm, {0.0f, -0.25f, 0.0f}},
    {bone::LeftUpperLeg, bone::Hips, {-0.10f, -0.05f, 0.0f}},
    {bone::LeftLowerLeg, bone::LeftUpperLeg, {0.0f, -0.42f, 0.0f}},
    {bone::LeftFoot, bone::LeftLowerLeg, {0.0f, -0.42f, 0.0f}},
    {bone::RightUpperLeg, bone::Hips, {0.10f, -0.05f, 0.0f}},
    {bone::RightLowerLeg, bone::RightUpperLeg, {0.0f, -0.42f, 0.0f}},
    {bone::RightFoot, bone::RightLowerLeg, {0.0f, -0.42f, 0.0f}},
}};

constexpr std::array<std::string_view, 17> kNames = [] {
  std::array<std::string_view, 17> n{};
  for (size_t i = 0; i < kBones.size(); ++i) n[i] = kBones[i].name;
  return n;
}();

constexpr std::array<std::string_view, 10> kUpperBody{
    bone::Spine,        bone::Chest,         bone::Neck,          bone::Head,
    bone::LeftUpperArm, bone::LeftLowerArm,  bone::LeftHand,      bone::RightUpperArm,
    bone::RightLowerArm, bone::RightHand};

// Depth-first search that never tests the starting transform itself; with duplicate names, the
// first one met wins.
Transform* FindBelow(Transform* t, std::string_view name) {
  for (Transform* ch : t->children()) {
    if (ch->gameObject()->name == name) return ch;
    if (Transform* f = FindBelow(ch, name)) return f;
  }
  return nullptr;
}
}  // namespace

std::span<const std::string_view> HumanoidBoneNames() { return kNames; }
std::span<const std::string_view> UpperBodyBoneNames() { return kUpperBody; }

// Offsets are unscaled, so a figure built at another scale needs them multiplied. An unknown name
// gives the zero vector.
Vector3 HumanoidRestPosition(std::string_view boneName) {
  for (const BoneSpec& b : kBones)
    if (b.name == boneName) return b.position;
  return Vector3(0.0f);
}

GameObject* BuildHumanoidSkeleton(GameObject* root, float scale) {
  std::array<GameObject*, kBones.size()> made{};
  for (size_t i = 0; i < kBones.size(); ++i) {
    GameObject* parent = root;
    // A parent name that matches no earlier row leaves the bone directly under root.
    for (size_t j = 0; j < i; ++j)
      if (kBones[j].name == kBones[i].parent) parent = made[j];
    made[i] = GameObject::Create(std::string(kBones[i].name), parent);
    made[i]->layer = root->layer;
    // Scale stretches the offsets, not the transform's own scale: at 2, the hips sit at 1.9 m.
    made[i]->transform()->set_localPosition(kBones[i].position * scale);
  }
  // Row 0 is the hips, so that row has to stay first.
  return made[0];
}

Transform* FindBone(const GameObject* root, std::string_view name) {
  if (!root) return nullptr;
  return FindBelow(root->transform(), name);
}

}  // namespace content
