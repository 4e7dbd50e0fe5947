/*
 * Sends the player to another point while a screen tint fades to black and back. The two classes
 * cooperate through the flags on Teleport: OnTriggerEnter raises teleporting, Send moves the
 * player after a delay, and TeleportFade lowers teleporting once the screen is nearly black. A
 * Teleport therefore needs a TeleportFade pointing at it before it can fire again.
 */
#include "game/side/hub/Teleport.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace gorsan {

using namespace engine;

void Teleport::Start() {
  if (!player) player = GameObject::FindWithTag("Player");
}

void Teleport::OnTriggerEnter(Collider*) {
  // Further contacts during the fade must not start a second coroutine.
  if (teleporting) return;
  teleporting = true;
  StartCoroutine(Send());
}

Sequence Teleport::Send() {
  co_await Wait(0.3f);
  if (player && teleportPoint) {
    player->transform()->SetPositionAndRotation(teleportPoint->position(), teleportPoint->rotation());
    teleported = true;
    Debug::Log("[Teleport] " + player->name + " to " + teleportPoint->gameObject()->name);
  }
}

void TeleportFade::Awake() {
  if (!tint) tint = gameObject()->GetComponent<Image>();
  if (tint) {
    tint->color = Color::Clear();
    // The full tint must not catch pointer input meant for the UI beneath it.
    tint->raycastTarget = false;
  }
}

void TeleportFade::Update() {
  if (!tint || !teleport) return;
  const float k = fadeSpeed * Time::deltaTime;
  if (teleport->teleporting) {
    tint->color = Color::Lerp(tint->color, Color::Black(), k);
    // The Lerp closes only part of the gap each frame and would not quite reach black, so 0.95
    // counts as done.
    if (tint->color.a >= 0.95f) teleport->teleporting = false;
  } else {
    tint->color = Color::Lerp(tint->color, Color::Clear(), k);
    if (tint->color.a <= 0.05f) {
      tint->color = Color::Clear();
      teleport->teleported = false;
    }
  }
}

}  // namespace gorsan
