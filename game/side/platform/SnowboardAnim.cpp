/*
 * Eases the object's local scale each frame towards a target chosen from the ground test, the
 * platform flag and the Jump button, and sets the stick multiplier from the same ground test.
 */
#include "game/side/platform/SnowboardAnim.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/side/platform/PlayerInput.h"
#include "game/side/platform/ColDetector.h"
#include "game/side/platform/package/SuperCharacterController.h"

namespace gorsan {

using namespace engine;

void SnowboardAnim::Start() {
  if (!player) player = gameObject()->GetComponentInParent<SuperCharacterController>();
  if (!inputs) inputs = gameObject()->GetComponentInParent<PlayerInputSource>();
  if (!collDetec) collDetec = gameObject()->GetComponentInParent<ColDetector>();
}

void SnowboardAnim::Update() {
  const bool onPlatform = collDetec && collDetec->inPlatform;
  // Riding a platform counts as not grounded, so there the body squashes through onPlatform while
  // the stick gets the 5.0 multiplier.
  isGrounded = player && player->IsGrounded(false, 0.8f) && !onPlatform;
  if ((Input::GetButton("Jump") && isGrounded) || onPlatform) scaleDown = true;
  if ((Input::GetButtonUp("Jump") && !isGrounded) || (!isGrounded && !onPlatform && !Input::GetButton("Jump")))
    scaleDown = false;
  // The lerp uses the target chosen last frame, so a change of scaleDown shows one frame later.
  // scaleSpeed is a fraction per frame, not per second: at 0.1, a gap of 0.1 shrinks to 0.09.
  transform()->set_localScale(Vec3::Lerp(transform()->localScale(), targetScale, scaleSpeed));
  targetScale = Vector3(scaleDown ? minScale : maxScale);
  if (inputs) inputs->RightStickMultiplier = isGrounded ? Vector2(1.5f, 1.5f) : Vector2(5.0f, 5.0f);
}

}  // namespace gorsan
