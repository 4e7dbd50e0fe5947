#include "game/side/common/Scenery.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace gorsan {

using namespace engine;

void ScrollingTexture::Update() {
  if (!material) return;
  Vector2 o = material->mainTextureOffset + speed * Time::deltaTime;
  material->mainTextureOffset = {o.x - std::floor(o.x), o.y - std::floor(o.y)};
}

void DriftAndWrap::Update() {
  Transform* t = transform();
  Vector3 p = t->position() + velocity * Time::deltaTime;
  const int a = wrapAxis < 0 || wrapAxis > 2 ? 2 : wrapAxis;
  if (velocity[a] < 0.0f && p[a] < wrapAt) p[a] += wrapLength;
  if (velocity[a] > 0.0f && p[a] > wrapAt) p[a] -= wrapLength;
  t->set_position(p);
}

}  // namespace gorsan
