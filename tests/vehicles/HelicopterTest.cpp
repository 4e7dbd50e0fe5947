// Rotorcraft: the lift of the sticks, the lean and its clamps, the AI's lift-off and its firing
// cycle, and the drop when the pilot gets out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/helicopters/Helicopter.h"
#include "game/vehicles/helicopters/HelicopterAIController.h"
#include "game/vehicles/helicopters/HelicopterUserController.h"
#include "tests/vehicles/AirFixture.h"

namespace vehicles_test {
namespace {

using namespace engine;
using namespace gorsan;

// The tests write straight to the controller's public fields or to the rigid body, then run frames
// of 0.02 s and read the result back from position, velocity or state.
class HelicopterTest : public AirFixture {
 protected:
  // A helicopter in the air with the hero at the controls; the test holds the sticks.
  Helicopter* Piloted(Vector3 at = {0.0f, 30.0f, 0.0f}) {
    // Made Empty first, because EnterVehicle puts the user controller in place. The two switches
    // below must come after it, or they would act on the controller that is being replaced. A
    // failed Make gives null, which callers assert on.
    Helicopter* h = Make<Helicopter>("Helicopter", VEHICLE_CONTROLLER::Empty, at);
    if (!h) return nullptr;
    h->EnterVehicle(VEHICLE_CONTROLLER::User, Driver());
    // With the controller off and input refused, the sticks a test sets keep their values from
    // frame to frame instead of being overwritten by the input layer.
    h->controller->set_enabled(false);
    h->allowInput = false;
    return h;
  }
  float ClimbRate(Helicopter* h) { return h->helicopterData.rigidBody->velocity().y; }
};

TEST_F(HelicopterTest, SticksLiftAndSinkTowardsABalanceSpeedAndItHoversWithout) {
  struct Case {
    const char* name;
    bool up, down;
    float sign;
  };
  for (const Case& c : {Case{"up", true, false, 1.0f}, Case{"down", false, true, -1.0f}, Case{"both", true, true, 0.0f}}) {
    SCOPED_TRACE(c.name);
    Helicopter* h = Piloted({0.0f, 100.0f, 0.0f});
    ASSERT_NE(h, nullptr);
    const float V = h->maxSpeed, a = h->accelerationMultiplier.y, d = h->dragMultiplier.y;
    // The speed v at which a push of a * (V - v) equals a damping of d * v. With a equal to d, for
    // example, it is half of maxSpeed.
    const float balance = a * V / (a + d);
    h->controller->up = c.up;
    h->controller->down = c.down;
    Step(150);  // 3 s
    // The cancelled case needs its own check: multiplied by a sign of 0, the climb rate could
    // never exceed 0.8 of the balance. For the other two the sign turns sinking into a positive
    // number, so one pair of bounds serves both.
    if (c.sign == 0.0f) {
      EXPECT_NEAR(ClimbRate(h), 0.0f, 0.05f) << "up and down together cancel";
    } else {
      EXPECT_GT(ClimbRate(h) * c.sign, 0.8f * balance);
      EXPECT_LT(ClimbRate(h) * c.sign, balance + 0.5f) << "never faster than the balance of push and damping";
    }
    // Let go: the damping stops it, and without gravity it stays where it got to.
    h->controller->up = h->controller->down = false;
    // Five seconds for the speed to die away, then one more second over which the height may drift
    // by at most 0.5.
    Step(250);
    EXPECT_NEAR(ClimbRate(h), 0.0f, 0.5f);
    const float height = h->transform()->position().y;
    Step(50);
    EXPECT_NEAR(h->transform()->position().y, height, 0.5f) << "hovers";
    engine::Destroy(h->gameObject());
    Step(1);
  }
}

TEST_F(HelicopterTest, TheBodyLeansWithSpeedUpToItsClamps) {
  Helicopter* h = Piloted();
  ASSERT_NE(h, nullptr);
  const float V = h->maxSpeed;
  struct Case {
    Vector3 velocity;
    float pitch, roll;
  };
  // The lean grows by 25 degrees per maxSpeed and stops there: half speed gives 12.5, and three
  // times the speed would give 75 but is held at 25. Forward speed pitches the nose down, speed to
  // the right rolls negative.
  for (const Case& c : {Case{{0, 0, 0.5f * V}, 12.5f, 0.0f}, Case{{0, 0, 3.0f * V}, 25.0f, 0.0f},
                        Case{{0.5f * V, 0, 0}, 0.0f, -12.5f}, Case{{3.0f * V, 0, 0}, 0.0f, -25.0f},
                        Case{{-0.5f * V, 0, 0.5f * V}, 12.5f, 12.5f}}) {
    SCOPED_TRACE(testing::Message() << "velocity " << c.velocity.x << ", " << c.velocity.z);
    Transform* body = h->helicopterData.body->transform();
    // Each case starts again without lean but with a heading of 30, so a Fly that overwrote the
    // yaw would show. The expected lean is not turned by those 30 degrees: speed along z must
    // still give pure pitch.
    body->set_localEulerAngles({0.0f, 30.0f, 0.0f});
    h->helicopterData.rigidBody->set_velocity(c.velocity);
    // A single call has to produce the whole lean, since the checks allow only 0.05 degrees.
    h->Fly(0.02f);
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, body->localEulerAngles().x), c.pitch, 0.05f);
    // DeltaAngle makes the angle signed, so a roll stored as 347.5 reads as -12.5.
    EXPECT_NEAR(Mathf::DeltaAngle(0.0f, body->localEulerAngles().z), c.roll, 0.05f);
    EXPECT_NEAR(body->localEulerAngles().y, 30.0f, 0.05f) << "the lean keeps the body's heading";
  }
}

