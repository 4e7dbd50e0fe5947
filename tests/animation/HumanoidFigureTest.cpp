// The humanoid skeleton, its procedural clips and the standard controller: each pose must read
// on screen, so the checks look at where the bones end up in the world.
#include <gtest/gtest.h>

#include <string>

#include "engine/world/EngineState.h"
#include "content/figures/HumanoidClips.h"
#include "content/figures/HumanoidController.h"
#include "content/figures/HumanoidSkeleton.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace content;

namespace {

// Stands in for the character's own receiver and just records what the animator sends. It does not
// clear any flag when told to reset, so the tests must do that themselves.
class Receiver final : public Component {
  GORSAN_CLONEABLE(Receiver)
 public:
  int footsteps = 0;
  std::vector<std::string> resets;
  bool OnMessage(std::string_view name, const MessageArg& arg) override {
    // The pointer form of any_cast gives null for an argument of another type instead of throwing,
    // so messages without a string pass by uncounted.
    const auto* s = std::any_cast<std::string>(&arg);
    if (name == "PlaySFX" && s && *s == kFootstepSound) ++footsteps;
    if (name == "ResetAnimation" && s) resets.push_back(*s);
    return true;
  }
};

class FigureTest : public gorsan_test::WorldFixture {
 protected:
  // Bones come first, then the animator, then its controller. The death test builds its extra
  // bodies in the same order.
  FigureTest() {
    root = GameObject::Create("Figure");
    BuildHumanoidSkeleton(root);
    receiver = root->AddComponent<Receiver>();
    animator = root->AddComponent<Animator>();
    animator->SetController(BuildHumanoidController());
  }
  Vector3 At(std::string_view bone) const { return FindBone(root, bone)->position(); }
  // Maps an Euler angle of 0 to 360 onto -180 to 180, so 350 reads as -10 while 60 stays 60.
  // Without it a slight backward bend would count as a huge one and win the maximum in the gait
  // test.
  float LocalPitch(std::string_view bone) const {
    float x = FindBone(root, bone)->localEulerAngles().x;
    return x > 180.0f ? x - 360.0f : x;
  }
  GameObject* root;
  Receiver* receiver;
  Animator* animator;
};

TEST_F(FigureTest, SkeletonStandsOnTheGroundWithNamedBones) {
  for (std::string_view name : HumanoidBoneNames()) EXPECT_NE(FindBone(root, name), nullptr) << name;
  // The foot bone sits a little above the sole, so standing on the ground means a height near
  // 0.06, not 0.
  EXPECT_NEAR(At(bone::LeftFoot).y, 0.06f, 0.01f);
  EXPECT_GT(At(bone::Head).y, 1.5f);
  EXPECT_LT(At(bone::LeftHand).x, 0.0f);  // left is -X
  EXPECT_GT(At(bone::RightHand).x, 0.0f);
}

TEST_F(FigureTest, WalkAndRunSwingTheLegsInOppositionAndRunBendsMore) {
  // The cycle is the length of one full stride in seconds. Sampling exactly one cycle, 50 frames
  // for the walk and 32 for the run, catches both legs at their furthest wherever the clip starts.
  struct Gait { float vertical; float cycle; float minStride; } gaits[] = {{0.5f, 1.0f, 0.25f}, {1.0f, 0.64f, 0.45f}};
  float kneeMax[2] = {0, 0};
  for (int g = 0; g < 2; ++g) {
    animator->Play("Locomotion");
    animator->SetFloat("Vertical", gaits[g].vertical);
    // The starting values lie far below any real distance, so the first frame replaces them. Both
    // maxima come from the same signed gap, once as is and once negated, which shows that the lead
    // changes from one foot to the other.
    float leftAhead = -1e9f, rightAhead = -1e9f;
    for (int f = 0; f < int(gaits[g].cycle / 0.02f); ++f) {
      Step();
      float d = At(bone::LeftFoot).z - At(bone::RightFoot).z;
      leftAhead = std::max(leftAhead, d);
      rightAhead = std::max(rightAhead, -d);
      kneeMax[g] = std::max(kneeMax[g], LocalPitch(bone::LeftLowerLeg));
    }
    EXPECT_GT(leftAhead, gaits[g].minStride) << gaits[g].vertical;
    EXPECT_GT(rightAhead, gaits[g].minStride) << gaits[g].vertical;
  }
  // The margin is in degrees: if the walking knee peaks at 40, the running knee has to pass 60.
  EXPECT_GT(kneeMax[1], kneeMax[0] + 20.0f);
}

TEST_F(FigureTest, WalkingPlaysTwoFootstepsPerCycle) {
  animator->SetFloat("Vertical", 0.5f);
  Step(100);  // two seconds, two cycles of the walk
  // Two steps in each of two cycles make four. The fifth is allowed because the window can catch
  // one more step on its edge.
  EXPECT_GE(receiver->footsteps, 4);
  EXPECT_LE(receiver->footsteps, 5);
}

TEST_F(FigureTest, SidestepsAndBackwardsMoveTheFeetTheRightWay) {
  // Left, right, then straight back. Each case sets both inputs, so nothing is left over from the
  // case before.
  struct Case { float h, v; } cases[] = {{-1, 0}, {1, 0}, {0, -1}};
  for (const Case& c : cases) {
    animator->Play("Locomotion");
    animator->SetFloat("Horizontal", c.h);
    animator->SetFloat("Vertical", c.v);
    float spread = 0, reach = 0;
    for (int f = 0; f < 60; ++f) {
      Step();
      // The gap is signed, right foot minus left, so crossed feet count as negative and cannot
      // pass for a wide step.
      spread = std::max(spread, At(bone::RightFoot).x - At(bone::LeftFoot).x);
      reach = std::max(reach, std::abs(At(bone::LeftFoot).z - At(bone::RightFoot).z));
    }
    if (c.h != 0) EXPECT_GT(spread, 0.45f) << c.h;  // feet part sideways
    else EXPECT_GT(reach, 0.25f);
  }
}

TEST_F(FigureTest, EveryDeathEndsLyingOnTheGroundAndStays) {
  for (int r = 1; r <= 4; ++r) {
    engine::ResetEngineState();
    // A body stays in its death, as the checks below demand, so one figure could not go through
    // all four. Each round builds a new one.
    GameObject* body = GameObject::Create("Body" + std::to_string(r));
    BuildHumanoidSkeleton(body);
    auto* a = body->AddComponent<Animator>();
    a->SetController(BuildHumanoidController());
    // A weapon is held while dying, so the body has to go down even with an upper body pose asked
    // for.
    a->SetBool("AK47", true);
    a->SetBool("Death" + std::to_string(r), true);
    Step(100);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Death" + std::to_string(r)));
    // Heights are taken after 100 frames, two seconds, when the fall should be over. They also
    // serve as the reference for the later check that the body stays put.
    float hips = FindBone(body, bone::Hips)->position().y;
    float head = FindBone(body, bone::Head)->position().y;
    EXPECT_LT(hips, 0.35f) << r;
    EXPECT_LT(head, 0.45f) << r;
    a->SetBool("Hit2", true);  // a corpse does not flinch
    Step(100);
    EXPECT_NEAR(FindBone(body, bone::Hips)->position().y, hips, 1e-3f) << r;
  }
  Step();
}

TEST_F(FigureTest, HeroDeathStatesCarryTheHeroPrefix) {
  auto hero = BuildHumanoidController({"GorsanDeath"});
  // The results are compared as handles, not by content: a different prefix must give another
  // controller, while the same prefix must give the very same one back.
  EXPECT_NE(hero, BuildHumanoidController());
  EXPECT_EQ(hero, BuildHumanoidController({"GorsanDeath"}));
  animator->SetController(hero);
  // Takes the upper body layer out of the pose, so the hips are judged on the base layer alone.
  animator->SetLayerWeight(kUpperBodyLayer, 0.0f);
  animator->SetBool("Death3", true);
  // The flag keeps its plain name while the state carries the prefix: the bool is Death3, the
  // state GorsanDeath3.
  animator->Play("GorsanDeath3");
  Step(80);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("GorsanDeath3"));
  EXPECT_LT(At(bone::Hips).y, 0.35f);
}

