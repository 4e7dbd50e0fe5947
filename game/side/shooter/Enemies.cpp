/*
 * Gives each kind of enemy ship its path and its fire. The base class calls Move every frame and
 * starts Shooting once as a coroutine, whose firing loops hold back until enemyActivated is set.
 * Each OnCloned here calls the base version, then maps the pointers its own class adds.
 */
#include "game/side/shooter/Enemies.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"

namespace gorsan {

using namespace engine;

// ---- Enemy_01 ----

void Enemy_01::Move() {
  timeCounter += Time::deltaTime * speed;
  // Sets an absolute place on an ellipse, so the spawn point is overridden at once. With 8 and 3,
  // x runs from -8 to 8 and z from -1 to 5; at speed 1 a lap takes about 6.3 seconds.
  transform()->set_position({std::cos(timeCounter) * widht, 10.0f, std::sin(timeCounter) * height + 2.0f});
}

Sequence Enemy_01::Shooting() {
  co_await Wait(shootTime);
  while (true) {
    if (enemyActivated) {
      Create(leftFire, firePointLeft);
      Create(rightFire, firePointRight);
    }
    // Outside the test, so the loop still yields while the ship is inactive.
    co_await Wait(shootTime);
  }
}

void Enemy_01::OnShotDown() {
  if (explodeParticle) Instantiate(explodeParticle, CenterPosition(), CenterRotation());
}

void Enemy_01::OnCloned(const CloneMap& map) {
  ShooterEnemy::OnCloned(map);
  firePointLeft = map.Find(firePointLeft);
  firePointRight = map.Find(firePointRight);
}

// ---- Enemy_02, 07, 08 ----

Sequence Enemy_02::Shooting() {
  co_await Wait(shootTime);
  while (true) {
    if (enemyActivated) Create(fireball, firePoint);
    co_await Wait(shootTime);
  }
}

void Enemy_02::OnCloned(const CloneMap& map) {
  ShooterEnemy::OnCloned(map);
  firePoint = map.Find(firePoint);
}

// ---- Enemy_03 ----

Sequence Enemy_03::Shooting() {
  co_await Wait(shootTime);
  while (true) {
    if (enemyActivated) RingBurst();
    co_await Wait(shootTime);
  }
}

void Enemy_03::RingBurst() {
  if (!fireballTemplate || numberOfFireballs <= 0) return;
  const Vector3 up = transform()->up();
  const Vector3 at = fireballTemplate->transform()->position();
  for (int i = 0; i < numberOfFireballs; ++i) {
    // Ten fireballs stand 36 degrees apart, from 0 to 324. The angles don't depend on the ship's
    // heading.
    Quaternion rot = Quat::AngleAxis(float(i) * 360.0f / float(numberOfFireballs), up);
    GameObject* shot = Instantiate(fireballTemplate, at, rot);
    // The template is kept inactive, so each copy must be switched on. The force then pushes along
    // the copy's own forward, which sends the ring outwards.
    shot->SetActive(true);
    if (auto* rb = shot->GetComponent<Rigidbody>()) rb->AddRelativeForce({0, 0, power});
  }
}

void Enemy_03::OnCloned(const CloneMap& map) {
  ShooterEnemy::OnCloned(map);
  fireballTemplate = map.Find(fireballTemplate);
}

// ---- Enemy_04 ----

void Enemy_04::Start() {
  // The spawn height becomes the middle of the bob in Move.
  tempVal = transform()->position().y;
  ShooterEnemy::Start();
}

void Enemy_04::Move() {
  Transform* t = transform();
  t->Translate(Vector3(-1, 0, 0) * Time::deltaTime * speed, Transform::Space::Self);
  Vector3 e = t->eulerAngles();
  t->set_rotation(Quat::Euler(lockPos, e.y, e.z));
  Vector3 p = t->position();
  // With both limits at -7, z is pinned. speed sets the sweep and the bob alike: at 5, one bob
  // takes about 1.26 seconds.
  t->set_position({p.x, tempVal + amplitude * std::sin(speed * Time::time), Mathf::Clamp(p.z, minZ, maxZ)});
}

Sequence Enemy_04::Shooting() {
  co_await Wait(lifeTime);
  // Stops all of the ship's coroutines, this one included, so it must stay the last step.
  Leave();
}

}  // namespace gorsan
