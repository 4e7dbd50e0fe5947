#pragma once
// How the autoplay bot fights one kind of target (enemies on foot, destructibles, vehicles, a
// boss). The bot asks every tactic for its best target a few times a second, fights the one
// with the lowest priority, and lets its tactic drive the controls through the bot's moves.
// A new kind: derive from AutoplayTactic in its own file and add one line to AutoplayTactics.cpp.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Math.h"

namespace gorsan {

class AutoplayBot;

// aV on the ground plane (its height dropped): distances and headings across the city.
inline engine::Vector3 Flat(engine::Vector3 aV) {
  aV.y = 0.0f;
  return aV;
}

// What a tactic offers: an object and how urgent it is (lower first; roughly metres, so a
// tactic adds a penalty to what the mission does not count). Below 0 it cannot wait, not even
// for a medical kit.
struct AutoplayTarget {
  engine::GameObject* object = nullptr;
  float priority = engine::Mathf::Infinity;
};

class AutoplayTactic {
 public:
  virtual ~AutoplayTactic() = default;

  // The best target of this kind for the running mission, or none (object null).
  virtual AutoplayTarget Choose(AutoplayBot& bot) = 0;
  // Whether a target chosen earlier is still worth a shot (alive, standing).
  virtual bool StillThere(engine::GameObject& aTarget) const = 0;
  // One frame against the target: aim, move and fire through the bot.
  virtual void Fight(AutoplayBot& bot, engine::GameObject& aTarget) = 0;
  // How the log names the target ("EnemySwat", "RedBarrel").
  virtual std::string Label(engine::GameObject& aTarget) const = 0;
  // Whether a far target must be walked to round the blocks first; one in plain sight overhead
  // (an aircraft) is fought from where he stands.
  virtual bool NeedsRoute(AutoplayBot& bot, engine::GameObject& aTarget) const {
    (void)bot;
    (void)aTarget;
    return true;
  }
};

// Every tactic the bot knows, in the order they are asked (ties go to the earlier one).
std::vector<std::unique_ptr<AutoplayTactic>> MakeAutoplayTactics();

}  // namespace gorsan
