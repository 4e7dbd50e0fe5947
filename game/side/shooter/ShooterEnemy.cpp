/*
 * Carries the life of an enemy ship from growing in to its removal. Start launches the activation
 * delay, the subclass's shooting and the frame flipping as coroutines, while Update moves and
 * scales the ship. Being shot and leaving the field both go through dead_, so a ship lowers the
 * manager's counter once.
 */
#include "game/side/shooter/ShooterEnemy.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/side/shooter/CamShake.h"
#include "game/side/shooter/ShootExampleManager.h"

namespace gorsan {

using namespace engine;

void ShooterEnemy::Start() {
  transform()->set_localScale(targetScale);
  // Update lerps before it sets maxScale, so this target serves the first frame only.
  targetScale = Vector3(minScale);
  shake = World::Current()->FindObjectOfType<CamShake>();
  manager = ShootExampleManager::Find();
  StartCoroutine(Spawn());
  StartCoroutine(Shooting());
  StartCoroutine(Animate());
}

Sequence ShooterEnemy::Spawn() {
  // Shooting runs alongside this delay, and its loops test enemyActivated before each shot.
  co_await Wait(0.3f);
  enemyActivated = true;
}

void ShooterEnemy::Update() {
  Move();
  // At a scaleSpeed of 5, a frame of 0.02 seconds closes a tenth of the remaining gap.
  Vector3 s = Vec3::Lerp(transform()->localScale(), targetScale, Time::deltaTime * scaleSpeed);
  transform()->set_localScale(s);
  targetScale = Vector3(maxScale);
}

Sequence ShooterEnemy::Animate() {
  while (true) {
    co_await Wait(animTime);
    // The next frame object is shown before the last is hidden, so the ship doesn't blink out. The
    // cycle is 1, 2, 3 and takes 0.3 seconds at the default; frame4 has no part in it.
    if (frame2) frame2->SetActive(true);
    if (frame1) frame1->SetActive(false);
    co_await Wait(animTime);
    if (frame3) frame3->SetActive(true);
    if (frame2) frame2->SetActive(false);
    co_await Wait(animTime);
    if (frame1) frame1->SetActive(true);
    if (frame3) frame3->SetActive(false);
  }
}

void ShooterEnemy::OnTriggerEnter(Collider* other) {
  // Two fireballs in one step both report; the ship dies, and counts, once.
  if (dead_ || !other->gameObject()->CompareTag("Fireball")) return;
  dead_ = true;
  if (manager) manager->EnemyKilled(points);
  if (deathParticle) Instantiate(deathParticle, CenterPosition(), CenterRotation());
  // The subclass's hook runs before Destroy, while the centre's position can still be read.
  OnShotDown();
  if (shake) shake->shake = 1.0f;
  Debug::Log("[ShooterEnemy] " + gameObject()->name + " shot down");
  StopAllCoroutines();
  Destroy(gameObject());
}

void ShooterEnemy::Leave() {
  // A ship already shot has been taken off the counter, so it must not be taken off again.
  if (dead_) return;
  dead_ = true;
  if (manager) --manager->enemyCounter;
  StopAllCoroutines();
  Destroy(gameObject());
}

Vector3 ShooterEnemy::CenterPosition() const { return (enemyCenter ? enemyCenter : transform())->position(); }
Quaternion ShooterEnemy::CenterRotation() const { return (enemyCenter ? enemyCenter : transform())->rotation(); }

void ShooterEnemy::Create(GameObject* original, Transform* at) {
  // Without a fire point nothing is fired; the ship's own position is not used instead.
  if (original && at) Instantiate(original, at->position(), at->rotation());
}

void ShooterEnemy::OnCloned(const CloneMap& map) {
  frame1 = map.Find(frame1);
  frame2 = map.Find(frame2);
  frame3 = map.Find(frame3);
  frame4 = map.Find(frame4);
  enemyCenter = map.Find(enemyCenter);
}

}  // namespace gorsan
