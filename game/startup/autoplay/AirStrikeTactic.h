#pragma once
// The jet's bombing runs: while a jet flies a run at him, and until its bombs have landed, the
// bot runs sideways off its track (the bombs fall along it, around where he stood when the run
// began) before anything else.
#include "engine/core/GameObject.h"
#include "engine/math/Math.h"
#include "game/startup/autoplay/AutoplayTactic.h"

namespace gorsan {

class AirStrikeTactic : public AutoplayTactic {
 public:
  // Off the track by this much a bomb's blast no longer kills him (metres).
  static constexpr float SafeOffTrack = 18.0f;
  static constexpr float Margin = 4.0f;
  // Getting no farther off the track for this long, he tries another way (seconds).
  static constexpr float StuckFor = 0.5f;
  // Held up farther off the track than this, he keeps to his side: across is the longer way.
  static constexpr float NearTrack = 6.0f;
  // How long he holds the jetpack when held up (seconds).
  static constexpr float JumpFor = 0.8f;
  // Held up this often in one run, he stops running from it.
  static constexpr int GiveUpAfter = 6;
  // A run at a point this far from him is not at him.
  static constexpr float RunReach = 60.0f;
  // A bomb dropped from the jet's height lands this long after the run ends (seconds).
  static constexpr float BombsFalling = 6.0f;
  // Before everything, whatever the distance.
  static constexpr float Urgent = -1000.0f;

  AutoplayTarget Choose(AutoplayBot& bot) override;
  bool StillThere(engine::GameObject& aTarget) const override;
  void Fight(AutoplayBot& bot, engine::GameObject& aTarget) override;
  std::string Label(engine::GameObject& aTarget) const override;
  // He runs where he is, never round the blocks.
  bool NeedsRoute(AutoplayBot& bot, engine::GameObject& aTarget) const override {
    (void)bot;
    (void)aTarget;
    return false;
  }

 private:
  // His signed distance from the last run's track (positive on its right).
  float OffTrack(engine::Vector3 aHere) const;

  engine::Ref<engine::GameObject> jet_;
  engine::Vector3 trackPoint_{0.0f};
  engine::Vector3 trackAlong_{0.0f, 0.0f, 1.0f};
  float dangerUntil_ = -1.0f;
  // Which side of the track he runs to this run (+1 its right, -1 its left, 0 not chosen yet).
  float side_ = 0.0f;
  // The farthest off the track on his side he got this run, and since when he got no farther.
  float bestOff_ = 0.0f;
  float stuckSince_ = 0.0f;
  // How often he was held up this run (every third time he turns to the other side).
  int tries_ = 0;
  float lastFight_ = -1.0f;
  float jumpUntil_ = -1.0f;
  int holds_ = 0;
  bool trapped_ = false;
};

}  // namespace gorsan
