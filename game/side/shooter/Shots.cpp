/*
 * Shots move by speed times frame time and end themselves by the tag of what they touch, while the
 * waiting kind runs a coroutine whose two flags its Update turns into a speed.
 */
#include "game/side/shooter/Shots.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace gorsan {

using namespace engine;

void AirplaneFireball::Update() { transform()->Translate(Vec3::forward * (speed * Time::deltaTime)); }

void AirplaneFireball::OnTriggerEnter(Collider* other) {
  GameObject* go = other->gameObject();
  if (go->CompareTag("Enemy") || go->CompareTag("EnemyFireball")) Destroy(gameObject());
}

void EnemyFireball::Update() { transform()->Translate(Vec3::back * (speed * Time::deltaTime)); }

void EnemyFireball::OnTriggerEnter(Collider* other) {
  GameObject* go = other->gameObject();
  if (go->CompareTag("Player")) {
    gone_ = true;
    Destroy(gameObject());
  } else if (go->CompareTag("Fireball")) {
    Burst();
  }
}

void EnemyFireball::Burst() {
  // A hit on the player sets this flag too, so a second contact before the object is gone leaves
  // no particle.
  if (gone_) return;
  gone_ = true;
  if (destroyParticle) Instantiate(destroyParticle, transform()->position(), transform()->rotation());
  Destroy(gameObject());
}

void WaitEnemyFireball::Start() { StartCoroutine(Charge()); }

Sequence WaitEnemyFireball::Charge() {
  firePositioning = true;
  co_await Wait(0.8f);
  firePositioning = false;
  co_await Wait(0.5f);
  fireLaunch = true;
  co_await Wait(1.5f);
  Destroy(gameObject());
}

void WaitEnemyFireball::Update() {
  // With the defaults it drifts 2.4 units in 0.8 seconds, stands for 0.5, then covers about 30
  // units in 1.5 seconds.
  const float v = firePositioning ? poseSpeed : fireLaunch ? turboSpeed : 0.0f;
  transform()->Translate(Vec3::back * (v * Time::deltaTime));
}

}  // namespace gorsan
