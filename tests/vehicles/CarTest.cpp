// The drive model on flat ground: it rests, speeds up, brakes, steers, drifts and lies still on
// its roof; and the skid-mark ring.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/vehicles/VehicleManager.h"
#include "game/vehicles/cars/CarPhysics.h"
#include "engine/render/Mesh.h"
#include "game/vehicles/cars/Skidmarks.h"
#include "tests/vehicles/VehicleFixture.h"

namespace vehicles_test {
namespace {

using namespace engine;
using namespace gorsan;

class CarTest : public VehicleFixture {
 protected:
  CarTest() { Floor(); }
  // A sedan with a driver inside whose pedals the test holds (the controller stays off).
  Car* DrivenCar(Vector3 at = {0.0f, 0.05f, 0.0f}, const char* type = "TrafficSedan") {
    Car* car = AddCar(type, at);
    car->EnterVehicle(VEHICLE_CONTROLLER::User, Driver());
    car->controller->set_enabled(false);
    car->allowInput = false;
    Step(10);  // settle on the springs
    return car;
  }
  void Pedals(Car* car, float throttle, float steer, bool drift = false) {
    car->controller->verAxis = throttle;
    car->controller->horAxis = steer;
    car->controller->horAxisAsBool = std::fabs(steer) > 0.1f;
    car->controller->drift = drift;
  }
  // Holds the pedals for `seconds` of physics steps.
  void Drive(Car* car, float seconds, float throttle, float steer = 0.0f, bool drift = false) {
    for (int i = 0; i < int(seconds / 0.02f + 0.5f); ++i) {
      Pedals(car, throttle, steer, drift);
      Step(1);
    }
  }
  static float Speed(Car* car) { return Vec3::Dot(car->rigidBody->velocity(), car->transform()->forward()); }
};

TEST_F(CarTest, AParkedCarStaysWhereItWasPutUntilSomeoneGetsIn) {
  Car* car = AddCar("TrafficSedan", {0.0f, 0.05f, 0.0f});
  Step(50);
  EXPECT_TRUE(car->frozen);
  EXPECT_TRUE(car->rigidBody->isKinematic());
  EXPECT_EQ(car->transform()->position(), Vector3(0.0f, 0.05f, 0.0f));
  car->EnterVehicle(VEHICLE_CONTROLLER::User, Driver());
  EXPECT_FALSE(car->frozen);
  EXPECT_FALSE(car->rigidBody->isKinematic());
  Step(25);
  EXPECT_GT(car->transform()->position().y, 0.05f) << "it rises onto its springs";
  EXPECT_TRUE(car->hovering);
}

TEST_F(CarTest, WheelsAreFoundInPairs) {
  struct Case {
    const char* type;
    size_t wheels;
  };
  for (const Case& c : {Case{"TrafficSedan", 4}, Case{"TrafficTruck", 6}, Case{"TrafficTruckGasTrailer", 8}}) {
    Car* car = AddCar(c.type, {float(VehicleManager::vehicleCounter) * 20.0f, 0.05f, 0.0f});
    EXPECT_EQ(car->wheelList.size(), c.wheels) << c.type;
    EXPECT_GT(car->wheelRadiusList[0], 0.2f) << c.type;
  }
}

TEST_F(CarTest, ThrottleFromStandstillThenTopSpeed) {
  Car* car = DrivenCar();
  const CarData& d = car->carData;
  // One second of full throttle from rest: min(maxSpeed, 30) * accelerationGain a second.
  Drive(car, 1.0f, 1.0f);
  const float expected = std::min(d.maxSpeed, 30.0f) * d.accelerationGain;
  EXPECT_NEAR(Speed(car), expected, expected * 0.12f);
  // It closes on its top speed (the last stretch slowly) and does not pass it.
  Drive(car, 7.0f, 1.0f);
  EXPECT_GT(Speed(car), d.maxSpeed * 0.8f);
  EXPECT_LE(Speed(car), d.maxSpeed);
  EXPECT_NEAR(car->transform()->position().x, 0.0f, 0.5f) << "straight on";
}

TEST_F(CarTest, BrakingFromTwentyStopsWithinAFewCarLengths) {
  Car* car = DrivenCar();
  while (Speed(car) < 20.0f) Drive(car, 0.02f, 1.0f);
  const float from = car->transform()->position().z;
  float seconds = 0.0f;
  while (Speed(car) > 0.5f && seconds < 10.0f) {
    Drive(car, 0.02f, -1.0f);
    seconds += 0.02f;
  }
  const float distance = car->transform()->position().z - from;
  // About a g at first, less as it slows: a few car lengths, in under three seconds.
  EXPECT_GT(distance, 12.0f);
  EXPECT_LT(distance, 30.0f);
  EXPECT_LT(seconds, 3.0f);
  EXPECT_NEAR(car->transform()->position().x, 0.0f, 0.5f);
}

TEST_F(CarTest, ReversingTurnsTheOtherWay) {
  Car* forward = DrivenCar({-20.0f, 0.05f, 0.0f});
  Car* backward = DrivenCar({20.0f, 0.05f, 0.0f});
  for (int i = 0; i < 60; ++i) {
    Pedals(forward, 1.0f, 0.0f);
    Pedals(backward, -1.0f, 0.0f);
    Step(1);
  }
  const float yaw0 = forward->transform()->eulerAngles().y, yaw1 = backward->transform()->eulerAngles().y;
  for (int i = 0; i < 50; ++i) {
    Pedals(forward, 0.3f, -1.0f);
    Pedals(backward, -0.3f, -1.0f);
    Step(1);
  }
  const float turnedForward = Mathf::DeltaAngle(yaw0, forward->transform()->eulerAngles().y);
  const float turnedBackward = Mathf::DeltaAngle(yaw1, backward->transform()->eulerAngles().y);
  EXPECT_LT(turnedForward, -5.0f) << "left is to the left going forwards";
  EXPECT_GT(turnedBackward, 5.0f) << "and the nose swings right in reverse";
}

TEST_F(CarTest, DriftDropsTheGripAtOnceAndItComesBackAStepAtATime) {
  Car* car = DrivenCar();
  const float grip = car->carData.grip, driftGrip = car->carData.driftGrip;
  Drive(car, 0.02f, 0.0f, 0.0f, true);
  EXPECT_NEAR(car->vehicleAdjGrip, driftGrip, 0.1f + 1e-4f);
  const int steps = int(std::ceil((grip - driftGrip) / 0.1f));
  Drive(car, 0.02f * float(steps - 2), 0.0f, 0.0f, false);
  EXPECT_LT(car->vehicleAdjGrip, grip);
  EXPECT_TRUE(car->vehicleSlip);
  Drive(car, 0.02f * 3.0f, 0.0f, 0.0f, false);
  EXPECT_FLOAT_EQ(car->vehicleAdjGrip, grip);
  EXPECT_FALSE(car->vehicleSlip);
}

TEST_F(CarTest, ACarOnItsRoofIsStoppedAfterTwoSeconds) {
  Car* car = AddCar("TrafficSedan", {0.0f, 2.5f, 0.0f});
  car->transform()->set_rotation(Quat::Euler(Vector3(0.0f, 0.0f, 180.0f)));
  car->EnterVehicle(VEHICLE_CONTROLLER::User, Driver());
  car->controller->set_enabled(false);
  Step(60);
  EXPECT_FALSE(log.Contains("Not working yet!"));
  Step(90);
  EXPECT_TRUE(log.Contains("Not working yet!"));
  EXPECT_LT(car->transform()->up().y, 0.0f) << "it is not turned back over";
}

TEST(CarPhysicsTest, SteeringAuthorityFadesAtLowSpeed) {
  struct Case {
    float turnGain, maxSpeed, s, expected;
  };
  const Case cases[] = {
      {8.0f, 40.0f, 20.0f, 8.0f},   // above 22.5 %: all of it
      {8.0f, 40.0f, 9.0f, 8.0f},    // exactly 22.5 %
      {8.0f, 40.0f, 4.5f, 4.0f},    // half way down
      {8.0f, 40.0f, -4.5f, 4.0f},   // the same in reverse
      {8.0f, 40.0f, 0.4f, 0.0f},    // under 5 % of the gain
      // A small gain cuts off at the same share of itself, not below an absolute 0.05.
      {0.5f, 40.0f, 0.4f, 0.0f},
      {0.5f, 40.0f, 0.5f, 0.5f * 0.5f / 9.0f},
      {8.0f, 0.0f, 0.0f, 8.0f},     // no top speed: no fade, and no division by zero
  };
  for (const Case& c : cases) {
    const float t = CarPhysics::SteeringAuthority(c.turnGain, c.maxSpeed, c.s);
    EXPECT_TRUE(std::isfinite(t));
    EXPECT_NEAR(t, c.expected, 1e-4f) << c.turnGain << " " << c.maxSpeed << " " << c.s;
  }
  EXPECT_EQ(CarPhysics::SpeedPercent(12.0f, 0.0f), 0.0f);
}

TEST(CarPhysicsTest, DriveForceFallsToZeroAtTopSpeed) {
  EXPECT_FLOAT_EQ(CarPhysics::DriveAcceleration(40, -20, 0.25f, 0.3f, 0.0f, 1.0f, 1.0f), 30.0f * 0.25f);
  EXPECT_FLOAT_EQ(CarPhysics::DriveAcceleration(40, -20, 0.25f, 0.3f, 40.0f, 1.0f, 1.0f), 0.0f);
  EXPECT_LT(CarPhysics::DriveAcceleration(40, -20, 0.25f, 0.3f, 45.0f, 1.0f, 1.0f), 0.0f);
  // Braking pushes back until the reverse limit, half the top speed.
  EXPECT_LT(CarPhysics::DriveAcceleration(40, -20, 0.25f, 0.3f, 10.0f, 1.0f, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(CarPhysics::DriveAcceleration(40, -20, 0.25f, 0.3f, -20.0f, 1.0f, -1.0f), 0.0f);
  EXPECT_FLOAT_EQ(CarPhysics::DriveAcceleration(40, -20, 0.25f, 0.3f, 10.0f, 0.5f, 0.005f), 0.0f);
}

TEST(SkidmarksTest, TrailsAndTheRing) {
  Skidmarks marks;
  marks.mesh = std::make_shared<Mesh>("Skidmark");
  EXPECT_EQ(marks.AddSkidMark(Vec3::zero, Vec3::up, -0.1f, -1), -1);
  int last = marks.AddSkidMark({0, 0, 0}, Vec3::up, 0.5f, -1);
  EXPECT_EQ(last, 0);
  last = marks.AddSkidMark({0, 0, 1}, Vec3::up, 0.5f, last);
  // A trail along +z: the edges lie across it, half the width each side, on the first mark too.
  const markSection& second = marks.Section(1);
  EXPECT_NEAR(std::fabs(second.posl.x - second.posr.x), marks.markWidth, 1e-5f);
  EXPECT_NEAR(std::fabs(marks.Section(0).posl.x - marks.Section(0).posr.x), marks.markWidth, 1e-5f);
  // The mesh: a quad from the first mark to the second, nothing for the first alone.
  ASSERT_EQ(marks.mesh->vertices.size(), size_t(Skidmarks::maxMarks) * 4);
  EXPECT_EQ(marks.mesh->colors[0].a, 0.0f);
  EXPECT_FLOAT_EQ(marks.mesh->colors[4].a, 0.5f);
  EXPECT_EQ(marks.mesh->vertices[4], marks.Section(0).posl);
  EXPECT_EQ(marks.mesh->vertices[7], marks.Section(1).posr);
  // A wheel that did not move: no NaN, the trail keeps its width.
  last = marks.AddSkidMark({0, 0, 1}, Vec3::up, 0.5f, last);
  const markSection& still = marks.Section(last);
  EXPECT_TRUE(std::isfinite(still.posl.x) && std::isfinite(still.posr.x));
  EXPECT_NEAR(std::fabs(still.posl.x - still.posr.x), marks.markWidth, 1e-5f);
  // The count runs on past the ring.
  for (int i = 0; i < Skidmarks::maxMarks; ++i) last = marks.AddSkidMark({0, 0, 2.0f + float(i)}, Vec3::up, 0.5f, last);
  EXPECT_EQ(last, Skidmarks::maxMarks + 2);
  EXPECT_EQ(marks.numMarks, Skidmarks::maxMarks + 3);
}

}  // namespace
}  // namespace vehicles_test
