#pragma once
// The low-poly figures' skeleton: named bones as child objects, metres, facing +Z, feet on the
// ground at the root's origin. Rest pose: standing straight, arms hanging.
#include <span>
#include <string_view>

#include "engine/core/GameObject.h"

namespace content {

namespace bone {
inline constexpr std::string_view Hips = "Hips";
inline constexpr std::string_view Spine = "Spine";
inline constexpr std::string_view Chest = "Chest";
inline constexpr std::string_view Neck = "Neck";
inline constexpr std::string_view Head = "Head";
inline constexpr std::string_view LeftUpperArm = "LeftUpperArm";
inline constexpr std::string_view LeftLowerArm = "LeftLowerArm";
inline constexpr std::string_view LeftHand = "LeftHand";
inline constexpr std::string_view RightUpperArm = "RightUpperArm";
inline constexpr std::string_view RightLowerArm = "RightLowerArm";
inline constexpr std::string_view RightHand = "RightHand";  // weapons are held here
inline constexpr std::string_view LeftUpperLeg = "LeftUpperLeg";
inline constexpr std::string_view LeftLowerLeg = "LeftLowerLeg";
inline constexpr std::string_view LeftFoot = "LeftFoot";
inline constexpr std::string_view RightUpperLeg = "RightUpperLeg";
inline constexpr std::string_view RightLowerLeg = "RightLowerLeg";
inline constexpr std::string_view RightFoot = "RightFoot";
}  // namespace bone

// Every bone name, parents before children.
std::span<const std::string_view> HumanoidBoneNames();
// Bones of the upper body (driven by the aiming and firing layer).
std::span<const std::string_view> UpperBodyBoneNames();

// Where each bone sits in its parent at rest (scale 1: a figure of about 1.8 m).
engine::Vector3 HumanoidRestPosition(std::string_view boneName);

// Builds the bones under `root`, scaled by `scale`; returns the hips.
engine::GameObject* BuildHumanoidSkeleton(engine::GameObject* root, float scale = 1.0f);

// A bone (or any object) of that name anywhere below `root`, or null.
engine::Transform* FindBone(const engine::GameObject* root, std::string_view name);

}  // namespace content
