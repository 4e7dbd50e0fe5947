/*
 * Moves scene dressing a little each frame, scaled by the frame's time: a scrolling texture
 * offset, an object that drifts and wraps, and a flash that switches its object off when done.
 */
#include "game/side/common/Scenery.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace gorsan {

using namespace engine;

void ScrollingTexture::Update() {
  if (!material) return;
  Vector2 o = material->mainTextureOffset + speed * Time::deltaTime;
  // Keeping only the fraction stops the offset from growing until it loses precision; -0.05
  // becomes 0.95.
  material->mainTextureOffset = {o.x - std::floor(o.x), o.y - std::floor(o.y)};
}

void DriftAndWrap::Update() {
  Transform* t = transform();
  Vector3 p = t->position() + velocity * Time::deltaTime;
  const int a = wrapAxis < 0 || wrapAxis > 2 ? 2 : wrapAxis;
  // Adding the length keeps the overshoot: with the defaults, z -40.5 becomes 39.5.
  if (velocity[a] < 0.0f && p[a] < wrapAt) p[a] += wrapLength;
  if (velocity[a] > 0.0f && p[a] > wrapAt) p[a] -= wrapLength;
  t->set_position(p);
}

void FlashOut::Update() {
  age_ += Time::deltaTime;
  const float k = Mathf::Clamp01(age_ / lifetime);
  // Up to full size in the first fifth, then down to nothing.
  const float s = k < 0.2f ? size * (k / 0.2f) : size * (1.0f - (k - 0.2f) / 0.8f);
  transform()->set_localScale(Vector3(std::max(0.001f, s)));
  if (k >= 1.0f) gameObject()->SetActive(false);
}

}  // namespace gorsan