TEST_F(HelicopterTest, AISpinsItsRotorUpThenClimbsTwentyFiveAndHovers) {
  struct Case {
    const char* type;
    float fullSpeed;
  };
  // Both types need the same 200 frames, or 4 s, to reach very different speeds: about 6 a frame
  // up to 1200 for the one, 0.1 a frame up to 20 for the other.
  for (const Case& c : {Case{"Helicopter", 1200.0f}, Case{"Apache", 20.0f}}) {
    SCOPED_TRACE(c.type);
    hero->transform()->set_position({500.0f, 0.0f, 0.0f});  // out of range: it only lifts off
    Rotorcraft* r = Make<Rotorcraft>(c.type, VEHICLE_CONTROLLER::AI, {0.0f, 0.5f, 0.0f});
    ASSERT_NE(r, nullptr);
    const float ground = r->transform()->position().y;
    int spinUp = 0;
    // The cap of 400 keeps a rotor that never gets to speed from hanging the test; the upper bound
    // after the loop then fails.
    while (r->Rotor().rotorSpeed < c.fullSpeed && spinUp < 400) {
      Step(1);
      ++spinUp;
      ASSERT_NEAR(r->transform()->position().y, ground, 1e-3f) << "no climb before the rotor is at speed";
    }
    EXPECT_GE(spinUp, 200);
    EXPECT_LE(spinUp, 201) << "200 frames of spin-up";
    Step(400);  // 8 s: the climb takes 4
    EXPECT_NEAR(r->transform()->position().y, ground + 25.0f, 0.6f);
    engine::Destroy(r->gameObject());
    Step(1);
  }
}

// The AI's cycle as letters, one per state entered: F gun, R rockets, C rest, M move.
std::string Cycle(const std::vector<int>& states, int fire, int fire2, int cooldown, int moving) {
  std::string s;
  int last = -1;
  for (int state : states) {
    // Frames spent in the same state count once. A state without a letter still updates last, so
    // leaving the gun for such a state and coming back adds a second F.
    if (state == last) continue;
    last = state;
    if (state == fire) s += 'F';
    if (state == fire2) s += 'R';
    if (state == cooldown) s += 'C';
    if (state == moving) s += 'M';
  }
  return s;
}

