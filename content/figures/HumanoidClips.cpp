/*
 * Creates the humanoid clips in code and hands out one shared set. Each clip ties bones to
 * functions of time, either waves computed from a phase or short lists of keyframes. Walking,
 * running and backing up come from one gait generator, weapon clips from arm poses, and hits and
 * deaths from a number that selects the variant. The weapon clips leave hips and legs alone, so
 * they describe only the upper body. MakeClips gathers everything, and StandardHumanoidClips runs
 * it once.
 */
#include "content/figures/HumanoidClips.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/figures/HumanoidSkeleton.h"

namespace content {

using engine::AnimationClip;
using engine::ClipPtr;
using engine::Constant;
using engine::Keyframes;
using engine::Vector3;

// Signs on this skeleton (left-handed, limbs hanging down the -Y axis at rest):
//   +X on a leg or arm swings it backwards, -X forwards; +X on a lower leg bends the knee,
//   -X on a lower arm bends the elbow; +X on the spine leans forwards; +Z on a limb moves it
//   towards +X (the figure's right); +Y turns towards the right.
namespace {
constexpr float kTau = 6.28318530718f;

// Filled by position in MakeClips, so the order of the fields matters: swapping two floats would
// still compile and quietly change every gait.
struct Gait {
  float length;      // seconds per cycle (two steps)
  float legSwing;    // degrees forward and back
  float kneeBend;    // degrees at the swing's middle
  float armSwing;
  float elbow;       // constant elbow bend
  float lean;        // spine forward lean
  float bob;         // hips up and down, metres
  float twist;       // hips turn with the stride
  float direction;   // +1 forwards, -1 backwards
};

// Derives a whole walking cycle from a few numbers. Every track reads the same phase, which keeps
// legs, arms, hips and spine in step, and the helpers take side +1 for left and -1 for right to
// put the two halves of the body in opposition.
std::shared_ptr<AnimationClip> GaitClip(const char* name, const Gait& g) {
  auto clip = std::make_shared<AnimationClip>(name, g.length, true);
  const float L = g.length;
  // Runs from 0 to a full turn over the clip, so the sines and cosines end where they began and
  // the loop has no jump.
  auto phase = [L](float t) { return kTau * t / L; };
  // At phase 0 the left foot is planted in front; a backwards gait runs the cycle in reverse.
  auto leg = [=](float side) {
    // The functions capture by value because the clip keeps them after this call has returned. For
    // the walk, the left thigh is at -26 degrees (forwards) and the right at +26 at phase 0, and
    // half a cycle later they have changed places.
    return [=](float t) {
      float p = phase(t) * g.direction;
      return Vector3(-g.legSwing * side * std::cos(p), 0.0f, 0.0f);
    };
  };
  // Bends the knee only while its leg is in the air, on top of a constant 5 degrees; the walk
  // peaks at 45. This is where `direction` shows: the cosine of the thigh is the same for p and
  // -p, but the sine flips, so going backwards the knee bends while the leg moves from front to
  // back instead of from back to front.
  auto knee = [=](float side) {
    return [=](float t) {
      float p = phase(t) * g.direction;
      return Vector3(5.0f + g.kneeBend * std::max(0.0f, -side * std::sin(p)), 0.0f, 0.0f);
    };
  };
  // Turns the foot against the knee by 40% of its bend, so the sole does not follow the whole
  // swing of the shin: 85 degrees of knee in the run give -34 here.
  auto foot = [=](float side) {
    return [=](float t) {
      float p = phase(t) * g.direction;
      return Vector3(-0.4f * g.kneeBend * std::max(0.0f, -side * std::sin(p)), 0.0f, 0.0f);
    };
  };
  // Has the opposite sign to the thigh of the same side, so each arm swings against its leg: at
  // phase 0 the left leg is in front and the left arm behind.
  auto arm = [=](float side) {
    return [=](float t) {
      float p = phase(t) * g.direction;
      return Vector3(g.armSwing * side * std::cos(p), 0.0f, side * 6.0f);
    };
  };
  clip->Rotate(bone::LeftUpperLeg, leg(1.0f)).Rotate(bone::RightUpperLeg, leg(-1.0f));
  clip->Rotate(bone::LeftLowerLeg, knee(1.0f)).Rotate(bone::RightLowerLeg, knee(-1.0f));
  clip->Rotate(bone::LeftFoot, foot(1.0f)).Rotate(bone::RightFoot, foot(-1.0f));
  clip->Rotate(bone::LeftUpperArm, arm(1.0f)).Rotate(bone::RightUpperArm, arm(-1.0f));
  clip->Rotate(bone::LeftLowerArm, Constant({-g.elbow, 0, 0}));
  clip->Rotate(bone::RightLowerArm, Constant({-g.elbow, 0, 0}));
  // The hips turn to the right while the left leg is in front, which adds to the stride.
  clip->Rotate(bone::Hips, [=](float t) {
    return Vector3(0.0f, g.twist * std::cos(phase(t) * g.direction), 0.0f);
  });
  // Lowest when both feet are down (phase 0 and half), highest while one leg passes the other.
  clip->Move(bone::Hips, [=](float t) { return Vector3(0.0f, -g.bob * std::cos(2.0f * phase(t)), 0.0f); });
  // Undoes 80% of the hip turn so that the chest keeps facing nearly ahead: in the run, hips at
  // +10 and spine at -8 leave 2 degrees.
  clip->Rotate(bone::Spine, [=](float t) {
    return Vector3(g.lean, -0.8f * g.twist * std::cos(phase(t) * g.direction), 0.0f);
  });
  // Takes back half of the forward lean to keep the gaze up: a lean of 14 gives -7.
  clip->Rotate(bone::Head, Constant({-0.5f * g.lean, 0, 0}));
  clip->AddEvent(0.0f, "PlaySFX", std::string(kFootstepSound));
  clip->AddEvent(0.5f, "PlaySFX", std::string(kFootstepSound));
  return clip;
}

// The thighs swing sideways in opposite directions, so the legs part and close again instead of
// striding. `side` mirrors the sideways motion; the knees and the height of the hips are the same
// for both directions.
std::shared_ptr<AnimationClip> StrafeClip(const char* name, float side) {
  // side -1 steps to the left, +1 to the right.
  const float L = 0.8f;
  auto clip = std::make_shared<AnimationClip>(name, L, true);
  auto phase = [L](float t) { return kTau * t / L; };
  clip->Rotate(bone::LeftUpperLeg, [=](float t) {
    return Vector3(-8.0f, 0.0f, side * 18.0f * std::sin(phase(t)));
  });
  clip->Rotate(bone::RightUpperLeg, [=](float t) {
    return Vector3(-8.0f, 0.0f, -side * 18.0f * std::sin(phase(t)));
  });
  // The knees take turns: the left bends up to 42 degrees while the cosine is positive, the right
  // while it is negative, and neither goes below 12.
  clip->Rotate(bone::LeftLowerLeg, [=](float t) {
    return Vector3(12.0f + 30.0f * std::max(0.0f, std::cos(phase(t))), 0, 0);
  });
  clip->Rotate(bone::RightLowerLeg, [=](float t) {
    return Vector3(12.0f + 30.0f * std::max(0.0f, -std::cos(phase(t))), 0, 0);
  });
  // Stays between 0.06 and 0.02 below the rest height, because the legs are never fully straight
  // in this clip.
  clip->Move(bone::Hips, [=](float t) { return Vector3(0, -0.04f - 0.02f * std::cos(2.0f * phase(t)), 0); });
  clip->Rotate(bone::Hips, [=](float t) { return Vector3(0, 0, side * 4.0f * std::sin(phase(t))); });
  clip->Rotate(bone::Spine, Constant({6.0f, 0.0f, -side * 6.0f}));
  clip->Rotate(bone::LeftUpperArm, Constant({-10.0f, 0.0f, -12.0f}));
  clip->Rotate(bone::RightUpperArm, Constant({-10.0f, 0.0f, 12.0f}));
  clip->Rotate(bone::LeftLowerArm, Constant({-35.0f, 0, 0}));
  clip->Rotate(bone::RightLowerArm, Constant({-35.0f, 0, 0}));
  clip->AddEvent(0.25f, "PlaySFX", std::string(kFootstepSound));
  clip->AddEvent(0.75f, "PlaySFX", std::string(kFootstepSound));
  return clip;
}

// Slow breathing on a three-second loop. All the waves complete whole cycles in that time, so the
// loop closes.
ClipPtr Idle() {
  const float L = 3.0f;
  auto clip = std::make_shared<AnimationClip>("Idle", L, true);
  auto breath = [L](float t) { return std::sin(kTau * t / L); };
  clip->Rotate(bone::Spine, [=](float t) { return Vector3(1.5f * breath(t), 0, 0); });
  // Tilts against the spine so that the parts above barely move: at full breath +1.5 and -2 leave
  // -0.5 degrees, and the head's own +1.5 brings it to +1.
  clip->Rotate(bone::Chest, [=](float t) { return Vector3(-2.0f * breath(t), 0, 0); });
  clip->Move(bone::Chest, [=](float t) { return Vector3(0, 0.006f * breath(t), 0); });
  // The sideways look is shifted by one radian, so the head does not turn in time with the breath.
  clip->Rotate(bone::Head, [=](float t) { return Vector3(1.5f * breath(t), 6.0f * std::sin(kTau * t / L + 1.0f), 0); });
  clip->Rotate(bone::LeftUpperArm, [=](float t) { return Vector3(2.0f, 0, -6.0f - 2.0f * breath(t)); });
  clip->Rotate(bone::RightUpperArm, [=](float t) { return Vector3(2.0f, 0, 6.0f + 2.0f * breath(t)); });
  clip->Rotate(bone::LeftLowerArm, Constant({-12.0f, 0, 0}));
  clip->Rotate(bone::RightLowerArm, Constant({-12.0f, 0, 0}));
  clip->Rotate(bone::LeftUpperLeg, Constant({0, 0, -3.0f}));
  clip->Rotate(bone::RightUpperLeg, Constant({0, 0, 3.0f}));
  return clip;
}

// The left leg is drawn up much further than the right, which gives a leap and not a hop. There
// are no keys that lead back to rest: the clip ends in the airborne pose.
ClipPtr Jump() {
  auto clip = std::make_shared<AnimationClip>("Jump", 0.4f, false);
  clip->Rotate(bone::LeftUpperLeg, Keyframes({{0, {0, 0, 0}}, {0.25f, {-60, 0, -4}}}));
  clip->Rotate(bone::LeftLowerLeg, Keyframes({{0, {10, 0, 0}}, {0.25f, {85, 0, 0}}}));
  clip->Rotate(bone::RightUpperLeg, Keyframes({{0, {0, 0, 0}}, {0.25f, {-20, 0, 4}}}));
  clip->Rotate(bone::RightLowerLeg, Keyframes({{0, {10, 0, 0}}, {0.25f, {50, 0, 0}}}));
  clip->Rotate(bone::LeftUpperArm, Keyframes({{0, {0, 0, 0}}, {0.2f, {-150, 0, -20}}}));
  clip->Rotate(bone::RightUpperArm, Keyframes({{0, {0, 0, 0}}, {0.2f, {-150, 0, 20}}}));
  clip->Rotate(bone::LeftLowerArm, Constant({-20, 0, 0}));
  clip->Rotate(bone::RightLowerArm, Constant({-20, 0, 0}));
  clip->Rotate(bone::Spine, Keyframes({{0, {10, 0, 0}}, {0.25f, {-6, 0, 0}}}));
  return clip;
}

// The arms are held out to the sides and flail on a short loop.
ClipPtr Fall() {
  const float L = 0.8f;
  auto clip = std::make_shared<AnimationClip>("Fall", L, true);
  auto w = [L](float t) { return std::sin(kTau * t / L); };
  clip->Rotate(bone::LeftUpperArm, [=](float t) { return Vector3(-20, 0, -75.0f - 15.0f * w(t)); });
  // The wave has the same sign on both arms, so they tip to the same side together: at its peak
  // the left is at -90 and the right at 60. A mirrored sign would make them flap in unison.
  clip->Rotate(bone::RightUpperArm, [=](float t) { return Vector3(-20, 0, 75.0f - 15.0f * w(t)); });
  clip->Rotate(bone::LeftLowerArm, Constant({-30, 0, 0}));
  clip->Rotate(bone::RightLowerArm, Constant({-30, 0, 0}));
  clip->Rotate(bone::LeftUpperLeg, [=](float t) { return Vector3(-25.0f + 12.0f * w(t), 0, -5); });
  clip->Rotate(bone::RightUpperLeg, [=](float t) { return Vector3(-25.0f - 12.0f * w(t), 0, 5); });
  clip->Rotate(bone::LeftLowerLeg, Constant({35, 0, 0}));
  clip->Rotate(bone::RightLowerLeg, Constant({35, 0, 0}));
  clip->Rotate(bone::Spine, Constant({-5, 0, 0}));
  return clip;
}

ClipPtr Land() {
  auto clip = std::make_shared<AnimationClip>("Land", 0.35f, false);
  // Gives all the joints the same timing, with the deepest point at 0.08 s and back to rest at
  // 0.35 s. The hips' drop below uses the same times; if they differed, the feet would leave the
  // ground or sink into it.
  auto crouch = [](float depth) {
    return Keyframes({{0, {0, 0, 0}}, {0.08f, {depth, 0, 0}}, {0.35f, {0, 0, 0}}});
  };
  clip->Move(bone::Hips, Keyframes({{0, {0, 0, 0}}, {0.08f, {0, -0.28f, 0}}, {0.35f, {0, 0, 0}}}));
  clip->Rotate(bone::LeftUpperLeg, crouch(-60));
  clip->Rotate(bone::RightUpperLeg, crouch(-60));
  clip->Rotate(bone::LeftLowerLeg, crouch(100));
  clip->Rotate(bone::RightLowerLeg, crouch(100));
  // The three leg angles cancel out, -60 + 100 - 40 = 0, so the soles stay level at the bottom of
  // the crouch. Change one and the others have to follow.
  clip->Rotate(bone::LeftFoot, crouch(-40));
  clip->Rotate(bone::RightFoot, crouch(-40));
  clip->Rotate(bone::Spine, crouch(25));
  clip->Rotate(bone::LeftUpperArm, Keyframes({{0, {-40, 0, -20}}, {0.35f, {0, 0, -6}}}));
  clip->Rotate(bone::RightUpperArm, Keyframes({{0, {-40, 0, 20}}, {0.35f, {0, 0, 6}}}));
  return clip;
}

ClipPtr Dive() {
  // A forward roll: the hips turn a full circle while the body tucks in.
  auto clip = std::make_shared<AnimationClip>("Dive", 0.7f, false);
  // The turn is given in degrees and ends at 360, the same orientation as the start. Reduced to a
  // rotation, both keys would be equal and the roll would vanish, so the angles themselves must be
  // interpolated.
  clip->Rotate(bone::Hips, Keyframes({{0, {0, 0, 0}}, {0.6f, {360, 0, 0}}}));
  // Low while the body is rolled up, then back to full height. The last key leaves the hips 0.6
  // ahead of where they started; nothing in the clip brings them back.
  clip->Move(bone::Hips, Keyframes({{0, {0, 0, 0}}, {0.2f, {0, -0.45f, 0.3f}}, {0.5f, {0, -0.45f, 0.6f}}, {0.7f, {0, 0, 0.6f}}}));
  // Folds the joint by 0.15 s, holds it until 0.5 s and opens it by the end, so every limb tucks
  // and untucks together.
  auto tuck = [](float v) { return Keyframes({{0, {0, 0, 0}}, {0.15f, {v, 0, 0}}, {0.5f, {v, 0, 0}}, {0.7f, {0, 0, 0}}}); };
  clip->Rotate(bone::LeftUpperLeg, tuck(-100));
  clip->Rotate(bone::RightUpperLeg, tuck(-100));
  clip->Rotate(bone::LeftLowerLeg, tuck(120));
  clip->Rotate(bone::RightLowerLeg, tuck(120));
  clip->Rotate(bone::Spine, tuck(40));
  clip->Rotate(bone::LeftUpperArm, tuck(-90));
  clip->Rotate(bone::RightUpperArm, tuck(-90));
  return clip;
}

// The body leans forward with the legs trailing. The knees are bent unequally and the thighs drift
// against each other, so the hovering pose does not look symmetrical.
ClipPtr JetpackFlight() {
  const float L = 1.2f;
  auto clip = std::make_shared<AnimationClip>("JetpackFlight", L, true);
  auto w = [L](float t) { return std::sin(kTau * t / L); };
  clip->Rotate(bone::Spine, Constant({12, 0, 0}));
  clip->Rotate(bone::LeftUpperLeg, [=](float t) { return Vector3(12.0f + 6.0f * w(t), 0, -4); });
  clip->Rotate(bone::RightUpperLeg, [=](float t) { return Vector3(18.0f - 6.0f * w(t), 0, 4); });
  clip->Rotate(bone::LeftLowerLeg, Constant({30, 0, 0}));
  clip->Rotate(bone::RightLowerLeg, Constant({40, 0, 0}));
  clip->Rotate(bone::LeftFoot, Constant({30, 0, 0}));
  clip->Rotate(bone::RightFoot, Constant({30, 0, 0}));
  // The arms mirror each other here, spreading and closing together, unlike the flailing of the
  // fall.
  clip->Rotate(bone::LeftUpperArm, [=](float t) { return Vector3(-25, 0, -35.0f - 5.0f * w(t)); });
  clip->Rotate(bone::RightUpperArm, [=](float t) { return Vector3(-25, 0, 35.0f + 5.0f * w(t)); });
  clip->Move(bone::Hips, [=](float t) { return Vector3(0, 0.04f * w(t), 0); });
  return clip;
}

ClipPtr Drive() {
  const float L = 2.0f;
  auto clip = std::make_shared<AnimationClip>("Drive", L, true);
  auto w = [L](float t) { return std::sin(kTau * t / L); };
  // Lowers the hips by about the length of a thigh, since the legs no longer hold the body up.
  clip->Move(bone::Hips, Constant({0, -0.42f, 0}));
  clip->Rotate(bone::LeftUpperLeg, Constant({-88, 0, -6}));
  clip->Rotate(bone::RightUpperLeg, Constant({-88, 0, 6}));
  // Thigh and shin nearly cancel, -88 + 85 = -3, so the thighs lie level and the shins hang almost
  // straight down, as on a seat.
  clip->Rotate(bone::LeftLowerLeg, Constant({85, 0, 0}));
  clip->Rotate(bone::RightLowerLeg, Constant({85, 0, 0}));
  clip->Rotate(bone::Spine, [=](float t) { return Vector3(-6, 0, 2.0f * w(t)); });
  clip->Rotate(bone::LeftUpperArm, Constant({-55, 0, -12}));
  clip->Rotate(bone::RightUpperArm, Constant({-55, 0, 12}));
  clip->Rotate(bone::LeftLowerArm, Constant({-35, 0, 0}));
  clip->Rotate(bone::RightLowerArm, Constant({-35, 0, 0}));
  return clip;
}

// ---- upper body

// Rises fast at a shot, then settles: 0 at t=0, peak after 30 ms.
float Kick(float t) { return t < 0.03f ? t / 0.03f : std::exp(-(t - 0.03f) / 0.06f); }

// Joint angles in degrees for holding a weapon. The left hand has no entry, so the weapon clips
// leave that bone alone.
struct ArmPose {
  Vector3 rightUpper, rightLower, rightHand, leftUpper, leftLower;
};

// Holds a pose with a slow sway of 1.5 degrees at both shoulders. The angles are added to the
// pose, so the clip passes through it exactly at its start. `p` is a reference, but the functions
// capture a copy of it, so the clip does not depend on the caller's object.
std::shared_ptr<AnimationClip> HoldClip(const char* name, const ArmPose& p) {
  const float L = 2.0f;
  auto clip = std::make_shared<AnimationClip>(name, L, true);
  auto sway = [L](float t) { return std::sin(kTau * t / L); };
  clip->Rotate(bone::RightUpperArm, [=](float t) { return p.rightUpper + Vector3(1.5f * sway(t), 0, 0); });
  clip->Rotate(bone::RightLowerArm, Constant(p.rightLower));
  clip->Rotate(bone::RightHand, Constant(p.rightHand));
  clip->Rotate(bone::LeftUpperArm, [=](float t) { return p.leftUpper + Vector3(1.5f * sway(t), 0, 0); });
  clip->Rotate(bone::LeftLowerArm, Constant(p.leftLower));
  return clip;
}

// One shot: it starts in the exact aimed pose, kicks within 30 ms and settles. By the end at 0.3 s
// the kick has dropped to about 1%, so there is no visible jump when the clip stops.
std::shared_ptr<AnimationClip> FireClip(const char* name, const ArmPose& p, float recoil) {
  auto clip = std::make_shared<AnimationClip>(name, 0.3f, false);
  clip->Rotate(bone::RightUpperArm, [=](float t) { return p.rightUpper + Vector3(0.5f * recoil * Kick(t), 0, 0); });
  // The forearm takes the whole recoil, while the shoulder gives way by half and the hand adds
  // another half. For the pistol that is 12.5 - 25 - 12.5 = -25 degrees along the arm, so the
  // muzzle climbs by the recoil value.
  clip->Rotate(bone::RightLowerArm, [=](float t) { return p.rightLower - Vector3(recoil * Kick(t), 0, 0); });
  clip->Rotate(bone::RightHand, [=](float t) { return p.rightHand - Vector3(0.5f * recoil * Kick(t), 0, 0); });
  clip->Rotate(bone::LeftUpperArm, [=](float t) { return p.leftUpper + Vector3(0.5f * recoil * Kick(t), 0, 0); });
  clip->Rotate(bone::LeftLowerArm, Constant(p.leftLower));
  clip->Rotate(bone::Chest, [=](float t) { return Vector3(-0.4f * recoil * Kick(t), 0, 0); });
  return clip;
}

// Aimed poses: the hand turns back by the arm's angles so the weapon points straight ahead.
constexpr ArmPose kPistolAim{{-88, 0, 4}, {0, 0, 0}, {88, 0, 0}, {-78, 32, 0}, {-15, 0, 0}};
// In each pose the X angles of the right arm add up to zero, here -30 - 35 + 65, which keeps the
// weapon level even when lowered. Anyone who changes the upper or lower arm has to correct the
// hand by the same amount.
constexpr ArmPose kPistolLow{{-30, 0, 8}, {-35, 0, 0}, {65, 0, 0}, {-5, 0, -6}, {-15, 0, 0}};
constexpr ArmPose kRifleAim{{-62, 0, 12}, {-48, 0, 0}, {110, 0, 0}, {-72, 30, 0}, {-25, 0, 0}};
constexpr ArmPose kRifleLow{{-35, 0, 12}, {-60, 0, 0}, {95, 0, 0}, {-45, 32, 0}, {-45, 0, 0}};
// The upper arm is spread 55 degrees to the side and the elbow folded by 120, which brings the
// hand up beside the shoulder; the hand's 140 levels the launcher again.
constexpr ArmPose kRpgAim{{-20, 0, 55}, {-120, 0, 0}, {140, 0, 0}, {-80, 25, 0}, {-20, 0, 0}};
constexpr ArmPose kRpgLow{{-15, 0, 50}, {-115, 0, 0}, {130, 0, 0}, {-40, 25, 0}, {-40, 0, 0}};

ClipPtr Throw() {
  auto clip = std::make_shared<AnimationClip>("Throw", 0.6f, false);
  // Wind up behind the head, over the top, follow through.
  clip->Rotate(bone::RightUpperArm, Keyframes({{0, {0, 0, 10}}, {0.22f, {150, 0, 20}}, {0.36f, {250, 0, 10}}, {0.6f, {290, 0, 6}}}));
  // The elbow folds during the wind-up and is almost straight at 0.36 s, as the arm comes over.
  // The upper arm's angle keeps growing past 180 up to 290 on purpose: written as -70, the same
  // final pose would make the arm swing back the way it came.
  clip->Rotate(bone::RightLowerArm, Keyframes({{0, {-20, 0, 0}}, {0.22f, {-70, 0, 0}}, {0.36f, {-5, 0, 0}}, {0.6f, {-15, 0, 0}}}));
  clip->Rotate(bone::LeftUpperArm, Keyframes({{0, {0, 0, -6}}, {0.22f, {-80, 0, -10}}, {0.45f, {10, 0, -20}}}));
  // Turns away to the left with the wind-up, then through to the right, so the throw comes from
  // the body and not just the arm.
  clip->Rotate(bone::Chest, Keyframes({{0, {0, 0, 0}}, {0.22f, {-8, -30, 0}}, {0.4f, {15, 25, 0}}, {0.6f, {0, 0, 0}}}));
  return clip;
}

// The number picks the reaction and also forms the clip name and the text of its reset event, so
// "Hit1" to "Hit4" must stay the same in both places.
ClipPtr Hit(int n) {
  auto clip = std::make_shared<AnimationClip>("Hit" + std::to_string(n), 0.45f, false);
  auto impulse = [](Vector3 peak) {
    return [peak](float t) {
      // Climbs to 1 in 0.06 s and falls back to 0 over the next 0.39 s, exactly the clip's 0.45 s.
      // The lower limit keeps the bones from swinging past rest if the time runs beyond the end.
      float k = t < 0.06f ? t / 0.06f : std::max(0.0f, 1.0f - (t - 0.06f) / 0.39f);
      // Eases the straight ramp at both ends: 0.25 becomes about 0.16, while 0, 0.5 and 1 stay as
      // they are. Every joint uses this curve, so they all peak at the same moment.
      return peak * (k * k * (3.0f - 2.0f * k));
    };
  };
  switch (n) {
    case 1:  // head snaps back
      clip->Rotate(bone::Head, impulse({-35, 0, 0}));
      clip->Rotate(bone::Neck, impulse({-15, 0, 0}));
      clip->Rotate(bone::Spine, impulse({-10, 0, 0}));
      break;
    case 2:  // chest punched back, arms thrown forward
      clip->Rotate(bone::Spine, impulse({-30, 0, 0}));
      clip->Rotate(bone::Chest, impulse({-18, 0, 0}));
      clip->Rotate(bone::Head, impulse({25, 0, 0}));
      clip->Move(bone::Hips, impulse({0, -0.08f, -0.12f}));
      clip->Rotate(bone::LeftUpperArm, impulse({-55, 0, -15}));
      clip->Rotate(bone::RightUpperArm, impulse({-55, 0, 15}));
      break;
    default: {  // struck on the left (3) or the right (4) side: bends away
      float side = n == 3 ? -1.0f : 1.0f;
      clip->Rotate(bone::Spine, impulse({-6, side * 20, side * 18}));
      clip->Rotate(bone::Head, impulse({0, 0, side * 15}));
      // Only the arm on the struck side flies outwards.
      clip->Rotate(side < 0 ? bone::LeftUpperArm : bone::RightUpperArm, impulse({0, 0, side * 45}));
      clip->Move(bone::Hips, impulse({side * 0.06f, -0.04f, 0}));
      break;
    }
  }
  // Shared by all the variants: the knees give a little whatever was hit.
  clip->Rotate(bone::LeftLowerLeg, impulse({20, 0, 0}));
  clip->Rotate(bone::RightLowerLeg, impulse({20, 0, 0}));
  // Clears the flag that started the reaction, so the next hit can start it again.
  clip->AddEvent(0.1f, "ResetAnimation", std::string("Hit" + std::to_string(n)));
  return clip;
}

// The clips do not loop, and their last keys leave the body on the ground instead of returning it
// to rest. The fourth is longer because it pauses on the knees; any number other than 1 to 3 gets
// that same motion.
ClipPtr Death(int n) {
  auto clip = std::make_shared<AnimationClip>("Death" + std::to_string(n), n == 4 ? 1.6f : 1.1f, false);
  using K = std::vector<engine::Keyframe>;
  // Names the list type so that a nested brace list can be passed here, and moves it on without a
  // copy.
  auto keys = [](K k) { return Keyframes(std::move(k)); };
  switch (n) {
    case 1:  // knees give, falls on the back
      // The body lands at 0.75 s, bounces up 0.06 by 0.85 s and settles. The hips' rotation has
      // keys at the same 0.3 and 0.75 s, so the back is nearly flat at the moment of impact.
      clip->Move(bone::Hips, keys({{0, {0, 0, 0}}, {0.3f, {0, -0.22f, -0.05f}}, {0.75f, {0, -0.82f, -0.55f}}, {0.85f, {0, -0.76f, -0.6f}}, {1.0f, {0, -0.82f, -0.62f}}}));
      clip->Rotate(bone::Hips, keys({{0, {0, 0, 0}}, {0.3f, {-12, 0, 0}}, {0.75f, {-84, 0, 0}}, {1.0f, {-88, 0, 0}}}));
      clip->Rotate(bone::LeftUpperArm, keys({{0, {0, 0, 0}}, {0.6f, {-40, 0, -80}}, {1.0f, {-10, 0, -85}}}));
      clip->Rotate(bone::RightUpperArm, keys({{0, {0, 0, 0}}, {0.6f, {-40, 0, 80}}, {1.0f, {-10, 0, 85}}}));
      clip->Rotate(bone::LeftUpperLeg, keys({{0, {0, 0, 0}}, {0.3f, {-30, 0, 0}}, {1.0f, {-12, 0, -8}}}));
      clip->Rotate(bone::RightUpperLeg, keys({{0, {0, 0, 0}}, {0.3f, {-20, 0, 0}}, {1.0f, {-25, 0, 8}}}));
      clip->Rotate(bone::LeftLowerLeg, keys({{0, {0, 0, 0}}, {0.3f, {50, 0, 0}}, {1.0f, {15, 0, 0}}}));
      clip->Rotate(bone::RightLowerLeg, keys({{0, {0, 0, 0}}, {0.3f, {40, 0, 0}}, {1.0f, {35, 0, 0}}}));
      clip->Rotate(bone::Head, keys({{0, {0, 0, 0}}, {0.75f, {-20, 0, 0}}, {1.0f, {-5, 15, 0}}}));
      break;
    case 2:  // pitches forwards onto the face, arms stretched ahead
      // The counterpart of the first fall: the hips travel forwards and pitch to +88 instead of
      // -88, with a similar small bounce after 0.8 s.
      clip->Move(bone::Hips, keys({{0, {0, 0, 0}}, {0.3f, {0, -0.2f, 0.05f}}, {0.8f, {0, -0.82f, 0.55f}}, {0.9f, {0, -0.77f, 0.58f}}, {1.05f, {0, -0.83f, 0.6f}}}));
      clip->Rotate(bone::Hips, keys({{0, {0, 0, 0}}, {0.3f, {15, 0, 0}}, {0.8f, {86, 0, 0}}, {1.05f, {88, 0, 0}}}));
      clip->Rotate(bone::LeftUpperArm, keys({{0, {0, 0, 0}}, {0.7f, {-150, 0, -20}}, {1.0f, {-165, 0, -25}}}));
      clip->Rotate(bone::RightUpperArm, keys({{0, {0, 0, 0}}, {0.7f, {-150, 0, 20}}, {1.0f, {-165, 0, 25}}}));
      clip->Rotate(bone::LeftLowerLeg, keys({{0, {0, 0, 0}}, {0.3f, {45, 0, 0}}, {1.0f, {10, 0, 0}}}));
      clip->Rotate(bone::RightLowerLeg, keys({{0, {0, 0, 0}}, {0.3f, {35, 0, 0}}, {1.0f, {20, 0, 0}}}));
      clip->Rotate(bone::Head, keys({{0, {0, 0, 0}}, {1.0f, {-25, -20, 0}}}));
      break;
    case 3:  // spins to the left and collapses on the side
      clip->Move(bone::Hips, keys({{0, {0, 0, 0}}, {0.35f, {0, -0.3f, 0}}, {0.85f, {-0.3f, -0.8f, -0.2f}}, {1.1f, {-0.35f, -0.82f, -0.2f}}}));
      // The turn to the left comes first, -60 degrees by 0.35 s while the body is still fairly
      // upright; most of the tipping over follows after that.
      clip->Rotate(bone::Hips, keys({{0, {0, 0, 0}}, {0.35f, {-10, -60, 0}}, {0.85f, {-70, -110, 30}}, {1.1f, {-85, -120, 30}}}));
      clip->Rotate(bone::LeftUpperArm, keys({{0, {0, 0, 0}}, {0.5f, {-30, 0, -90}}, {1.1f, {-60, 0, -40}}}));
      clip->Rotate(bone::RightUpperArm, keys({{0, {0, 0, 0}}, {0.5f, {-30, 0, 60}}, {1.1f, {-90, 0, 30}}}));
      clip->Rotate(bone::LeftLowerLeg, keys({{0, {0, 0, 0}}, {0.35f, {60, 0, 0}}, {1.1f, {40, 0, 0}}}));
      clip->Rotate(bone::RightLowerLeg, keys({{0, {0, 0, 0}}, {0.35f, {30, 0, 0}}, {1.1f, {70, 0, 0}}}));
      break;
    default:  // drops to the knees, then falls forwards
      // Equal keys at 0.4 and 0.8 s hold the hips still at kneeling height; the fall itself takes
      // only from 0.8 to 1.35 s.
      clip->Move(bone::Hips, keys({{0, {0, 0, 0}}, {0.4f, {0, -0.42f, -0.1f}}, {0.8f, {0, -0.42f, -0.1f}}, {1.35f, {0, -0.8f, 0.45f}}, {1.6f, {0, -0.82f, 0.48f}}}));
      clip->Rotate(bone::Hips, keys({{0, {0, 0, 0}}, {0.4f, {0, 0, 0}}, {0.8f, {10, 0, 0}}, {1.35f, {84, 0, 0}}, {1.6f, {88, 0, 0}}}));
      clip->Rotate(bone::LeftUpperLeg, keys({{0, {0, 0, 0}}, {0.4f, {5, 0, 0}}, {0.8f, {-10, 0, 0}}, {1.35f, {0, 0, 0}}}));
      clip->Rotate(bone::RightUpperLeg, keys({{0, {0, 0, 0}}, {0.4f, {5, 0, 0}}, {0.8f, {-10, 0, 0}}, {1.35f, {0, 0, 0}}}));
      // With the thighs nearly upright, about 95 degrees at the knee lays the shins along the
      // ground. They straighten again as the body tips forwards.
      clip->Rotate(bone::LeftLowerLeg, keys({{0, {0, 0, 0}}, {0.4f, {95, 0, 0}}, {0.8f, {100, 0, 0}}, {1.35f, {20, 0, 0}}}));
      clip->Rotate(bone::RightLowerLeg, keys({{0, {0, 0, 0}}, {0.4f, {95, 0, 0}}, {0.8f, {100, 0, 0}}, {1.35f, {20, 0, 0}}}));
      // Sags backwards on reaching the knees, then leans forwards just before the hips start to
      // tip, which leads into the fall.
      clip->Rotate(bone::Spine, keys({{0, {0, 0, 0}}, {0.4f, {-15, 0, 0}}, {0.8f, {20, 0, 0}}, {1.6f, {5, 0, 0}}}));
      clip->Rotate(bone::Head, keys({{0, {0, 0, 0}}, {0.4f, {-30, 0, 0}}, {0.8f, {30, 0, 0}}, {1.6f, {-20, 30, 0}}}));
      clip->Rotate(bone::LeftUpperArm, keys({{0, {0, 0, 0}}, {0.8f, {-10, 0, -10}}, {1.35f, {-60, 0, -30}}}));
      clip->Rotate(bone::RightUpperArm, keys({{0, {0, 0, 0}}, {0.8f, {-10, 0, 10}}, {1.35f, {-60, 0, 30}}}));
      break;
  }
  return clip;
}

HumanoidClips MakeClips() {
  HumanoidClips c;
  c.idle = Idle();
  // In field order: length, leg swing, knee bend, arm swing, elbow, lean, bob, twist, direction.
  c.walk = GaitClip("Walk", {1.0f, 26, 40, 22, 15, 3, 0.025f, 6, 1});
  c.run = GaitClip("Run", {0.64f, 48, 85, 40, 80, 14, 0.05f, 10, 1});
  // The last value reverses the cycle, and the negative lean tips the spine slightly back.
  c.backwards = GaitClip("Backwards", {1.1f, 22, 35, 15, 20, -4, 0.02f, 5, -1});
  c.strafeLeft = StrafeClip("StrafeLeft", -1.0f);
  c.strafeRight = StrafeClip("StrafeRight", 1.0f);
  c.jump = Jump();
  c.fall = Fall();
  c.land = Land();
  c.dive = Dive();
  c.jetpack = JetpackFlight();
  c.drive = Drive();
  // Holding uses the lowered pose and firing the aimed one, so the move between them is not part
  // of either clip.
  c.pistolHold = HoldClip("PistolHold", kPistolLow);
  c.pistolFire = FireClip("PistolFire", kPistolAim, 25.0f);
  c.rifleHold = HoldClip("RifleHold", kRifleLow);
  c.rifleFire = FireClip("RifleFire", kRifleAim, 12.0f);
  c.rpgHold = HoldClip("RpgHold", kRpgLow);
  c.rpgFire = FireClip("RpgFire", kRpgAim, 30.0f);
  c.throwExplosive = Throw();
  for (int i = 0; i < 4; ++i) {
    // The arrays count from 0 and the variants from 1, so index 0 holds "Hit1" and "Death1".
    c.hit[size_t(i)] = Hit(i + 1);
    c.death[size_t(i)] = Death(i + 1);
  }
  return c;
}
}  // namespace

const HumanoidClips& StandardHumanoidClips() {
  // Built on the first call and kept until the program ends; the language makes this first call
  // safe across threads. All figures share these clips, so nothing that belongs to a single figure
  // may be stored in them.
  static const HumanoidClips clips = MakeClips();
  return clips;
}

}  // namespace content
