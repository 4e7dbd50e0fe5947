// Weapons: data, rate of fire and bursts, spread, ammunition, the muzzle and dropping.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/combat/ProjectileManager.h"
#include "game/combat/weapons/WeaponClasses.h"
#include "game/combat/weapons/WeaponManager.h"
#include "game/startup/GameData.h"
#include "game/startup/TypeRegistry.h"
#include "tests/hero/HeroFixture.h"

namespace hero_test {
namespace {

using namespace engine;

class WeaponTest : public HeroFixture {
 protected:
  // A weapon of the hero's kind in the hand of a bare figure.
  std::unique_ptr<Weapon> Make(const std::string& aClass, bool ai = false) {
    owner = world->CreateObject("Owner");
    data = std::make_shared<CharacterData>();
    data->prefab = "Gorsan";
    data->AI = ai;
    auto w = TypeRegistry::Create<Weapon>(aClass);
    EXPECT_TRUE(w) << aClass;
    if (w) w->Initialize(data, owner, nullptr);
    return w;
  }
  // Frames with the trigger held; counts the shots.
  int Hold(Weapon& w, int frames, float dt, bool fire = true) {
    HitData aim;
    int shots = 0;
    for (int i = 0; i < frames; ++i) {
      Time::deltaTime = dt;
      if (w.Update(fire, &aim)) ++shots;
    }
    return shots;
  }
  GameObject* owner = nullptr;
  std::shared_ptr<CharacterData> data;
};

TEST_F(WeaponTest, EveryWeaponNameHasItsClassAndItsData) {
  for (std::string_view name : EnumNames<WEAPONS>::names) {
    auto w = Make(std::string(name));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->initialized) << name;
    EXPECT_NE(w->prefab, "None") << name;
    EXPECT_GT(w->sourceRof, 0.0f) << name;
  }
  // The heavy pistol's model carries the pistol's animator flag.
  EXPECT_EQ(Make("Magnum")->type, "DesertEagle");
}

}  // namespace
}  // namespace hero_test
