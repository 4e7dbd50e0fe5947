/*
 * Turns input and ground tests into moveDirection, a velocity that the four states share and
 * LateGlobalSuperUpdate adds to the position. Awake registers the state handlers by name; Start
 * finds the input and the controller, then enters Idle. Idle keeps the capsule clamped to the
 * ground and Walk inherits that, while Jump and Fall release it and come back to Idle through
 * Land. The subclasses supply the up direction, the ground test and the component lookups, and the
 * second one also drives its own frame.
 */
#include "game/side/platform/PlayerMachine.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/side/platform/CustomController.h"
#include "game/side/platform/package/SuperCharacterController.h"

namespace gorsan {

using namespace engine;

void PlatformPlayerMachine::Awake() {
  EnsurePlatformAxes();
  // Each copy finds its own handlers.
  ClearHandlers();
  AddHandler("Idle_EnterState", [this] { Idle_EnterState(); });
  AddHandler("Idle_SuperUpdate", [this] { Idle_SuperUpdate(); });
  AddHandler("Idle_ExitState", [this] { Idle_ExitState(); });
  // Walk has no enter handler: the states here reach it only from Idle, which has already switched
  // clamping and the slope limit on.
  AddHandler("Walk_SuperUpdate", [this] { Walk_SuperUpdate(); });
  AddHandler("Jump_EnterState", [this] { Jump_EnterState(); });
  AddHandler("Jump_SuperUpdate", [this] { Jump_SuperUpdate(); });
  AddHandler("Fall_EnterState", [this] { Fall_EnterState(); });
  AddHandler("Fall_SuperUpdate", [this] { Fall_SuperUpdate(); });
}

void PlatformPlayerMachine::Start() {
  input = FindInput();
  FindController();
  lookDirection = transform()->forward();
  SetState(PlayerStates::Idle);
}

const char* PlatformPlayerMachine::StateName(int state) const {
  switch (PlayerStates(state)) {
    case PlayerStates::Idle: return "Idle";
    case PlayerStates::Walk: return "Walk";
    case PlayerStates::Jump: return "Jump";
    case PlayerStates::Fall: return "Fall";
  }
  return "";
}

const NimboPlayerInput& PlatformPlayerMachine::Current() const {
  static const NimboPlayerInput none;
  return input ? input->Current : none;
}

// Call this before the transform itself is turned to the new up; afterwards the two directions
// agree and lookDirection would stay as it was.
void PlatformPlayerMachine::RotateGravity(Vector3 up) {
  lookDirection = Quat::FromToRotation(transform()->up(), up) * lookDirection;
}

// Follows from v² = 2gh: a JumpHeight of 3 under a Gravity of 25 gives the root of 150, about
// 12.2, with the top reached after about 0.49 seconds.
float PlatformPlayerMachine::CalculateJumpSpeed(float jumpHeight, float gravity) {
  return std::sqrt(2.0f * jumpHeight * gravity);
}

Vector3 PlatformPlayerMachine::LocalMovement() const {
  const Vector3 right = Vec3::Cross(Up(), lookDirection);
  const Vector3 move = Current().MoveInput;
  Vector3 local(0);
  if (move.x != 0.0f) local += right * move.x;
  if (move.z != 0.0f) local += lookDirection * move.z;
  // Without this a diagonal input of (1, 1) would be about 1.41 long and walk faster than a
  // straight one.
  return Vec3::Normalized(local);
}

void PlatformPlayerMachine::EarlyGlobalSuperUpdate() {
  lookDirection = Quat::AngleAxis(Current().MouseInput.x, Up()) * lookDirection;
}

void PlatformPlayerMachine::LateGlobalSuperUpdate() {
  transform()->set_position(transform()->position() + moveDirection * Time::deltaTime);
  if (AnimatedMesh) AnimatedMesh->set_rotation(Quat::LookRotation(lookDirection, Up()));
}

void PlatformPlayerMachine::Idle_EnterState() {
  if (CustomController* c = capsule()) {
    c->EnableSlopeLimit();
    c->EnableClamping();
  }
}

void PlatformPlayerMachine::Idle_SuperUpdate() {
  if (Current().JumpInput) {
    SetState(PlayerStates::Jump);
    return;
  }
  // Leaving the ground is tested at 0.5 but landing at 0.01, so small dips do not flip the player
  // into Fall.
  if (!MaintainingGround()) {
    SetState(PlayerStates::Fall);
    return;
  }
  if (Current().MoveInput != Vec3::zero) {
    SetState(PlayerStates::Walk);
    return;
  }
  moveDirection = Vec3::MoveTowards(moveDirection, Vec3::zero, 10.0f * Time::deltaTime);
}

void PlatformPlayerMachine::Walk_SuperUpdate() {
  if (Current().JumpInput) {
    SetState(PlayerStates::Jump);
    return;
  }
  if (!MaintainingGround()) {
    SetState(PlayerStates::Fall);
    return;
  }
  if (Current().MoveInput == Vec3::zero) {
    SetState(PlayerStates::Idle);
    return;
  }
  moveDirection = Vec3::MoveTowards(moveDirection, LocalMovement() * WalkSpeed, WalkAcceleration * Time::deltaTime);
}

void PlatformPlayerMachine::Jump_EnterState() {
  if (CustomController* c = capsule()) {
    // Clamping has to be off before the capsule rises, or it would be put back on the ground.
    c->DisableClamping();
    c->DisableSlopeLimit();
  }
  moveDirection += Up() * CalculateJumpSpeed(JumpHeight, Gravity);
  if (jumpSound) jumpSound->Play();
}

void PlatformPlayerMachine::Jump_SuperUpdate() {
  const Vector3 up = Up();
  Vector3 planar = Vec3::ProjectOnPlane(moveDirection, up);
  Vector3 vertical = moveDirection - planar;
  // Landing is only tested on the way down, so a jump never lands as it leaves the ground.
  if (Vec3::Dot(vertical, up) < 0.0f && Vec3::Angle(vertical, up) > 90.0f && AcquiringGround()) {
    // Keeping only the planar part stops the falling speed from carrying on into Idle, which
    // brakes the vector as a whole.
    moveDirection = planar;
    Land();
    return;
  }
  planar = Vec3::MoveTowards(planar, LocalMovement() * WalkSpeed, JumpAcceleration * Time::deltaTime);
  vertical -= up * Gravity * Time::deltaTime;
  moveDirection = planar + vertical;
}

void PlatformPlayerMachine::Fall_EnterState() {
  if (CustomController* c = capsule()) {
    c->DisableClamping();
    c->DisableSlopeLimit();
  }
}

void PlatformPlayerMachine::Fall_SuperUpdate() {
  if (AcquiringGround()) {
    moveDirection = Vec3::ProjectOnPlane(moveDirection, Up());
    Land();
    return;
  }
  moveDirection -= Up() * Gravity * Time::deltaTime;
}

void PlatformPlayerMachine::Land() {
  if (landSound) landSound->Play();
  SetState(PlayerStates::Idle);
}

// input and controller are left out because Start looks them up on the copy's own object.
void PlatformPlayerMachine::OnCloned(const CloneMap& map) {
  AnimatedMesh = map.Find(AnimatedMesh);
  jumpSound = map.Find(jumpSound);
  landSound = map.Find(landSound);
}

// ---- The first player ----

CustomController* NimboPlayerMachine::capsule() const { return controller; }
Vector3 NimboPlayerMachine::Up() const { return controller ? controller->up() : transform()->up(); }
bool NimboPlayerMachine::GroundTest(bool clamped, float distance) const {
  return controller && controller->IsGrounded(clamped, distance);
}
PlayerInputSource* NimboPlayerMachine::FindInput() const {
  return gameObject()->GetComponent<NimboPlayerInputController>();
}
void NimboPlayerMachine::FindController() { controller = gameObject()->GetComponent<SuperCharacterController>(); }

// ---- The second player ----

void TarlekPlayerMachine::Update() {
  // initialPosition is taken after the ride and before SuperUpdate, so it holds the place where
  // the character's own step starts.
  if (controller) {
    controller->RideGround();
    controller->initialPosition = transform()->position();
  }
  gameObject()->SendMessage("SuperUpdate");
  // Comes last because LateGlobalSuperUpdate moves the transform without testing for obstacles;
  // the next frame's ground tests read what is found here.
  if (controller) controller->CollideWithWorld();
}

Vector3 TarlekPlayerMachine::Up() const { return transform()->up(); }
bool TarlekPlayerMachine::GroundTest(bool clamped, float distance) const {
  (void)clamped;
  return controller && controller->IsGrounded(distance);
}
PlayerInputSource* TarlekPlayerMachine::FindInput() const { return gameObject()->GetComponent<SuperPlayerInput>(); }
void TarlekPlayerMachine::FindController() {
  // A SuperCharacterController is a CustomController too, so it has to be ruled out; with several
  // matches the last one wins.
  for (const auto& c : gameObject()->components())
    if (auto* cc = dynamic_cast<CustomController*>(c.get()); cc && !dynamic_cast<SuperCharacterController*>(cc))
      controller = cc;
}

}  // namespace gorsan