TEST_F(FigureTest, HitFlagPlaysTheReactionClearsItselfAndReturns) {
  Step(5);
  // Taken after a few frames, so the comparison starts from the idle pose as the animator plays
  // it. Figures face +Z, so a head thrown back has a smaller z.
  float headRest = At(bone::Head).z;
  animator->SetBool("Hit1", true);
  Step(8);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Hit1"));
  EXPECT_LT(At(bone::Head).z, headRest - 0.03f);  // the head snaps back
  // Exactly one message although the flag stayed set for all eight frames. A second one would mean
  // the reaction was entered again.
  ASSERT_EQ(receiver->resets.size(), 1u);
  EXPECT_EQ(receiver->resets[0], "Hit1");
  animator->SetBool("Hit1", false);  // what the character's receiver does
  Step(50);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
}

TEST_F(FigureTest, JumpTucksTheLegsFallFlailsLandCrouches) {
  Step(5);
  float footRest = At(bone::LeftFoot).y;
  float hipsRest = At(bone::Hips).y;
  animator->SetBool("Jump", true);
  // The flag is held all along and time alone moves the state on: Jump at 15 frames (0.3 s), Fall
  // by 45 (0.9 s).
  Step(15);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
  EXPECT_GT(At(bone::LeftFoot).y, footRest + 0.2f);
  Step(30);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Fall"));
  EXPECT_LT(At(bone::LeftHand).x, -0.4f);  // arms out
  animator->SetBool("Jump", false);
  // Clearing the flag means touching down. Five frames are enough to reach the crouch and few
  // enough not to have left it.
  Step(5);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Land"));
  EXPECT_LT(At(bone::Hips).y, hipsRest - 0.15f);
  Step(40);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Locomotion"));
}

