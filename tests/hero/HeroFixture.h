#pragma once
// A world with physics and animation, the game's data texts and content, and the managers set
// up the way a mission sets them up; BuildHero places the hero like the sandbox does.
#include <memory>
#include <string>

#include "game/characters/Gorsan.h"
#include "tests/support/GameWorld.h"

namespace hero_test {

class HeroFixture : public gorsan_test::GameWorldFixture {
 protected:
  HeroFixture();
  ~HeroFixture() override;

  // The hero at the origin on a floor, input on; null when he could not be built.
  gorsan::Gorsan* BuildHero();
  // A floor under the origin.
  void Floor();
  // An entry added to (or replacing one in) the shared "Weapons" dictionary.
  void SetWeaponData(const std::string& aName, const std::string& aEntryText);
  // Runs frames of `dt` and also lets the weapon's timers see that frame time.
  void Frames(int n, float dt = 0.02f) { Step(n, dt); }
};

}  // namespace hero_test
