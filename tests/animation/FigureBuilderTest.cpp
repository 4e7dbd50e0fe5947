// The visible figure: boxes on the bones, coloured per character type, following the animator.
#include <gtest/gtest.h>

#include "content/figures/FigureBuilder.h"
#include "content/figures/HumanoidSkeleton.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using namespace content;

namespace {

class FigureBuilderTest : public gorsan_test::WorldFixture {};

TEST_F(FigureBuilderTest, EveryBoneCarriesABoxInTheCharactersColours) {
  GameObject* soldier = GameObject::Create("Soldier");
  FigureLook look = LookForCharacter("EnemySoldier");
  // The helmet is a precondition, not the subject: the Helmet and Hair checks below hold just for
  // a look that wears one, so the test stops here if the look changes.
  ASSERT_TRUE(look.helmet);
  BuildFigure(soldier, look);
  for (std::string_view b : HumanoidBoneNames()) {
    std::vector<MeshRenderer*> parts;
    // The search goes down from the bone, so a parent bone can pass on a box further along its
    // chain. The torso check below is stricter and wants the renderer on the bone's own object.
    FindBone(soldier, b)->gameObject()->GetComponentsInChildren(parts);
    EXPECT_FALSE(parts.empty()) << b;
  }
  EXPECT_NE(FindBone(soldier, "Helmet"), nullptr);
  EXPECT_EQ(FindBone(soldier, "Hair"), nullptr);
  auto* torso = FindBone(soldier, "Torso")->gameObject()->GetComponent<MeshRenderer>();
  EXPECT_EQ(torso->sharedMaterial()->color, look.shirt);

  // Same look, same materials: figures batch together.
  GameObject* other = GameObject::Create("Other");
  BuildFigure(other, look);
  EXPECT_EQ(FindBone(other, "Torso")->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial(),
            torso->sharedMaterial());
}

TEST_F(FigureBuilderTest, BigBodiesAreScaledUp) {
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  BuildFigure(a, LookForCharacter("EnemySuit"));
  BuildFigure(b, LookForCharacter("EnemyJuggernaut"));
  // Both figures stand at the default position, so world heights compare as sizes. A suit's head
  // at 1.6 would need the other above 1.92.
  EXPECT_GT(FindBone(b, bone::Head)->position().y, FindBone(a, bone::Head)->position().y * 1.2f);
}

TEST_F(FigureBuilderTest, CopyOfAFigureAnimatesItsOwnBody) {
  GameObject* hero = GameObject::Create("Hero");
  BuildFigure(hero, LookForCharacter("Gorsan"), {"GorsanDeath"});
  // One frame runs before the copy, so the hero being copied has already been animated.
  Step();
  GameObject* copy = world->Instantiate(hero);
  auto* animator = copy->GetComponent<Animator>();
  animator->SetBool("Death1", true);
  Step(80);
  EXPECT_LT(FindBone(copy, "Pelvis")->position().y, 0.4f);
  // The hero must still stand. If the copy's animator had kept pointing at the hero's bones, this
  // pelvis would drop and the copy's would not.
  EXPECT_GT(FindBone(hero, "Pelvis")->position().y, 0.8f);
}

}  // namespace
