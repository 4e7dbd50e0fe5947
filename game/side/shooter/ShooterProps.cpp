/*
 * Barrels blow up once on touching a fireball or the player, and a respawner compares the life
 * count from frame to frame to bring in new planes. The manager is looked up again on each Update
 * and may be absent. R still puts a plane in then, but nothing comes back by itself.
 */
#include "game/side/shooter/ShooterProps.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game/side/shooter/Airplane.h"
#include "game/side/shooter/CamShake.h"
#include "game/side/shooter/ShootExampleManager.h"

namespace gorsan {

using namespace engine;

void Tnt::Start() {
  if (!shake) shake = World::Current()->FindObjectOfType<CamShake>();
}

void Tnt::OnTriggerEnter(Collider* other) {
  GameObject* go = other->gameObject();
  if (gone_ || !(go->CompareTag("Fireball") || go->CompareTag("Player"))) return;
  gone_ = true;
  Transform* c = objectCenter ? objectCenter : transform();
  if (explodeParticle) Instantiate(explodeParticle, c->position(), c->rotation());
  if (shake) shake->shake = 1.0f;
  Destroy(gameObject());
}

void Tnt::OnCloned(const CloneMap& map) { objectCenter = map.Find(objectCenter); }

void ShootPlayerRespawn::Update() {
  ShootExampleManager* m = ShootExampleManager::Find();
  if (Input::GetKeyDown(KeyCode::R)) {
    if (m && m->lives <= 0) m->NewGame();
    Respawn();
  }
  // A life lost with lives left: the next plane comes in shortly.
  if (m && livesSeen_ >= 0 && m->lives < livesSeen_ && m->lives > 0)
    Invoke("Respawn", autoRespawnDelay, [this] {
      // Checked only when the delay is over, since R may have brought a plane in meanwhile.
      if (!World::Current()->FindObjectOfType<Airplane>()) Respawn();
    });
  // Stored after the comparison, so a drop from 3 to 2 counts once. The starting -1 makes the
  // first frame only record.
  if (m) livesSeen_ = m->lives;
}

void ShootPlayerRespawn::Respawn() {
  if (!player || !playerRespawnPos) return;
  Instantiate(player, playerRespawnPos->position(), playerRespawnPos->rotation());
  Debug::Log("[ShootPlayerRespawn] Plane in");
}

}  // namespace gorsan
