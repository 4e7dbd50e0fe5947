/*
 * Builds the animator state graph for humanoid figures and caches one controller per death-state
 * prefix. BuildHumanoidController looks the prefix up under a lock and, on a miss, runs Make,
 * which declares the parameters, fills the base layer, then the upper-body layer, and finishes
 * with Build. The base layer chooses movement, hit and death states from flags, while the
 * upper-body layer handles weapon and throw poses on a masked set of bones. States, parameters and
 * transitions refer to each other by name, so a renamed string must change everywhere.
 */
#include "content/figures/HumanoidController.h"

#include <array>
#include <map>
#include <mutex>

#include "content/figures/HumanoidClips.h"
#include "content/figures/HumanoidSkeleton.h"

namespace content {

using engine::AnimatorController;
using engine::AnimatorLayer;
using engine::AnimatorState;
using engine::AnimatorTransition;
using engine::ControllerPtr;

namespace {

// The family is a name prefix: appending "Hold" or "Fire" must give a state that AddUpperBodyLayer
// adds.
struct WeaponFamily {
  const char* weapon;  // the weapon's animator flag
  const char* family;  // "Pistol", "Rifle" or "Rpg"
};
constexpr std::array<WeaponFamily, 5> kWeapons{{{"DesertEagle", "Pistol"},
                                                {"Magnum", "Pistol"},
                                                {"Remington", "Rifle"},
                                                {"AK47", "Rifle"},
                                                {"Rpg", "Rpg"}}};

void AddParameters(AnimatorController& c) {
  c.AddFloat("Horizontal").AddFloat("Vertical");
  c.AddBool("Jump").AddBool("Fire1").AddBool("Fire3").AddBool("Jetpack").AddBool("Drive");
  for (const WeaponFamily& w : kWeapons) c.AddBool(w.weapon);
  for (int i = 1; i <= 4; ++i) {
    c.AddBool("Hit" + std::to_string(i));
    c.AddBool("Death" + std::to_string(i));
  }
  c.AddTrigger("Throw");
}

// Adds one negated condition per death flag, so a hit or a vehicle cannot pull a dead figure out
// of its death state. Returning the reference lets it wrap a finished builder chain.
AnimatorTransition& NotDead(AnimatorTransition& t) {
  for (int i = 1; i <= 4; ++i) t.IfNot("Death" + std::to_string(i));
  return t;
}

// The prefix renames only the death states; the flags keep their names. With "GorsanDeath", flag
// "Death2" leads to state "GorsanDeath2".
void AddBaseLayer(AnimatorController& c, const HumanoidClips& clips, const std::string& deathPrefix) {
  AnimatorLayer& base = c.AddLayer("Base");
  base.defaultState = "Locomotion";
  // Axes -1..1: half forward walks, full forward runs.
  base.AddBlendState("Locomotion", "Horizontal", "Vertical",
                     {{clips.idle, {0, 0}},
                      {clips.walk, {0, 0.5f}},
                      {clips.run, {0, 1}},
                      {clips.backwards, {0, -1}},
                      {clips.strafeLeft, {-1, 0}},
                      {clips.strafeRight, {1, 0}}});
  base.AddState("Jump", clips.jump);
  base.AddState("Fall", clips.fall);
  base.AddState("Land", clips.land);
  base.AddState("Dive", clips.dive).fullBody = true;
  base.AddState("JetpackFlight", clips.jetpack);
  base.AddState("Drive", clips.drive).fullBody = true;
  // State numbers start at 1 and the clip arrays at 0, so "Hit3" plays hit[2], the left side.
  for (int i = 1; i <= 4; ++i) {
    base.AddState("Hit" + std::to_string(i), clips.hit[size_t(i - 1)]).fullBody = true;
    base.AddState(deathPrefix + std::to_string(i), clips.death[size_t(i - 1)]).fullBody = true;
  }

  // Deaths first: they win over everything and never leave.
  for (int i = 1; i <= 4; ++i)
    base.AddAnyStateTransition(deathPrefix + std::to_string(i)).If("Death" + std::to_string(i)).Duration(0.1f);
  for (int i = 1; i <= 4; ++i)
    NotDead(base.AddAnyStateTransition("Hit" + std::to_string(i)).If("Hit" + std::to_string(i)).Duration(0.05f));
  NotDead(base.AddAnyStateTransition("Drive").If("Drive").Duration(0.2f));

  // An unknown name yields the first state instead of failing, so a misspelt name would attach its
  // transitions there.
  auto state = [&](const char* name) -> AnimatorState& {
    for (AnimatorState& s : base.states)
      if (s.name == name) return s;
    return base.states.front();
  };
  AnimatorState& loco = state("Locomotion");
  // With Jetpack and Jump both set, this and the next transition both match, so the stricter one
  // is listed first.
  loco.AddTransition("JetpackFlight").If("Jetpack").If("Jump").Duration(0.2f);
  loco.AddTransition("Jump").If("Jump").Duration(0.1f);
  loco.AddTransition("Dive").If("Fire3").Duration(0.1f);
  AnimatorState& jump = state("Jump");
  jump.AddTransition("JetpackFlight").If("Jetpack").Duration(0.2f);
  // Jump means "not grounded": clearing it lands the figure, while a jump clip that ends with it
  // still set goes on to Fall.
  jump.AddTransition("Land").IfNot("Jump").Duration(0.05f);
  jump.AddTransition("Fall").If("Jump").ExitTime(1.0f).Duration(0.25f);
  AnimatorState& fall = state("Fall");
  fall.AddTransition("JetpackFlight").If("Jetpack").Duration(0.2f);
  fall.AddTransition("Land").IfNot("Jump").Duration(0.05f);
  AnimatorState& jet = state("JetpackFlight");
  jet.AddTransition("Land").IfNot("Jump").Duration(0.1f);
  jet.AddTransition("Fall").IfNot("Jetpack").Duration(0.3f);
  AnimatorState& land = state("Land");
  land.AddTransition("Jump").If("Jump").Duration(0.1f);
  land.AddTransition("Locomotion").ExitTime(1.0f).Duration(0.15f);
  state("Dive").AddTransition("Locomotion").ExitTime(1.0f).Duration(0.15f);
  state("Drive").AddTransition("Locomotion").IfNot("Drive").Duration(0.2f);
  // The hit flag has to be cleared by the time the clip ends, or the any-state transition above
  // would match again.
  for (int i = 1; i <= 4; ++i)
    state(("Hit" + std::to_string(i)).c_str()).AddTransition("Locomotion").ExitTime(1.0f).Duration(0.2f);
}

void AddUpperBodyLayer(AnimatorController& c, const HumanoidClips& clips) {
  // Has to be the second layer added, because kUpperBodyLayer is fixed at 1.
  AnimatorLayer& upper = c.AddLayer("UpperBody", 1.0f);
  for (std::string_view b : UpperBodyBoneNames()) upper.mask.emplace_back(b);
  upper.defaultState = "Empty";
  upper.AddState("Empty");
  upper.AddState("PistolHold", clips.pistolHold);
  upper.AddState("PistolFire", clips.pistolFire);
  upper.AddState("RifleHold", clips.rifleHold);
  upper.AddState("RifleFire", clips.rifleFire);
  upper.AddState("RpgHold", clips.rpgHold);
  upper.AddState("RpgFire", clips.rpgFire);
  upper.AddState("Throw", clips.throwExplosive);

  // Every weapon pose can reach every other by the weapon flags; plain transitions rather than
  // any-state ones, so a throw plays to its end before the weapon comes back.
  for (AnimatorState& s : upper.states) {
    // Throw leaves only through Empty, whose own transitions then restore the weapon: with AK47
    // set and Fire1 clear the path is Throw, Empty, RifleHold.
    if (s.name == "Throw") {
      s.AddTransition("Empty").ExitTime(1.0f).Duration(0.2f);
      continue;
    }
    s.AddTransition("Throw").If("Throw").Duration(0.1f);
    // Conditions on one transition must all hold, so weapons sharing a family need a transition
    // each: DesertEagle and Magnum both lead to PistolHold.
    for (const WeaponFamily& w : kWeapons) {
      std::string hold = std::string(w.family) + "Hold";
      std::string fire = std::string(w.family) + "Fire";
      // The name checks keep a state from re-entering itself; PistolFire stays put while Fire1 is
      // held and moves to PistolHold once it clears.
      if (s.name != fire) s.AddTransition(fire).If(w.weapon).If("Fire1").Duration(0.04f);
      if (s.name != hold) s.AddTransition(hold).If(w.weapon).IfNot("Fire1").Duration(0.25f);
    }
    if (s.name != "Empty") {
      // Taken only when all five weapon flags are clear.
      AnimatorTransition& t = s.AddTransition("Empty").Duration(0.3f);
      for (const WeaponFamily& w : kWeapons) t.IfNot(w.weapon);
    }
  }
}

ControllerPtr Make(const HumanoidControllerOptions& options) {
  auto c = std::make_shared<AnimatorController>("Humanoid");
  const HumanoidClips& clips = StandardHumanoidClips();
  AddParameters(*c);
  AddBaseLayer(*c, clips, options.deathStatePrefix);
  AddUpperBodyLayer(*c, clips);
  c->Build();
  return c;
}

}  // namespace

// The prefix alone is the cache key, so a new option that affects the graph must become part of
// it. The lock is held while building, so simultaneous first requests still build once.
ControllerPtr BuildHumanoidController(const HumanoidControllerOptions& options) {
  static std::mutex lock;
  static std::map<std::string, ControllerPtr> made;
  std::lock_guard<std::mutex> guard(lock);
  // A new prefix inserts a null pointer here, which the next line fills.
  ControllerPtr& slot = made[options.deathStatePrefix];
  if (!slot) slot = Make(options);
  return slot;
}

}  // namespace content
