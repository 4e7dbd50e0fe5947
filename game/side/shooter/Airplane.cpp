/*
 * Flies the plane from axes, mouse and fire buttons: each Update grows the scale, pulls the
 * position back into bounds, moves, then fires. Both weapons share one cooldown. The first touch
 * of an enemy or its shot ends the plane, shakes the camera and tells the wave manager.
 */
#include "game/side/shooter/Airplane.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "game/side/shooter/CamShake.h"
#include "game/side/shooter/ShootExampleManager.h"

namespace gorsan {

using namespace engine;

void Airplane::Start() {
  transform()->set_localScale(targetScale);
  // Update lerps before it sets the target to maxScale, so the first frame still eases towards
  // minScale and growth starts on the second.
  targetScale = Vector3(minScale);
  shake = World::Current()->FindObjectOfType<CamShake>();
}

bool Airplane::FirePrimaryHeld() const {
  return Input::GetButton("Fire1") || Input::GetKey(KeyCode::Space) ||
         Input::GetAxisRaw("Fire1 Joystick Trigger") > 0.5f;
}

bool Airplane::FireSecondaryPressed() const {
  return Input::GetButtonDown("Fire2") || Input::GetKeyDown(KeyCode::B) ||
         Input::GetKeyDown(KeyCode::JoystickButton2);
}

void Airplane::Update() {
  Transform* t = transform();
  t->set_localScale(Vec3::Lerp(t->localScale(), targetScale, Time::deltaTime * scaleSpeed));
  targetScale = Vector3(maxScale);

  // Corrects the position left by the last frame; a step out of bounds below is pulled back in the
  // next Update.
  KeepInView();

  // The step length, not the frame time, as the plane always flew.
  const float step = moveSpeed * Time::fixedDeltaTime;
  // Mouse motion counts only while a button is held. It is already a distance per frame, so it
  // isn't multiplied by step: a reading of 20 at 0.05 moves 1 unit.
  const Vector2 mouse = Input::GetKey(KeyCode::Mouse0) || Input::GetKey(KeyCode::Mouse1)
                            ? Vector2(Input::GetAxisRaw("Mouse X"), Input::GetAxisRaw("Mouse Y")) * mouseSteer
                            : Vector2(0.0f);
  t->Translate(Vec3::right * (step * Input::GetAxis("Horizontal") + mouse.x));
  t->Translate(Vec3::forward * (step * Input::GetAxis("Vertical") + mouse.y));

  // At a fireRate of 4 the next shot waits 0.25 seconds. Firing here also pushes timeToFire past
  // the present, so the secondary below can't fire in the same frame.
  if (FirePrimaryHeld() && Time::time > timeToFire) {
    Fire(weaponFireBall, weaponFirePoint);
    timeToFire = Time::time + 1.0f / fireRate;
  }
  if (FireSecondaryPressed() && Time::time > timeToFire) {
    Fire(leftFire, firePointLeft);
    Fire(rightFire, firePointRight);
    timeToFire = Time::time + 1.0f / fireRate;
  }
}

void Airplane::KeepInView() {
  Transform* t = transform();
  if (Camera* cam = Camera::main()) {
    // Only x and y are clamped; z keeps the depth from the camera, which the way back to world
    // space needs.
    Vector3 v = cam->WorldToViewportPoint(t->position());
    v.x = Mathf::Clamp01(v.x);
    v.y = Mathf::Clamp01(v.y);
    t->set_position(cam->ViewportToWorldPoint(v));
  }
  Vector3 p = t->position();
  // Comes after the view clamp, so the height limits have the last word. With both at 12 the
  // height is fixed.
  p.y = Mathf::Clamp(p.y, minY, maxY);
  t->set_position(p);
}

void Airplane::Fire(GameObject* shot, Transform* at) {
  if (!shot) return;
  // A shot without a fire point leaves from the plane's own transform.
  Transform* from = at ? at : transform();
  Instantiate(shot, from->position(), from->rotation());
}

void Airplane::OnTriggerEnter(Collider* other) {
  GameObject* go = other->gameObject();
  if (dead_ || !(go->CompareTag("EnemyFireball") || go->CompareTag("Enemy"))) return;
  // Set before anything else, so that further contacts cost no second life.
  dead_ = true;
  Transform* c = playerCenter ? playerCenter : transform();
  if (deathParticle) Instantiate(deathParticle, c->position(), c->rotation());
  if (shake) shake->shake = 1.0f;
  Debug::Log("[Airplane] Shot down by " + go->name);
  if (ShootExampleManager* m = ShootExampleManager::Find()) m->PlayerDied();
  Destroy(gameObject());
}

void Airplane::OnCloned(const CloneMap& map) {
  // The fire points and the centre go through the clone map; the shots and the particle, which are
  // sources for Instantiate, do not.
  weaponFirePoint = map.Find(weaponFirePoint);
  firePointLeft = map.Find(firePointLeft);
  firePointRight = map.Find(firePointRight);
  playerCenter = map.Find(playerCenter);
}

}  // namespace gorsan