TEST_F(HelicopterTest, AIFiresItsBurstsRestsAndMovesOn) {
  // About 36 away on the ground, near enough to be attacked, unlike the 500 of the lift-off test.
  hero->transform()->set_position({20.0f, 0.0f, 30.0f});
  {
    Helicopter* h = Make<Helicopter>("Helicopter", VEHICLE_CONTROLLER::AI, {0.0f, 0.5f, 0.0f});
    ASSERT_NE(h, nullptr);
    auto* ai = dynamic_cast<HelicopterAIController*>(h->controller.get());
    ASSERT_NE(ai, nullptr);
    std::vector<int> states;
    Vector3 hover{0.0f};
    using S = HelicopterAIController::State;
    bool moved = false;
    for (int i = 0; i < 2000; ++i) {
      Step(1);
      // Sampled once after each frame, so the cycle holds the states a frame ended in.
      states.push_back(int(ai->state));
      // The hover point is noted on the first frame of the move, as the place the finished leg is
      // measured from. The flag also keeps an IDLE before the move from ending the loop.
      if (ai->state == S::MOVING && !moved) {
        moved = true;
        hover = ai->movingPositions[0];
      }
      if (moved && ai->state == S::IDLE) break;
    }
    // This type has no rocket state, so -1 is passed, which matches none of the recorded states.
    EXPECT_EQ(Cycle(states, int(S::FIRE), -1, int(S::COOLDOWN), int(S::MOVING)), "FFFFFCFFFFFM")
        << "two bursts of five, one rest, then straight off";
    EXPECT_NEAR(Vec3::Distance(h->transform()->position(), hover + Vector3(25.0f, 0.0f, 0.0f)), 0.0f, 1.0f)
        << "the first way point is 25 east";
    engine::Destroy(h->gameObject());
    Step(1);
  }
  {
    Apache* a = Make<Apache>("Apache", VEHICLE_CONTROLLER::AI, {0.0f, 0.5f, 0.0f});
    ASSERT_NE(a, nullptr);
    auto* ai = dynamic_cast<ApacheAIController*>(a->controller.get());
    ASSERT_NE(ai, nullptr);
    using S = ApacheAIController::State;
    std::vector<int> states;
    for (int i = 0; i < 2000; ++i) {
      Step(1);
      states.push_back(int(ai->state));
      // Stopping on the first frame of the move leaves exactly one M at the end of the string.
      if (ai->state == S::MOVING) break;
    }
    EXPECT_EQ(Cycle(states, int(S::FIRE), int(S::FIRE2), int(S::COOLDOWN), int(S::MOVING)), "FFFFFCFFFFFCRRM")
        << "two gun bursts with a rest after each, rockets from both pairs of pods, then off";
  }
}

TEST_F(HelicopterTest, GettingOutDropsIt) {
  Helicopter* h = Piloted();
  ASSERT_NE(h, nullptr);
  auto* user = dynamic_cast<HelicopterUserController*>(h->controller.get());
  ASSERT_NE(user, nullptr);
  // Shows that it hovers with the pilot aboard, so the fall measured below comes from his getting
  // out.
  Step(10);
  ASSERT_NEAR(ClimbRate(h), 0.0f, 0.1f);
  h->Drop();
  h->ExitVehicle();
  Step(50);
  EXPECT_LT(ClimbRate(h), -3.0f) << "falls once the pilot is out";
  EXPECT_EQ(h->helicopterData.rotorSpeed, 0.0f);
  // Read through h->controller again, because getting out replaces the user controller that the
  // local pointer was taken from.
  EXPECT_EQ(h->controller->type, "Empty");
}

}  // namespace
}  // namespace vehicles_test