TEST_F(FigureTest, WeaponFlagsPickTheUpperBodyPoseAndEachShotKicks) {
  // The reach is the least distance, along z, of the weapon hand ahead of the chest. Two rifles
  // share one hold and one fire state, so the flags and the poses are not one to one.
  struct Case { const char* weapon; const char* hold; const char* fire; float reach; } cases[] = {
      {"DesertEagle", "PistolHold", "PistolFire", 0.4f},
      {"AK47", "RifleHold", "RifleFire", 0.3f},
      {"Remington", "RifleHold", "RifleFire", 0.3f},
      {"Rpg", "RpgHold", "RpgFire", 0.15f}};  // on the shoulder
  animator->SetFloat("Vertical", 1.0f);  // aiming holds while running
  for (const Case& c : cases) {
    animator->SetBool(c.weapon, true);
    Step(20);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(kUpperBodyLayer).IsName(c.hold)) << c.weapon;
    animator->SetBool("Fire1", true);
    Step(10);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(kUpperBodyLayer).IsName(c.fire)) << c.weapon;
    // Aimed: the weapon hand is in front of the chest and pointing ahead.
    EXPECT_GT(At(bone::RightHand).z - At(bone::Chest).z, c.reach) << c.weapon;
    Vector3 aim = FindBone(root, bone::RightHand)->forward();
    // The z part of a unit vector is the cosine of its angle to +Z, so 0.85 allows the hand to
    // point about 32 degrees off.
    EXPECT_GT(aim.z, 0.85f) << c.weapon;
    // Kept after ten frames of firing, when the first kick has died down. The restarted state is
    // measured against this rotation.
    Quaternion settled = FindBone(root, bone::RightLowerArm)->localRotation();
    // A shot restarts the layer's state: the kick shows on the forearm.
    animator->PlayHash(animator->GetCurrentAnimatorStateInfo(kUpperBodyLayer).nameHash, kUpperBodyLayer, 0.0f);
    Step(2);
    // The angle between two rotations is in degrees and has no direction, so a kick either way
    // counts. Two frames, 0.04 s, catch it near its start.
    EXPECT_GT(Quat::Angle(FindBone(root, bone::RightLowerArm)->localRotation(), settled), 5.0f)
        << c.weapon;
    // Both flags are cleared and the layer must be back at Empty before the next case. Otherwise
    // two weapon flags would be set at once and the hold under test would be unclear.
    animator->SetBool("Fire1", false);
    animator->SetBool(c.weapon, false);
    Step(20);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(kUpperBodyLayer).IsName("Empty")) << c.weapon;
  }
}

TEST_F(FigureTest, ThrowPlaysToItsEndThenTheWeaponComesBack) {
  animator->SetBool("AK47", true);
  Step(10);
  // The weapon flag stays set through the throw, which is why the layer can go back to RifleHold
  // with no further call.
  animator->SetTrigger("Throw");
  Step(12);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(kUpperBodyLayer).IsName("Throw"));
  EXPECT_GT(At(bone::RightHand).y, At(bone::Head).y - 0.1f);  // arm up by the head
  Step(60);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(kUpperBodyLayer).IsName("RifleHold"));
}

TEST_F(FigureTest, IdleBreathesJetpackAndDriveHoldTheirPoses) {
  Step(37);  // a quarter of the breath: chest up; three quarters: down
  float chestA = At(bone::Chest).y;
  // The two samples lie 75 frames, 1.5 s, apart: half a breath, where the chest heights differ
  // most. A whole breath apart they would be equal and the check would see nothing.
  Step(75);
  EXPECT_GT(std::abs(At(bone::Chest).y - chestA), 0.004f);  // breathing moves the chest
  animator->SetBool("Jump", true);
  // With both flags set the flight must win over the fall: half a second of Jump alone would be on
  // its way to Fall.
  animator->SetBool("Jetpack", true);
  Step(30);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("JetpackFlight"));
  EXPECT_LT(At(bone::LeftFoot).z, At(bone::LeftUpperLeg).z);  // legs trail behind
  // The flight flags go off before Drive goes on, so the seated pose is reached with nothing else
  // asking for the base layer.
  animator->SetBool("Jetpack", false);
  animator->SetBool("Jump", false);
  animator->SetBool("Drive", true);
  Step(40);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Drive"));
  EXPECT_GT(At(bone::LeftLowerLeg).z - At(bone::LeftUpperLeg).z, 0.3f);  // thighs forward: seated
}

}  // namespace
