/*
 * Moves the road game's objects by flags and speeds set on each component. The scrolling cars and
 * scenery travel in world space until they touch something tagged "Finish", which puts them back
 * at their start. Move instead walks towards a stored target, and RoadGameCam copies the player's
 * z. SmoothMove and ShowCam share one smoothed frame time.
 */
#include "game/side/hub/RoadGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace gorsan {

using namespace engine;

namespace {
// Frame time eased over a few frames, so drifting things do not judder on a hitch.
float SmoothDelta() {
  // One value serves all callers, and each call advances it. From 0.02, a hitch of 0.1 s yields
  // only 0.036.
  static float smooth = 0.02f;
  smooth = Mathf::Lerp(smooth, Time::deltaTime, 0.2f);
  return smooth;
}
}  // namespace

// The target starts at the object's own position, so it stays put until a key is pressed.
void Move::Start() { pos = transform()->position(); }

void Move::Update() {
  if (Input::GetKeyDown(KeyCode::D)) pos.x -= spacing;
  if (Input::GetKeyDown(KeyCode::A)) pos.x += spacing;
  // The target jumps at once while the object follows at constant speed without overshooting.
  // Quick presses add up, so two of them move the target by twice the spacing.
  transform()->set_position(Vec3::MoveTowards(transform()->position(), pos, speed * Time::deltaTime));
}

void SimpleCarMove::Update() {
  const float d = speed * Time::deltaTime;
  // The flags are independent: with both set, the two moves cancel out.
  if (goLeft) transform()->Translate(Vec3::left * d, Transform::Space::World);
  if (goRight) transform()->Translate(Vec3::right * d, Transform::Space::World);
}

// Solid contacts go through the trigger handler, so "Finish" works with either kind of collider.
void SimpleCarMove::OnCollisionEnter(const Collision& c) { OnTriggerEnter(c.collider); }

void SimpleCarMove::OnTriggerEnter(Collider* other) {
  // The height and depth come from posY and posZ rather than the current position, so both must
  // match the lane or the car jumps out of it.
  if (other && other->gameObject()->CompareTag("Finish")) transform()->set_position({startPos, posY, posZ});
}

void ForestMovement::Update() {
  const float d = speed * Time::deltaTime;
  if (goAhead) transform()->Translate(Vec3::back * d, Transform::Space::World);
  if (goLeft) transform()->Translate(Vec3::left * d, Transform::Space::World);
  if (goRight) transform()->Translate(Vec3::right * d, Transform::Space::World);
}

void ForestMovement::OnCollisionEnter(const Collision& c) { OnTriggerEnter(c.collider); }

void ForestMovement::OnTriggerEnter(Collider* other) {
  // Scenery returns along z, slightly short of startPos: 22 gives 21.95.
  if (other && other->gameObject()->CompareTag("Finish")) transform()->set_position({posX, posY, startPos - 0.05f});
}

void SmoothMove::Update() {
  const float d = speed * SmoothDelta();
  Transform* t = transform();
  if (goUp) t->Translate(Vec3::up * d);
  if (goDown) t->Translate(Vec3::down * d);
  if (goLeft) t->Translate(Vec3::left * d);
  if (goRight) t->Translate(Vec3::right * d);
  if (goForward) t->Translate(Vec3::forward * d);
  if (goBack) t->Translate(Vec3::back * d);
}

void SmoothRotation::FixedUpdate() {
  const float a = speed * Time::fixedDeltaTime;
  Transform* t = transform();
  // Turns about different axes are applied one after another, so their order affects the result.
  // At the default speed a 0.02 s step turns 0.6 degrees.
  if (rotUp) t->Rotate(Vec3::up, a);
  if (rotDown) t->Rotate(Vec3::down, a);
  if (rotLeft) t->Rotate(Vec3::left, a);
  if (rotRight) t->Rotate(Vec3::right, a);
  if (rotForward) t->Rotate(Vec3::forward, a);
  if (rotBack) t->Rotate(Vec3::back, a);
}

void RoadGameCam::Update() {
  if (!Player) return;
  const Vector3 p = transform()->position();
  transform()->set_position({p.x, p.y, Player->position().z - offset});
}

void ShowCam::Update() {
  const float d = speed * SmoothDelta();
  if (goUp) transform()->Translate(Vec3::up * d);
  if (goForward) transform()->Translate(Vec3::forward * d);
  // Space is added to the drift above and closes a fraction of the remaining distance, so the
  // camera slows as it arrives.
  if (Input::GetKey(KeyCode::Space))
    transform()->set_position(Vec3::Lerp(transform()->position(), newPosition, speed * Time::deltaTime));
}

}  // namespace gorsan
